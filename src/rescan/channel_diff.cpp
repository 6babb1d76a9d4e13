/*
 * Compares two channel databases in layers that build on each other. Satellites are paired and
 * checked field by field, transponders are paired on top of that satellite pairing, and services
 * are matched on their own, then compared using the transponder pairing and each file's
 * favourite-group membership. Unpaired slots become the added and removed lists. ServiceComparison
 * holds references to locals of CompareChannelDatabases and must not outlive them.
 */
#include "rescan/channel_diff.h"

#include <cstdint>

#include "matching/match_keys.h"
#include "matching/satellite_pairing.h"
#include "matching/service_matching.h"
#include "matching/transponder_pairing.h"
#include "rescan/favourite_groups_of.h"

namespace {

std::string_view SatelliteName(const TSatellite& s) {
  return NameKey(s.TextView(satellite_layout::Name));
}

std::string_view ServiceName(const TService& s) {
  return NameKey(s.TextView(service_layout::Name));
}

void CompareSatellites(const ChannelDatabase& older, const ChannelDatabase& newer,
                       const SlotPairing& pairs, ChannelDiff& diff) {
  // Walks every satellite slot because slots in use need not be contiguous; an unused older slot
  // is neither removed nor changed.
  for (int slot = 0; slot < kSatelliteCapacity; ++slot) {
    const TSatellite& a = older.Config.Satellites[static_cast<std::size_t>(slot)];
    if (!a.InUse()) continue;
    const int partner = pairs.secondOf[static_cast<std::size_t>(slot)];
    if (partner == kNoSlot) {
      diff.satellitesRemoved.push_back(slot);
      continue;
    }
    const TSatellite& b = newer.Config.Satellites[static_cast<std::size_t>(partner)];
    // Flags aggregate fields: any of the LNB type and the two oscillator frequencies sets lnb,
    // either DiSEqC field sets diseqc, and PlaceOf compares position and side together.
    const SatelliteChange change{
        slot,
        partner,
        SatelliteName(a) != SatelliteName(b),
        PlaceOf(a) != PlaceOf(b),
        a.LnbType() != b.LnbType() || a.LnbLowFreq() != b.LnbLowFreq() ||
            a.LnbHighFreq() != b.LnbHighFreq(),
        a.DiseqcType() != b.DiseqcType() || a.DiseqcPort() != b.DiseqcPort()};
    if (change.name || change.position || change.lnb || change.diseqc) {
      diff.satellitesChanged.push_back(change);
    }
  }
  // A second pass, so added slots come out in the newer file's slot order.
  for (int slot = 0; slot < kSatelliteCapacity; ++slot) {
    if (newer.Config.Satellites[static_cast<std::size_t>(slot)].InUse() &&
        !pairs.SecondPaired(slot)) {
      diff.satellitesAdded.push_back(slot);
    }
  }
}

// The slots of each file that have no partner in the other.
void Unpaired(const SlotPairing& pairs, std::vector<int>& removed, std::vector<int>& added) {
  // secondOf is indexed by older slots and firstOf by newer ones, so the first loop yields
  // removals and the second additions.
  for (int slot = 0; slot < static_cast<int>(pairs.secondOf.size()); ++slot) {
    if (!pairs.FirstPaired(slot)) removed.push_back(slot);
  }
  for (int slot = 0; slot < static_cast<int>(pairs.firstOf.size()); ++slot) {
    if (!pairs.SecondPaired(slot)) added.push_back(slot);
  }
}

class ServiceComparison {
 public:
  ServiceComparison(const ChannelDatabase& older, const ChannelDatabase& newer,
                    const SlotPairing& transponders)
      : older_(older),
        newer_(newer),
        transponders_(transponders),
        oldGroups_(FavouriteGroupsOf(older)),
        newGroups_(FavouriteGroupsOf(newer)) {}

  // Each check is independent, so one pair can land in several lists; for example, a renamed
  // service whose lock also flipped is in both renamed and lockChanged.
  void Compare(const ServicePair& pair, ChannelDiff& diff) const {
    const TService& a = older_.Services[static_cast<std::size_t>(pair.oldSlot)];
    const TService& b = newer_.Services[static_cast<std::size_t>(pair.newSlot)];
    if (ServiceName(a) != ServiceName(b)) diff.renamed.push_back(pair);
    if (Moved(a, b)) diff.moved.push_back(pair);
    if (a.VideoPid() != b.VideoPid() || a.AudioPid() != b.AudioPid() || a.PcrPid() != b.PcrPid()) {
      diff.pidsChanged.push_back(pair);
    }
    if (a.Scrambled() != b.Scrambled()) diff.caFlagChanged.push_back(pair);
    if (a.Locked() != b.Locked()) diff.lockChanged.push_back(pair);
    // The group vectors are indexed by each file's own slots, so the old set is read at oldSlot
    // and the new set at newSlot.
    if (oldGroups_[static_cast<std::size_t>(pair.oldSlot)] !=
        newGroups_[static_cast<std::size_t>(pair.newSlot)]) {
      diff.favouritesChanged.push_back(pair);
    }
  }

 private:
  bool Moved(const TService& a, const TService& b) const {
    const bool hadOne = a.TpIndex() < older_.TransponderCount;
    const bool hasOne = b.TpIndex() < newer_.TransponderCount;
    // A TpIndex at or past the count means no transponder. Gaining or losing one is a move, while
    // having none in both files is not.
    if (!hadOne || !hasOne) return hadOne != hasOne;
    return transponders_.secondOf[a.TpIndex()] != b.TpIndex();
  }

  const ChannelDatabase& older_;
  const ChannelDatabase& newer_;
  const SlotPairing& transponders_;
  std::vector<std::uint8_t> oldGroups_;
  std::vector<std::uint8_t> newGroups_;
};

}  // namespace

bool ChannelDiff::Empty() const {
  return satellitesAdded.empty() && satellitesRemoved.empty() && satellitesChanged.empty() &&
         transpondersAdded.empty() && transpondersRemoved.empty() && servicesAdded.empty() &&
         servicesRemoved.empty() && renamed.empty() && moved.empty() && pidsChanged.empty() &&
         caFlagChanged.empty() && lockChanged.empty() && favouritesChanged.empty();
}

ChannelDiff CompareChannelDatabases(const ChannelDatabase& older, const ChannelDatabase& newer) {
  ChannelDiff diff;
  const SlotPairing satellites = PairSatellites(older, newer);
  CompareSatellites(older, newer, satellites, diff);
  const SlotPairing transponders = PairTransponders(older, newer, satellites);
  Unpaired(transponders, diff.transpondersRemoved, diff.transpondersAdded);

  // Service matching does not use the pairings above; the transponder pairing only feeds the moved
  // check.
  const ServiceMatching services = MatchServices(older, newer);
  Unpaired(services.pairs, diff.servicesRemoved, diff.servicesAdded);
  const ServiceComparison comparison(older, newer, transponders);
  // Walks the older slots in order, so every pair list is sorted by old slot; unmatched services
  // were already listed by Unpaired.
  for (int slot = 0; slot < older.ServiceCount; ++slot) {
    const int partner = services.pairs.secondOf[static_cast<std::size_t>(slot)];
    if (partner != kNoSlot) comparison.Compare({slot, partner}, diff);
  }
  return diff;
}
