#pragma once

// What the pairing rules look at, read once from the records: where a satellite sits, where a
// service is received, and names as keys.

#include <cstdint>
#include <optional>
#include <string_view>

#include "database/channel_database.h"

// A satellite's orbital position and its side (east or west) as one number: 19.2 E and 19.2 W are
// different places in the sky.
using PlaceKey = std::uint32_t;
inline constexpr int kPlaceBits = 18;

PlaceKey PlaceOf(const TSatellite& satellite);

// The satellite in slot, if that slot exists and is in use; a transponder whose SatIndex points at
// an empty slot or past the table lies on no satellite.
std::optional<TSatellite> SatelliteInUse(const ChannelDatabase& db, std::uint8_t satIndex);

// Where a service is received. None when its TpIndex points nowhere or its transponder lies on no
// satellite.
struct Reception {
  PlaceKey place;
  unsigned polarity;
  std::uint32_t frequencyKhz;
};
std::optional<Reception> ServiceReception(const ChannelDatabase& db, const TService& service);

// A stored name as a key: its bytes up to the terminator, trailing blanks dropped. Nothing else is
// folded: the receiver's names are compared byte for byte. An empty key names nothing, so it never
// pairs by name.
std::string_view NameKey(std::string_view stored);
