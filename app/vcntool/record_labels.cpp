/*
 * Builds short one-line labels for records: UTF-8 text in quotes, a satellite's name with its
 * position, and a transponder's rounded frequency and polarity after its satellite's label.
 */
#include "record_labels.h"

#include <optional>

#include "latin1_text.h"
#include "matching/match_keys.h"
#include "satellites/satellite_texts.h"
#include "transponders/transponder_texts.h"

std::string Quoted(const std::string& text) {
  return "\"" + Latin1ToUtf8(text) + "\"";
}

std::string SatelliteLabel(const TSatellite& s) {
  return Latin1ToUtf8(s.Name()) + " (" + PositionText(s) + ")";
}

std::string FrequencyLabel(const TTransponder& t) {
  // Integer division truncates, so 11778500 gives "11778".
  return std::to_string(t.Frequency() / 1000) + " " + PolarityText(t.Polarity());
}

std::string TransponderLabel(const ChannelDatabase& db, const TTransponder& t) {
  // When no satellite is found for the transponder's index, the label says "no satellite" instead
  // of failing.
  const std::optional<TSatellite> satellite = SatelliteInUse(db, t.SatIndex());
  return (satellite ? SatelliteLabel(*satellite) : std::string("no satellite")) + " " +
         FrequencyLabel(t);
}
