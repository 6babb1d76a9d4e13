// The shipped finding and removal of duplicates against their literal forms: every pair of
// services compared, every group entry looked up in the group, the copies removed one by one.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "database/fav_groups.h"
#include "duplicates/duplicate_groups.h"
#include "duplicates/remove_duplicates.h"
#include "support/random_database.h"

namespace {

const TTransponder* TransponderOf(const ChannelDatabase& db, const TService& s) {
  return s.TpIndex() < db.TransponderCount ? &db.Transponders[s.TpIndex()] : nullptr;
}

// The satellite slot in use the service is received from, or -1.
int SatelliteOf(const ChannelDatabase& db, const TService& s) {
  const TTransponder* t = TransponderOf(db, s);
  if (t == nullptr || t->SatIndex() >= kSatelliteCapacity) return -1;
  return db.Config.Satellites[t->SatIndex()].InUse() ? t->SatIndex() : -1;
}

std::string TrimmedName(const TService& s) {
  std::string name = s.Name();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::vector<DuplicateGroup> LiteralFindDuplicates(const ChannelDatabase& db) {
  const int n = db.ServiceCount;
  const auto service = [&db](int slot) -> const TService& { return db.Services[slot]; };
  std::vector<DuplicateGroup> groups;
  std::vector<bool> laterCopy(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    if (laterCopy[i] || TransponderOf(db, service(i)) == nullptr) continue;
    DuplicateGroup group{DuplicateKind::SameServiceId, {i}};
    for (int j = i + 1; j < n; ++j) {
      if (service(j).IsRadio() == service(i).IsRadio() &&
          service(j).TpIndex() == service(i).TpIndex() &&
          service(j).ServiceId() == service(i).ServiceId()) {
        group.copies.push_back(j);
        laterCopy[j] = true;
      }
    }
    if (group.copies.size() > 1) groups.push_back(group);
  }
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(TrimmedName(service(i)));
  std::vector<bool> named(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    if (laterCopy[i] || named[i] || SatelliteOf(db, service(i)) < 0 || names[i].empty()) continue;
    DuplicateGroup group{DuplicateKind::SameName, {i}};
    bool severalIds = false;
    for (int j = i + 1; j < n; ++j) {
      if (!laterCopy[j] && service(j).IsRadio() == service(i).IsRadio() &&
          SatelliteOf(db, service(j)) == SatelliteOf(db, service(i)) && names[j] == names[i]) {
        group.copies.push_back(j);
        named[j] = true;
        severalIds = severalIds || service(j).ServiceId() != service(i).ServiceId();
      }
    }
    if (severalIds) groups.push_back(group);
  }
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
    return a.copies.front() < b.copies.front();
  });
  return groups;
}

std::vector<RemovedDuplicate> LiteralRemoveDuplicates(ChannelDatabase& db,
                                                      const std::vector<DuplicateGroup>& groups,
                                                      const std::vector<int>& chosen) {
  std::set<int> picked;
  for (int slot : chosen) {
    if (slot >= 0 && slot < db.ServiceCount) picked.insert(slot);
  }
  for (const DuplicateGroup& g : groups) {
    if (std::all_of(g.copies.begin(), g.copies.end(), [&](int c) { return picked.count(c); })) {
      picked.erase(g.copies.front());
    }
  }
  std::map<int, int> keptFor;
  for (const DuplicateKind kind : {DuplicateKind::SameServiceId, DuplicateKind::SameName}) {
    for (const DuplicateGroup& g : groups) {
      if (g.kind != kind) continue;
      const int kept = *std::find_if(g.copies.begin(), g.copies.end(),
                                     [&](int c) { return picked.count(c) == 0; });
      for (int c : g.copies) {
        if (picked.count(c) && !keptFor.count(c)) keptFor[c] = kept;
      }
    }
  }
  for (const auto& [removed, kept] : keptFor) {
    if (db.Services[removed].Locked()) db.Services[kept].SetLocked(true);
  }
  for (TFavGroup& group : db.Config.FavGroups) {
    std::vector<std::int16_t> before;
    for (int i = 0; i < group.Count(); ++i) before.push_back(group.Entry(i));
    std::vector<std::int16_t> after;
    for (std::int16_t entry : before) {
      if (!keptFor.count(entry)) {
        after.push_back(entry);
        continue;
      }
      const auto kept = static_cast<std::int16_t>(keptFor[entry]);
      const bool held = std::count(before.begin(), before.end(), kept) ||
                        std::count(after.begin(), after.end(), kept);
      if (!held) after.push_back(kept);
    }
    for (std::size_t i = 0; i < after.size(); ++i) group.SetEntry(static_cast<int>(i), after[i]);
    group.SetCount(static_cast<int>(after.size()));
  }
  for (auto it = keptFor.rbegin(); it != keptFor.rend(); ++it) RemoveService(db, it->first);
  ReconcileFavourites(db);
  std::vector<RemovedDuplicate> removed;
  for (const auto& [slot, kept] : keptFor) removed.push_back({slot, kept});
  return removed;
}

