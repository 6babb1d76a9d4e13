/*
 * Builds the keys that records are compared by: a satellite's place, a service's reception and a
 * name without trailing spaces.
 */
#include "matching/match_keys.h"

PlaceKey PlaceOf(const TSatellite& satellite) {
  // The position takes the low 16 bits and the orientation the bits above them, so one key holds
  // both.
  return PlaceKey{satellite.Position()} | PlaceKey{satellite.Orientation()} << 16;
}

std::optional<TSatellite> SatelliteInUse(const ChannelDatabase& db, std::uint8_t satIndex) {
  std::optional<TSatellite> satellite = FindSatellite(db, satIndex);
  if (!satellite || !satellite->InUse()) return std::nullopt;
  return satellite;
}

std::optional<Reception> ServiceReception(const ChannelDatabase& db, const TService& service) {
  const std::optional<TTransponder> transponder = FindTransponder(db, service.TpIndex());
  if (!transponder) return std::nullopt;
  const std::optional<TSatellite> satellite = SatelliteInUse(db, transponder->SatIndex());
  // A transponder whose satellite is missing or not in use gives no reception.
  if (!satellite) return std::nullopt;
  return Reception{PlaceOf(*satellite), transponder->Polarity(), transponder->Frequency()};
}

std::string_view NameKey(std::string_view stored) {
  // A name made only of spaces gives an empty view.
  const std::size_t end = stored.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : stored.substr(0, end + 1);
}
