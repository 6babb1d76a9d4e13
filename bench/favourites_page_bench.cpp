// The favourites page at full size (5000 services, five groups of 200): showing the page, dragging
// a block of 100 members, deleting 150, each from the handler's start to the page's model
// refreshed.

#include <benchmark/benchmark.h>

#include <memory>

#include "database/fav_groups.h"
#include "operations/favourites_page.h"
#include "support/channel_file_builder.h"
#include "support/recording_notifications.h"

namespace {

// Builds the shared start state: 5000 services and, for each favourite group g, a cleared group
// refilled to TFavGroup::kCapacity with service (i * 23 + g * 7) % 5000. For example, group 1,
// entry 2 gives 46 + 7 = 53. ReconcileFavourites runs once, after every group is filled.
std::unique_ptr<ChannelDatabase> FullGroups() {
  auto db = std::make_unique<ChannelDatabase>(
      MakeDatabase({.satellites = 80, .transponders = 3500, .services = 5000}));
  for (int g = 0; g < kFavGroupCount; ++g) {
    ClearFavGroup(*db, g);
    for (int i = 0; i < TFavGroup::kCapacity; ++i) AddToFavGroup(*db, (i * 23 + g * 7) % 5000, g);
  }
  ReconcileFavourites(*db);
  return db;
}

// Members initialise in declaration order: full is built first, db copies it, and page binds to
// db. Only db is edited; full stays as the copy restored before each timed step.
struct Page {
  std::unique_ptr<ChannelDatabase> full = FullGroups();
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>(*full);
  RecordingMessages messages;
  FavouritesPage page{*db, messages};
};

void BM_ShowFavouritesPage(benchmark::State& state) {
  Page p;
  for (auto _ : state) {
    // Reconciling sits inside the loop, so its cost is measured together with the show.
    ReconcileFavourites(*p.db);
    p.page.ShowFavouritesPage();
  }
}
BENCHMARK(BM_ShowFavouritesPage)->Unit(benchmark::kMicrosecond);

void BM_DragHundredMembers(benchmark::State& state) {
  Page p;
  p.page.ShowFavouritesPage();
  for (auto _ : state) {
    // Restoring db, reshowing the page and selecting rows are untimed; only the drag handler is
    // measured.
    state.PauseTiming();
    *p.db = *p.full;
    p.page.ShowFavouritesPage();
    p.page.FavGrid.SelectRows(1, 100);
    state.ResumeTiming();
    p.page.FavGridRowMoved(1, 200);
  }
  // Any shown message counts as the drag being refused.
  if (!p.messages.shown.empty()) state.SkipWithError("the drag was refused");
}
BENCHMARK(BM_DragHundredMembers)->Unit(benchmark::kMicrosecond);

void BM_DeleteHundredFiftyMembers(benchmark::State& state) {
  Page p;
  for (auto _ : state) {
    state.PauseTiming();
    *p.db = *p.full;
    p.page.ShowFavouritesPage();
    // Rows 20 to 169 inclusive are 169 - 20 + 1 = 150 rows.
    p.page.FavGrid.SelectRows(20, 169);
    state.ResumeTiming();
    p.page.FavDeleteClick();
  }
  // Of the 200 members shown, 50 should remain once the 150 selected rows are deleted.
  if (p.page.shownCount != 50) state.SkipWithError("not 150 deleted");
}
BENCHMARK(BM_DeleteHundredFiftyMembers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
