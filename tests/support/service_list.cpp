#include "support/service_list.h"

#include "database/fav_groups.h"

namespace {

constexpr std::uint8_t kEmptySatelliteSlot = kSatelliteCapacity - 1;
constexpr std::uint8_t kPastSatelliteTable = 200;

std::uint8_t SatelliteSlot(ChannelDatabase& db, const ServiceSpec& spec) {
  if (spec.link == Link::EmptySatelliteSlot) return kEmptySatelliteSlot;
  if (spec.link == Link::PastSatelliteTable) return kPastSatelliteTable;
  int slot = 0;
  for (; db.Config.Satellites[slot].InUse(); ++slot) {
    const TSatellite& s = db.Config.Satellites[slot];
    if (s.Position() == spec.position && s.Orientation() == spec.orientation) {
      return static_cast<std::uint8_t>(slot);
    }
  }
  TSatellite& s = db.Config.Satellites[slot];
  s.SetName("Sat " + std::to_string(slot));
  s.SetPosition(spec.position);
  s.SetOrientation(spec.orientation);
  s.SetInUse(true);
  return static_cast<std::uint8_t>(slot);
}

}  // namespace

std::unique_ptr<ChannelDatabase> ServiceList(const std::vector<ServiceSpec>& services) {
  auto db = std::make_unique<ChannelDatabase>();
  ClearServices(*db);
  for (int g = 0; g < kFavGroupCount; ++g) ClearFavGroup(*db, g);
  for (const ServiceSpec& spec : services) {
    TService& s = db->Services[db->ServiceCount];
    s.SetIndex(static_cast<std::int16_t>(db->ServiceCount));
    s.SetName(spec.name);
    s.SetServiceId(spec.serviceId);
    s.SetServiceType(spec.type);
    s.SetTpIndex(kNoTransponder);
    ++db->ServiceCount;
    if (spec.link == Link::NoTransponder) continue;
    TTransponder& t = db->Transponders[db->TransponderCount];
    t.SetSatIndex(SatelliteSlot(*db, spec));
    t.SetFrequency(spec.frequencyKhz);
    t.SetPolarity(spec.polarity);
    s.SetTpIndex(db->TransponderCount++);
  }
  return db;
}
