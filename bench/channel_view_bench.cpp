// One channel page refresh on the largest list the receiver takes, in every sort mode: the model
// work alone (favourite reconciliation and view rebuild) and the whole RefreshChannelPage with the
// filter controls and the grid's texts. It runs after every edit on the page, so it must stay far
// below a frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "channels/build_channel_view.h"
#include "channels/channel_page.h"
#include "database/fav_groups.h"
#include "support/fake_platform.h"
#include "support/random_database.h"

namespace {

enum Shown {
  kAll = 0,                 // every TV service of a list that mixes TV and radio
  kSatelliteAndChoice = 1,  // one satellite and the first additional choice
  kChoiceOnly = 2,          // the first additional choice
  kAllOfAnEveryTvList = 3,  // all 5000 services, every one of them TV: the longest grid
};

// 5000 services over 80 satellites and 3500 transponders, hundreds of providers and languages,
// and five full favourite groups.
std::unique_ptr<ChannelDatabase> FullList(Shown shown) {
  auto db = std::make_unique<ChannelDatabase>();
  std::mt19937 rng(5000);
  FillRandomDatabase(*db, rng,
                     {.satellites = 80,
                      .transponders = 3500,
                      .services = 5000,
                      .providers = 700,
                      .languages = 150});
  if (shown == kAllOfAnEveryTvList) {
    for (TService& service : db->Services) service.SetServiceType(kServiceTv);
  }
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

// TV in the benchmark's sort mode, restricted as its second argument says.
ChannelFilter FilterOf(const benchmark::State& state, const ChannelDatabase& db) {
  ChannelFilter filter;
  filter.sortMode = static_cast<ChannelSortMode>(state.range(0));
  const auto shown = static_cast<Shown>(state.range(1));
  const auto view = std::make_unique<ChannelView>();
  if (shown == kSatelliteAndChoice) {
    BuildChannelView(db, filter, *view);
    filter.satelliteChosen = true;
    filter.satellite = view->SatelliteChoices.entries[0];
  }
  if (shown == kSatelliteAndChoice || shown == kChoiceOnly) {
    BuildChannelView(db, filter, *view);
    filter.additionalChoice = FirstChoice(filter.sortMode, *view);
  }
  return filter;
}

void BM_ChannelPageRefreshModel(benchmark::State& state) {
  const auto db = FullList(static_cast<Shown>(state.range(1)));
  const ChannelFilter filter = FilterOf(state, *db);
  auto view = std::make_unique<ChannelView>();
  for (auto _ : state) {
    ReconcileFavourites(*db);
    BuildChannelView(*db, filter, *view);
    benchmark::DoNotOptimize(view->count);
  }
  state.counters["rows"] = view->count;
}

void BM_RefreshChannelPage(benchmark::State& state) {
  const auto db = FullList(static_cast<Shown>(state.range(1)));
  FakePlatform platform;
  ChannelPage page(*db, platform);
  page.channelFilter = FilterOf(state, *db);
  for (auto _ : state) {
    page.RefreshChannelPage();
    benchmark::DoNotOptimize(page.ChGrid.RowCount());
  }
  state.counters["rows"] = page.View().count;
}

void EverySortMode(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"mode", "shown"})
      ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {kAll, kAllOfAnEveryTvList}})
      ->ArgsProduct({{5, 6, 7}, {kSatelliteAndChoice, kChoiceOnly}})
      ->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_ChannelPageRefreshModel)->Apply(EverySortMode);
BENCHMARK(BM_RefreshChannelPage)->Apply(EverySortMode);

void BM_ReconcileFavourites(benchmark::State& state) {
  const auto db = FullList(kAll);
  for (auto _ : state) ReconcileFavourites(*db);
}
BENCHMARK(BM_ReconcileFavourites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
