#pragma once

#include <cstdint>
#include <optional>

#include "database/channel_database.h"

// The satellite slot a service is on: the SatIndex of its transponder. None when its TpIndex is
// 0xFFFF or past the transponders in use, or when that SatIndex lies past the satellite table; a
// file can hold either, and such a service belongs to no satellite.
std::optional<std::uint8_t> ServiceSatellite(const ChannelDatabase& db, const TService& service);
