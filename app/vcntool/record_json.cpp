/*
 * Turns one satellite, transponder, service or favourite-group record into an ordered JSON object
 * whose first key is the slot or group number the caller passes. The remaining keys are filled
 * straight from the record's accessors. Only the name, provider and language texts go through
 * Latin1ToUtf8 first. The four functions share no state and can be called in any order.
 */
#include "record_json.h"

#include "export/latin1_text.h"

using Json = nlohmann::ordered_json;

Json SatelliteJson(int slot, const TSatellite& s) {
  return {{"slot", slot},
          {"name", Latin1ToUtf8(s.Name())},
          {"position", s.Position()},
          {"orientation", s.Orientation()},
          {"lnbType", s.LnbType()},
          {"lnbLowFreq", s.LnbLowFreq()},
          {"lnbHighFreq", s.LnbHighFreq()},
          {"diseqcType", s.DiseqcType()},
          {"diseqcPort", s.DiseqcPort()}};
}

Json TransponderJson(int slot, const TTransponder& t) {
  return {{"slot", slot},
          {"satIndex", t.SatIndex()},
          {"frequency", t.Frequency()},
          {"symbolRate", t.SymbolRate()},
          {"polarity", t.Polarity()},
          {"fec", t.Fec()}};
}

Json ServiceJson(int slot, const TService& s) {
  Json caSystems = Json::array();
  // Every index from 0 to kCaSystemCount - 1 is written, so the array has the same length for
  // every service.
  for (int i = 0; i < TService::kCaSystemCount; ++i) caSystems.push_back(s.CaSystem(i));
  return {{"slot", slot},
          {"index", s.Index()},
          {"name", Latin1ToUtf8(s.Name())},
          {"provider", Latin1ToUtf8(s.Provider())},
          {"serviceType", s.ServiceType()},
          {"tpIndex", s.TpIndex()},
          {"serviceId", s.ServiceId()},
          {"videoPid", s.VideoPid()},
          {"audioPid", s.AudioPid()},
          {"pcrPid", s.PcrPid()},
          {"locked", s.Locked()},
          {"scrambled", s.Scrambled()},
          {"caSystems", caSystems},
          {"language", Latin1ToUtf8(s.Language())}};
}

Json FavouriteJson(int group, const TFavGroup& g) {
  Json entries = Json::array();
  // Only the first Count() entries are written, so an empty group gives an empty array.
  for (int i = 0; i < g.Count(); ++i) entries.push_back(g.Entry(i));
  return {{"group", group}, {"name", Latin1ToUtf8(g.Name())}, {"entries", entries}};
}
