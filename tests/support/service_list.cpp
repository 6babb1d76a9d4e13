/*
 * Builds small databases from ServiceShape lists. Each shape fills the next service slot and,
 * unless it has no transponder, a new transponder slot of its own. That transponder's satellite
 * slot is found or added by SatelliteSlot, matching on position and side.
 */
#include "support/service_list.h"

#include "database/fav_groups.h"

namespace {

constexpr std::uint8_t kEmptySatelliteSlot = kSatelliteCapacity - 1;
constexpr std::uint8_t kPastSatelliteTable = 200;

// Scans in-use slots from 0 and stops at the first free one, so satellites must fill slots from 0
// without gaps. A shape that matches none of them takes that first free slot.
std::uint8_t SatelliteSlot(ChannelDatabase& db, const ServiceShape& shape) {
  if (shape.link == Link::EmptySatelliteSlot) return kEmptySatelliteSlot;
  if (shape.link == Link::PastSatelliteTable) return kPastSatelliteTable;
  int slot = 0;
  for (; db.Config.Satellites[slot].InUse(); ++slot) {
    const TSatellite& s = db.Config.Satellites[slot];
    if (s.Position() == shape.position && s.Orientation() == shape.orientation) {
      return static_cast<std::uint8_t>(slot);
    }
  }
  TSatellite& s = db.Config.Satellites[slot];
  s.SetName("Sat " + std::to_string(slot));
  s.SetPosition(shape.position);
  s.SetOrientation(shape.orientation);
  s.SetInUse(true);
  return static_cast<std::uint8_t>(slot);
}

}  // namespace

std::unique_ptr<ChannelDatabase> ServiceList(const std::vector<ServiceShape>& services) {
  auto db = std::make_unique<ChannelDatabase>();
  ClearServices(*db);
  for (int g = 0; g < kFavGroupCount; ++g) ClearFavGroup(*db, g);
  for (const ServiceShape& shape : services) {
    // Index = slot; TpIndex starts as kNoTransponder and is replaced only when a transponder is
    // made for the service.
    TService& s = db->Services[db->ServiceCount];
    s.SetIndex(static_cast<std::int16_t>(db->ServiceCount));
    s.SetName(shape.name);
    s.SetServiceId(shape.serviceId);
    s.SetServiceType(shape.type);
    s.SetTpIndex(kNoTransponder);
    ++db->ServiceCount;
    if (shape.link == Link::NoTransponder) continue;
    TTransponder& t = db->Transponders[db->TransponderCount];
    t.SetSatIndex(SatelliteSlot(*db, shape));
    t.SetFrequency(shape.frequencyKhz);
    t.SetPolarity(shape.polarity);
    s.SetTpIndex(db->TransponderCount++);
  }
  return db;
}
