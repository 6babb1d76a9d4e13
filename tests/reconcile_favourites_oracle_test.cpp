// The shipped reconciliation of the favourite groups against its literal form: a search of the
// service list from slot 0 for every group entry, up to 1000 searches over 5000 services.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>

#include "database/fav_groups.h"
#include "support/random_database.h"

namespace {

void LiteralReconcileFavourites(ChannelDatabase& db) {
  // Map every entry onto the first slot whose Index matches it, or -1. Negative entries never
  // match; a group read with more than 200 members is taken as its 200 entries.
  for (TFavGroup& group : db.Config.FavGroups) {
    for (int i = 0; i < group.Count(); ++i) {
      const std::int16_t entry = group.Entry(i);
      int found = -1;
      for (int j = 0; j < db.ServiceCount && entry >= 0; ++j) {
        if (db.Services[static_cast<std::size_t>(j)].Index() == entry) {
          found = j;
          break;
        }
      }
      group.SetEntry(i, static_cast<std::int16_t>(found));
    }
  }
  // Close up each group over the entries that were found.
  for (TFavGroup& group : db.Config.FavGroups) {
    std::array<std::int16_t, TFavGroup::kCapacity> kept{};
    int count = 0;
    for (int i = 0; i < group.Count(); ++i) {
      if (group.Entry(i) != -1) kept[static_cast<std::size_t>(count++)] = group.Entry(i);
    }
    for (int i = 0; i < TFavGroup::kCapacity; ++i) {
      group.SetEntry(i, i < count ? kept[static_cast<std::size_t>(i)] : std::int16_t{-1});
    }
    group.SetCount(count);
  }
  for (int j = 0; j < db.ServiceCount; ++j) {
    db.Services[static_cast<std::size_t>(j)].SetIndex(static_cast<std::int16_t>(j));
  }
}

void ExpectSameReconciliation(std::mt19937& rng, const RandomShape& shape) {
  auto shipped = std::make_unique<ChannelDatabase>();
  FillRandomDatabase(*shipped, rng, shape);
  auto oracle = std::make_unique<ChannelDatabase>(*shipped);
  ReconcileFavourites(*shipped);
  LiteralReconcileFavourites(*oracle);
  EXPECT_TRUE(*shipped == *oracle);
  // A second run over a reconciled list changes nothing.
  ReconcileFavourites(*shipped);
  EXPECT_TRUE(*shipped == *oracle);
}

TEST(ReconcileFavouritesAgainstLiteralForm, RandomDatabases) {
  std::mt19937 rng(4711);
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    ExpectSameReconciliation(rng, RandomShapeWithin(rng, {.services = 400}));
  }
}

TEST(ReconcileFavouritesAgainstLiteralForm, FullDatabases) {
  std::mt19937 rng(1);
  for (int round = 0; round < 3 && !HasFailure(); ++round) {
    ExpectSameReconciliation(rng, {.services = 5000});
  }
}

}  // namespace
