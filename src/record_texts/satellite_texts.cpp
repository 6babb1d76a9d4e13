/*
 * Formats satellite records for display and counts the slots in use.
 */
#include "record_texts/satellite_texts.h"

#include <algorithm>

int CountSatellites(const ChannelDatabase& db) {
  const auto& slots = db.Config.Satellites;
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [](const TSatellite& s) { return s.InUse(); }));
}

std::string SatelliteChoiceText(const TSatellite& satellite) {
  return satellite.Name() + "  " + PositionText(satellite);
}

std::string PositionText(const TSatellite& satellite) {
  const unsigned position = satellite.Position();
  // Position is in tenths of a degree, so 192 gives "19.2  "; an orientation other than west or
  // east keeps the two trailing spaces with no letter.
  std::string text = std::to_string(position / 10) + "." + std::to_string(position % 10) + "  ";
  switch (satellite.Orientation()) {
    case kOrientationWest:
      return text + "W";
    case kOrientationEast:
      return text + "E";
    default:
      return text;
  }
}
