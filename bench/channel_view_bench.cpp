// The model work of one channel page refresh on the largest list the receiver takes: the
// favourite reconciliation and the view rebuild, in every sort mode. It runs after every edit on
// the page, so it must stay far below a frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "channels/build_channel_view.h"
#include "database/fav_groups.h"
#include "support/random_database.h"

namespace {

enum Restriction { kAll = 0, kSatelliteAndChoice = 1, kChoiceOnly = 2 };

// 5000 services over 80 satellites and 3500 transponders, hundreds of providers and languages,
// and five full favourite groups.
std::unique_ptr<ChannelDatabase> FullList() {
  auto db = std::make_unique<ChannelDatabase>();
  std::mt19937 rng(5000);
  FillRandomDatabase(*db, rng,
                     {.satellites = 80,
                      .transponders = 3500,
                      .services = 5000,
                      .providers = 700,
                      .languages = 150});
  ReconcileFavourites(*db);
  for (int g = 0; g < kFavGroupCount; ++g) {
    ClearFavGroup(*db, g);
    for (int i = 0; i < TFavGroup::kCapacity; ++i) AddToFavGroup(*db, (g * 997 + i * 23) % 5000, g);
  }
  return db;
}

// The first entry of the mode's additional list, as a user picking one would choose.
ChoiceText FirstChoice(ChannelSortMode mode, const ChannelView& view) {
  switch (mode) {
    case ChannelSortMode::ByCaSystem:
      return CaSystemChoiceText(view.CaSystemChoices.entries[0]);
    case ChannelSortMode::ByProvider:
      return ChoiceText(view.ProviderChoices.entries[0].View());
    case ChannelSortMode::ByLanguage:
      return ChoiceText(view.LanguageChoices.entries[0].View());
    default:
      return {};
  }
}

void BM_ChannelPageRefreshModel(benchmark::State& state) {
  const auto db = FullList();
  auto view = std::make_unique<ChannelView>();
  ChannelFilter filter;
  filter.sortMode = static_cast<ChannelSortMode>(state.range(0));
  const auto restriction = static_cast<Restriction>(state.range(1));
  if (restriction == kSatelliteAndChoice) {
    BuildChannelView(*db, filter, *view);
    filter.satelliteChosen = true;
    filter.satellite = view->SatelliteChoices.entries[0];
  }
  if (restriction != kAll) {
    BuildChannelView(*db, filter, *view);
    filter.additionalChoice = FirstChoice(filter.sortMode, *view);
  }
  for (auto _ : state) {
    ReconcileFavourites(*db);
    BuildChannelView(*db, filter, *view);
    benchmark::DoNotOptimize(view->count);
  }
  state.counters["rows"] = view->count;
}
BENCHMARK(BM_ChannelPageRefreshModel)
    ->ArgNames({"mode", "restriction"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {kAll}})
    ->ArgsProduct({{5, 6, 7}, {kSatelliteAndChoice, kChoiceOnly}})
    ->Unit(benchmark::kMicrosecond);

void BM_ReconcileFavourites(benchmark::State& state) {
  const auto db = FullList();
  for (auto _ : state) ReconcileFavourites(*db);
}
BENCHMARK(BM_ReconcileFavourites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
