/*
 * Pairs the satellites of an older channel file with those of a newer one. The newer file's slots
 * in use are filed twice into SlotQueues, by place and by name key. The older file's slots are
 * then paired in two passes over one SlotPairing, first by place and then by name, so the name
 * pass only sees what the place pass left.
 */
#include "matching/satellite_pairing.h"

#include <string_view>

#include "matching/match_keys.h"
#include "matching/slot_queues.h"

namespace {

std::string_view SatelliteNameKey(const TSatellite& satellite) {
  return NameKey(satellite.TextView(satellite_layout::Name));
}

}  // namespace

SlotPairing PairSatellites(const ChannelDatabase& older, const ChannelDatabase& newer) {
  SlotQueues<PlaceKey> byPlace;
  SlotQueues<std::string_view> byName;
  for (int slot = 0; slot < kSatelliteCapacity; ++slot) {
    const TSatellite& satellite = newer.Config.Satellites[static_cast<std::size_t>(slot)];
    if (!satellite.InUse()) continue;
    byPlace.File(PlaceOf(satellite), slot);
    // An empty name is filed nowhere, so it finds nothing.
    if (!SatelliteNameKey(satellite).empty()) byName.File(SatelliteNameKey(satellite), slot);
  }

  SlotPairing pairing(kSatelliteCapacity, kSatelliteCapacity);
  const auto pairBy = [&](auto& queues, auto keyOf) {
    for (int slot = 0; slot < kSatelliteCapacity; ++slot) {
      const TSatellite& satellite = older.Config.Satellites[static_cast<std::size_t>(slot)];
      // In the name pass this skips a slot already paired by place, and in either pass it skips an
      // unused slot.
      if (!satellite.InUse() || pairing.FirstPaired(slot)) continue;
      const int partner = queues.FirstFree(keyOf(satellite), pairing);
      if (partner != kNoSlot) pairing.Pair(slot, partner);
    }
  };
  pairBy(byPlace, PlaceOf);
  pairBy(byName, SatelliteNameKey);
  return pairing;
}
