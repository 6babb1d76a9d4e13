/*
 * Turns a ChannelDiff into the JSON diff report. JsonWriter keeps both databases and a DiffGroups
 * built from them once. Each section reads added records from the newer database, removed ones
 * from the older, and pairs from both. Services are enriched with their transponder, that
 * transponder's satellite and the favourite groups listing them. DiffJson puts the three sections
 * and the counts into one ordered object.
 */
#include "diff_json.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "rescan/diff_counts.h"
#include "rescan/diff_groups.h"
#include "matching/match_keys.h"
#include "record_json.h"

namespace {

using Json = nlohmann::ordered_json;

class JsonWriter {
 public:
  JsonWriter(const ChannelDatabase& older, const ChannelDatabase& newer)
      : older_(older), newer_(newer), groups_(older, newer) {}

  Json Satellites(const ChannelDiff& d) const {
    Json changed = Json::array();
    for (const SatelliteChange& c : d.satellitesChanged) {
      Json fields = Json::array();
      // The changed fields are listed in a fixed order: name, position, lnb, diseqc. Only the
      // flags that are set appear, so a satellite with nothing set would show an empty list.
      if (c.name) fields.push_back("name");
      if (c.position) fields.push_back("position");
      if (c.lnb) fields.push_back("lnb");
      if (c.diseqc) fields.push_back("diseqc");
      changed.push_back({{"changed", fields},
                         {"old", Satellite(older_, c.oldSlot)},
                         {"new", Satellite(newer_, c.newSlot)}});
    }
    return {{"added", Each(d.satellitesAdded, newer_, Satellite)},
            {"removed", Each(d.satellitesRemoved, older_, Satellite)},
            {"changed", changed}};
  }

  Json Transponders(const ChannelDiff& d) const {
    return {{"added", Each(d.transpondersAdded, newer_, Transponder)},
            {"removed", Each(d.transpondersRemoved, older_, Transponder)}};
  }

  Json Services(const ChannelDiff& d) const {
    // Service is a non-static member because it needs groups_; the lambda wraps it into the
    // (database, slot) form that Each calls.
    const auto service = [this](const ChannelDatabase& db, int slot) { return Service(db, slot); };
    return {{"added", Each(d.servicesAdded, newer_, service)},
            {"removed", Each(d.servicesRemoved, older_, service)},
            {"renamed", Pairs(d.renamed)},
            {"moved", Pairs(d.moved)},
            {"pids", Pairs(d.pidsChanged)},
            {"caFlag", Pairs(d.caFlagChanged)},
            {"lock", Pairs(d.lockChanged)},
            {"favourites", Pairs(d.favouritesChanged)}};
  }

 private:
  static Json Satellite(const ChannelDatabase& db, int slot) {
    return SatelliteJson(slot, db.Config.Satellites[static_cast<std::size_t>(slot)]);
  }

  // With the satellite it lies on, or null.
  static Json Transponder(const ChannelDatabase& db, int slot) {
    const TTransponder& t = db.Transponders[static_cast<std::size_t>(slot)];
    Json json = TransponderJson(slot, t);
    // A transponder whose satellite slot is not in use gets an explicit null rather than no key at
    // all.
    json["satellite"] = SatelliteInUse(db, t.SatIndex()) ? Satellite(db, t.SatIndex()) : Json();
    return json;
  }

  // With its transponder (and that one's satellite) or null, and the groups (1 to 5) listing it.
  Json Service(const ChannelDatabase& db, int slot) const {
    const TService& s = db.Services[static_cast<std::size_t>(slot)];
    Json json = ServiceJson(slot, s);
    // Only a TpIndex below the transponder count is followed; any other value, such as 65535,
    // gives null.
    json["transponder"] = s.TpIndex() < db.TransponderCount ? Transponder(db, s.TpIndex()) : Json();
    // Bit g set means group g + 1 lists the service; for example, a mask of 0b00101 yields [1, 3].
    const std::uint8_t groups = groups_.Of(db, slot);
    Json favourites = Json::array();
    for (int g = 0; g < kFavGroupCount; ++g) {
      if (groups >> g & 1u) favourites.push_back(g + 1);
    }
    json["favourites"] = favourites;
    return json;
  }

  template <typename Record>
  static Json Each(const std::vector<int>& slots, const ChannelDatabase& db, Record record) {
    Json list = Json::array();
    for (int slot : slots) list.push_back(record(db, slot));
    return list;
  }

  Json Pairs(const std::vector<ServicePair>& pairs) const {
    Json list = Json::array();
    for (const ServicePair& p : pairs) {
      list.push_back({{"old", Service(older_, p.oldSlot)}, {"new", Service(newer_, p.newSlot)}});
    }
    return list;
  }

  const ChannelDatabase& older_;
  const ChannelDatabase& newer_;
  // Built once from both databases in the constructor, and queried with whichever database the
  // slot belongs to.
  DiffGroups groups_;
};

Json Counts(const ChannelDiff& diff) {
  Json counts = Json::object();
  // operator[] creates a section's object the first time its name appears, so the sections follow
  // the order in which DiffCounts first lists them.
  for (const DiffCount& c : DiffCounts(diff)) counts[c.section][c.key] = c.count;
  return counts;
}

}  // namespace

nlohmann::ordered_json DiffJson(const ChannelDiff& diff, const ChannelDatabase& older,
                                const ChannelDatabase& newer) {
  const JsonWriter writer(older, newer);
  return {{"satellites", writer.Satellites(diff)},
          {"transponders", writer.Transponders(diff)},
          {"services", writer.Services(diff)},
          {"counts", Counts(diff)}};
}
