/*
 * Resolves a service's satellite slot through its transponder, checking both indexes against their
 * tables.
 */
#include "channels/service_satellite.h"

std::optional<std::uint8_t> ServiceSatellite(const ChannelDatabase& db, const TService& service) {
  const std::optional<TTransponder> transponder = FindTransponder(db, service.TpIndex());
  if (!transponder || !FindSatellite(db, transponder->SatIndex())) return std::nullopt;
  return transponder->SatIndex();
}
