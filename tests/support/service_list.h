#pragma once

// Small service lists written as the matching rules see them: where each service is received,
// its service ID, kind and name.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/channel_database.h"

enum class Link {
  Satellite,           // on a transponder of a satellite in use
  NoTransponder,       // TpIndex 0xFFFF
  EmptySatelliteSlot,  // on a transponder whose SatIndex names a slot not in use
  PastSatelliteTable,  // on a transponder whose SatIndex lies past the 80 slots
};

struct ServiceShape {
  // A view of a literal, not a string: GCC 12 at -O3 takes the default name of a shape built in a
  // table of cases for uninitialised (-Wmaybe-uninitialized, a false positive of that compiler).
  std::string_view name = "Nova";
  std::uint16_t serviceId = 100;
  std::uint8_t type = kServiceTv;
  std::uint32_t frequencyKhz = 11000000;
  unsigned polarity = 0;
  std::uint16_t position = 192;
  unsigned orientation = kOrientationEast;
  Link link = Link::Satellite;
};

// One transponder per service; services at the same position and side share a satellite.
// Index = slot, no favourites.
std::unique_ptr<ChannelDatabase> ServiceList(const std::vector<ServiceShape>& services);
