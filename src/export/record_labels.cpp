#include "export/record_labels.h"

#include <optional>

#include "export/latin1_text.h"
#include "matching/match_keys.h"
#include "record_texts/satellite_texts.h"
#include "record_texts/transponder_texts.h"

std::string Quoted(const std::string& text) {
  // Appended rather than added to a literal: GCC 12 at -O3 takes "..." + std::string for an
  // overlapping copy (-Wrestrict, a false positive of that compiler).
  std::string quoted = "\"";
  quoted += Latin1ToUtf8(text);
  quoted += '"';
  return quoted;
}

std::string SatelliteLabel(const TSatellite& s) {
  return Latin1ToUtf8(s.Name()) + " (" + PositionText(s) + ")";
}

std::string FrequencyLabel(const TTransponder& t) {
  return std::to_string(t.Frequency() / 1000) + " " + PolarityText(t.Polarity());
}

std::string TransponderLabel(const ChannelDatabase& db, const TTransponder& t) {
  const std::optional<TSatellite> satellite = SatelliteInUse(db, t.SatIndex());
  return (satellite ? SatelliteLabel(*satellite) : std::string("no satellite")) + " " +
         FrequencyLabel(t);
}
