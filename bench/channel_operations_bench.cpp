// The channel page's row operations at full size (5000 services, five groups of 200), each from
// the handler's start to the page's model refreshed: lock and favourite toggles over every row,
// deleting 4000 channels, dragging a block of 2500 rows.

#include <benchmark/benchmark.h>

#include <memory>

#include "channels/channel_page.h"
#include "database/fav_groups.h"
#include "support/channel_file_builder.h"
#include "support/fake_platform.h"

namespace {

struct FullPage {
  FullPage() {
    // Every service TV, so the page lists all 5000 in list order.
    for (int s = 0; s < full->ServiceCount; ++s) full->Services[s].SetServiceType(kServiceTv);
    for (int g = 0; g < kFavGroupCount; ++g) {
      ClearFavGroup(*full, g);
      for (int i = 0; i < TFavGroup::kCapacity; ++i) AddToFavGroup(*full, i * 23 + g, g);
    }
    ReconcileFavourites(*full);
    Reset();
  }
  void Reset() {
    *db = *full;
    page.RefreshChannelPage();
  }

  std::unique_ptr<ChannelDatabase> full = std::make_unique<ChannelDatabase>(
      MakeDatabase({.satellites = 80, .transponders = 3500, .services = 5000}));
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>(*full);
  FakePlatform platform;
  ChannelPage page{*db, platform};
};

void BM_SelectAllAndLock(benchmark::State& state) {
  FullPage p;
  for (auto _ : state) {
    p.page.ChGridKeyDown(kKeyA, {.ctrl = true});
    p.page.LockClick();
  }
}
BENCHMARK(BM_SelectAllAndLock)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndToggleFav1(benchmark::State& state) {
  FullPage p;
  for (auto _ : state) {
    p.page.ChGridKeyDown(kKeyA, {.ctrl = true});
    p.page.FavClick(0);
  }
}
BENCHMARK(BM_SelectAllAndToggleFav1)->Unit(benchmark::kMillisecond);

void BM_Delete4000Channels(benchmark::State& state) {
  FullPage p;
  for (auto _ : state) {
    state.PauseTiming();
    p.Reset();
    p.page.ChGrid.SelectRows(501, 4500);
    state.ResumeTiming();
    p.page.DeleteChClick();
  }
  if (p.db->ServiceCount != 1000) state.SkipWithError("not 4000 deleted");
}
BENCHMARK(BM_Delete4000Channels)->Unit(benchmark::kMillisecond);

void BM_Drag2500Rows(benchmark::State& state) {
  FullPage p;
  for (auto _ : state) {
    state.PauseTiming();
    p.Reset();
    p.page.ChGrid.SelectRows(1, 2500);
    state.ResumeTiming();
    p.page.ChGridRowMoved(1, 5000);
  }
  if (!p.platform.messages.empty()) state.SkipWithError("the drag was refused");
}
BENCHMARK(BM_Drag2500Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