// A random database squeezed onto few service IDs, names and transponders, so that copies and
// versions abound, reconciled as the removal needs it.
void FillCrowdedDatabase(ChannelDatabase& db, std::mt19937& rng, const RandomShape& shape) {
  FillRandomDatabase(db, rng, shape);
  static const std::vector<std::string> kNames = {"Nova", "Nova ", "nova",  "",
                                                  "  ",   "Sky",   "Sky HD"};
  std::uniform_int_distribution<int> id(1, 4);
  std::uniform_int_distribution<std::size_t> name(0, kNames.size() - 1);
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    TService& s = db.Services[slot];
    s.SetServiceId(static_cast<std::uint16_t>(id(rng)));
    s.SetName(kNames[name(rng)]);
  }
  ReconcileFavourites(db);
}

std::vector<int> RandomChoice(std::mt19937& rng, const std::vector<DuplicateGroup>& groups,
                              int services) {
  std::bernoulli_distribution coin;
  if (coin(rng)) return DefaultDuplicateChoice(groups);
  std::vector<int> chosen;
  for (const DuplicateGroup& g : groups) {
    for (int c : g.copies) {
      if (coin(rng)) chosen.push_back(c);
    }
  }
  // Slots of no group, and slots past the list.
  std::uniform_int_distribution<int> any(-2, services + 2);
  for (int i = 0; i < 3; ++i) chosen.push_back(any(rng));
  std::shuffle(chosen.begin(), chosen.end(), rng);
  return chosen;
}

void ExpectSameAsLiteral(std::mt19937& rng, const RandomShape& shape) {
  auto shipped = std::make_unique<ChannelDatabase>();
  FillCrowdedDatabase(*shipped, rng, shape);
  auto literal = std::make_unique<ChannelDatabase>(*shipped);
  const std::vector<DuplicateGroup> groups = FindDuplicates(*shipped);
  ASSERT_EQ(groups, LiteralFindDuplicates(*literal));
  const std::vector<int> chosen = RandomChoice(rng, groups, shipped->ServiceCount);
  EXPECT_EQ(RemoveDuplicates(*shipped, groups, chosen),
            LiteralRemoveDuplicates(*literal, groups, chosen));
  EXPECT_TRUE(*shipped == *literal);
}

TEST(DuplicatesAgainstLiteralForm, RandomDatabases) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    ExpectSameAsLiteral(rng, RandomShapeWithin(rng, {.satellites = 3, .transponders = 6}));
  }
}

TEST(DuplicatesAgainstLiteralForm, FullDatabases) {
  std::mt19937 rng(7);
  for (int round = 0; round < 2 && !HasFailure(); ++round) {
    ExpectSameAsLiteral(rng, {.satellites = 6, .transponders = 300, .services = 5000});
  }
}

}  // namespace
