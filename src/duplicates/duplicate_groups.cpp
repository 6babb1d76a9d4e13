/*
 * Finds groups of services that look like one channel by sorting keyed records and cutting runs of
 * equal keys. SameServiceIdGroups runs first and marks laterCopy, which SameNameGroups reads to
 * leave those copies out. FindDuplicates then merges both lists and sorts them.
 * DefaultDuplicateChoice reads that output and picks the later copies of the same-ID groups.
 */
#include "duplicates/duplicate_groups.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>

#include "matching/match_keys.h"

namespace {

const TService& Service(const ChannelDatabase& db, int slot) {
  return db.Services[static_cast<std::size_t>(slot)];
}

// Calls group(first, end) for every run of two or more neighbours that same() puts together.
template <typename Item, typename Same, typename Group>
void ForEachRun(const std::vector<Item>& sorted, Same same, Group group) {
  // first jumps straight to end, so each element starts at most one run; a run of one reports
  // nothing.
  for (std::size_t first = 0; first < sorted.size();) {
    std::size_t end = first + 1;
    while (end < sorted.size() && same(sorted[first], sorted[end])) ++end;
    if (end - first > 1) group(first, end);
    first = end;
  }
}

// Marks the later copies of every group, which take no part in the name groups.
std::vector<DuplicateGroup> SameServiceIdGroups(const ChannelDatabase& db,
                                                std::vector<bool>& laterCopy) {
  struct Keyed {
    std::uint64_t key;  // kind, transponder, service ID
    int slot;
    auto operator<=>(const Keyed&) const = default;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(db.ServiceCount);
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    const TService& s = Service(db, slot);
    // A service whose TpIndex names no transponder gets no key and so joins no group.
    if (!FindTransponder(db, s.TpIndex())) continue;
    // The radio flag goes into bit 32, TpIndex is shifted up by 16 and the service ID fills the
    // low 16 bits: radio, TpIndex 3, ID 100 gives 0x100030064.
    keyed.push_back({std::uint64_t{s.IsRadio()} << 32 | std::uint64_t{s.TpIndex()} << 16 |
                         std::uint64_t{s.ServiceId()},
                     slot});
  }
  // The sort is on key, then slot, so each run lists its copies in ascending slots.
  std::sort(keyed.begin(), keyed.end());

  std::vector<DuplicateGroup> groups;
  ForEachRun(
      keyed, [](const Keyed& a, const Keyed& b) { return a.key == b.key; },
      [&](std::size_t first, std::size_t end) {
        DuplicateGroup group{DuplicateKind::SameServiceId, {}};
        for (std::size_t i = first; i < end; ++i) group.copies.push_back(keyed[i].slot);
        // The first copy, the lowest slot, stays unmarked so that it alone stands for the group in
        // the name pass.
        for (std::size_t i = first + 1; i < end; ++i) {
          laterCopy[static_cast<std::size_t>(keyed[i].slot)] = true;
        }
        groups.push_back(std::move(group));
      });
  return groups;
}

std::vector<DuplicateGroup> SameNameGroups(const ChannelDatabase& db,
                                           const std::vector<bool>& laterCopy) {
  struct Keyed {
    bool radio;
    std::uint8_t satellite;
    std::string_view name;
    int slot;
    auto operator<=>(const Keyed&) const = default;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(db.ServiceCount);
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    if (laterCopy[static_cast<std::size_t>(slot)]) continue;
    const TService& s = Service(db, slot);
    const std::optional<TTransponder> transponder = FindTransponder(db, s.TpIndex());
    if (!transponder || !SatelliteInUse(db, transponder->SatIndex())) continue;
    const std::string_view name = NameKey(s.TextView(service_layout::Name));
    // An empty key is skipped, so services without a name never group.
    if (name.empty()) continue;
    keyed.push_back({s.IsRadio(), transponder->SatIndex(), name, slot});
  }
  std::sort(keyed.begin(), keyed.end());

  std::vector<DuplicateGroup> groups;
  ForEachRun(
      keyed,
      [](const Keyed& a, const Keyed& b) {
        return std::tie(a.radio, a.satellite, a.name) == std::tie(b.radio, b.satellite, b.name);
      },
      [&](std::size_t first, std::size_t end) {
        // A run whose copies all share the first one's service ID is dropped. Left out of the ID
        // pass, such copies can only sit on different transponders.
        const std::uint16_t serviceId = Service(db, keyed[first].slot).ServiceId();
        const bool severalIds = std::any_of(
            keyed.begin() + static_cast<std::ptrdiff_t>(first),
            keyed.begin() + static_cast<std::ptrdiff_t>(end),
            [&](const Keyed& k) { return Service(db, k.slot).ServiceId() != serviceId; });
        if (!severalIds) return;
        DuplicateGroup group{DuplicateKind::SameName, {}};
        for (std::size_t i = first; i < end; ++i) group.copies.push_back(keyed[i].slot);
        groups.push_back(std::move(group));
      });
  return groups;
}

}  // namespace

std::vector<DuplicateGroup> FindDuplicates(const ChannelDatabase& db) {
  // One flag per slot, all false at first. The ID pass fills it and the name pass reads it, so the
  // two calls must stay in this order.
  std::vector<bool> laterCopy(db.ServiceCount);
  std::vector<DuplicateGroup> groups = SameServiceIdGroups(db, laterCopy);
  std::vector<DuplicateGroup> byName = SameNameGroups(db, laterCopy);
  groups.insert(groups.end(), std::make_move_iterator(byName.begin()),
                std::make_move_iterator(byName.end()));
  // front() is always there because a group has two or more copies. Ties on it are broken by kind,
  // which puts SameServiceId, declared first, ahead of SameName.
  std::sort(groups.begin(), groups.end(), [](const DuplicateGroup& a, const DuplicateGroup& b) {
    return std::tie(a.copies.front(), a.kind) < std::tie(b.copies.front(), b.kind);
  });
  return groups;
}

std::vector<int> DefaultDuplicateChoice(const std::vector<DuplicateGroup>& groups) {
  std::vector<int> chosen;
  for (const DuplicateGroup& group : groups) {
    if (group.kind != DuplicateKind::SameServiceId) continue;
    // copies.front(), the lowest slot, stays; the sort afterwards merges the slots of all groups
    // into one ascending list.
    chosen.insert(chosen.end(), group.copies.begin() + 1, group.copies.end());
  }
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}
