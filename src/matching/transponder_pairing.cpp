/*
 * Pairs an older file's transponders with a newer file's. Each newer transponder is filed in
 * FrequencyQueues under a group built from its satellite slot and polarity. Each older
 * transponder, in slot order, looks under the group built from its satellite's partner in the
 * newer file and takes the first free one near its frequency.
 */
#include "matching/transponder_pairing.h"

#include <optional>

#include "matching/frequency_queues.h"
#include "matching/match_keys.h"
#include "matching/satellite_pairing.h"

namespace {

// Transponders on no satellite are grouped under a slot no satellite has.
constexpr int kOnNoSatellite = kSatelliteCapacity;

int SatelliteSlot(const ChannelDatabase& db, const TTransponder& transponder) {
  // A SatIndex whose slot is missing or unused counts as no satellite.
  return SatelliteInUse(db, transponder.SatIndex()) ? transponder.SatIndex() : kOnNoSatellite;
}

std::uint64_t Group(int satelliteSlot, const TTransponder& transponder) {
  // Satellite slot above, the polarity's low bit below: slot 7 with polarity 1 gives 15.
  // kOnNoSatellite, one past the last slot, gets groups of its own.
  return std::uint64_t(satelliteSlot) << 1 | (transponder.Polarity() & 1u);
}

}  // namespace

SlotPairing PairTransponders(const ChannelDatabase& older, const ChannelDatabase& newer,
                             const SlotPairing& satellites) {
  FrequencyQueues queues;
  for (int slot = 0; slot < newer.TransponderCount; ++slot) {
    const TTransponder& transponder = newer.Transponders[static_cast<std::size_t>(slot)];
    queues.File(Group(SatelliteSlot(newer, transponder), transponder), transponder.Frequency(),
                slot);
  }

  SlotPairing pairing(older.TransponderCount, newer.TransponderCount);
  for (int slot = 0; slot < older.TransponderCount; ++slot) {
    const TTransponder& transponder = older.Transponders[static_cast<std::size_t>(slot)];
    const int satellite = SatelliteSlot(older, transponder);
    const int newSatellite = satellite == kOnNoSatellite
                                 ? kOnNoSatellite
                                 : satellites.secondOf[static_cast<std::size_t>(satellite)];
    // A satellite with no partner in the newer file leaves its transponders unpaired.
    if (newSatellite == kNoSlot) continue;
    const int partner =
        queues.FirstFreeNear(Group(newSatellite, transponder), transponder.Frequency(), pairing);
    if (partner != kNoSlot) pairing.Pair(slot, partner);
  }
  return pairing;
}
