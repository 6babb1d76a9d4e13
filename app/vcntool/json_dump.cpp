/*
 * Builds the dump JSON of a whole database. Transponders and services are listed by their slots
 * from 0 to their counts, satellites only where the slot is in use, and all five favourite groups
 * always. Because unused satellite slots are skipped, a satellite's array position can differ from
 * its slot, while transponders and services keep the two equal.
 */
#include "json_dump.h"

#include "record_json.h"

using Json = nlohmann::ordered_json;

nlohmann::ordered_json DatabaseJson(const ChannelDatabase& db) {
  Json satellites = Json::array();
  // The loop walks every satellite slot up to the capacity, not a count, because slots in use need
  // not be contiguous.
  for (int slot = 0; slot < kSatelliteCapacity; ++slot) {
    const TSatellite& s = db.Config.Satellites[slot];
    if (s.InUse()) satellites.push_back(SatelliteJson(slot, s));
  }
  Json transponders = Json::array();
  for (int slot = 0; slot < db.TransponderCount; ++slot) {
    transponders.push_back(TransponderJson(slot, db.Transponders[slot]));
  }
  Json services = Json::array();
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    services.push_back(ServiceJson(slot, db.Services[slot]));
  }
  Json favourites = Json::array();
  for (int group = 0; group < kFavGroupCount; ++group) {
    favourites.push_back(FavouriteJson(group, db.Config.FavGroups[group]));
  }
  return {{"satellites", satellites},
          {"transponders", transponders},
          {"services", services},
          {"favourites", favourites}};
}
