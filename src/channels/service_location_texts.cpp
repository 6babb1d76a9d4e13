/*
 * Builds the two location texts of the "Channel Edit" panel; both start from ServiceSatellite, so
 * a dangling index empties both.
 */
#include "channels/service_location_texts.h"

#include <optional>

#include "channels/service_satellite.h"
#include "record_texts/satellite_texts.h"
#include "record_texts/transponder_texts.h"

std::string SatelliteText(const ChannelDatabase& db, const TService& service) {
  const std::optional<std::uint8_t> slot = ServiceSatellite(db, service);
  const std::optional<TSatellite> satellite = slot ? FindSatellite(db, *slot) : std::nullopt;
  if (!satellite) return {};
  return SatelliteChoiceText(*satellite);
}

std::string TransponderText(const ChannelDatabase& db, const TService& service) {
  // Checked first, so a transponder on a missing satellite also gives an empty text.
  if (!ServiceSatellite(db, service)) return {};
  const std::optional<TTransponder> transponder = FindTransponder(db, service.TpIndex());
  if (!transponder) return {};
  // The integer division truncates: 11778999 gives 11778.
  return std::to_string(transponder->Frequency() / 1000) + "     " +
         PolarityText(transponder->Polarity()) + "     " +
         std::to_string(transponder->SymbolRate());
}
