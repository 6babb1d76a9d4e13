// The undo bookkeeping that runs after every handler: comparing the database with the state the
// history knows, for a handler that changed nothing and for one that locked a channel, with a
// short list and a full one. Its cost follows the list, not the tables' capacity.

#include <benchmark/benchmark.h>

#include <memory>

#include "history/edit_history.h"
#include "operations/channel_operations.h"
#include "support/channel_file_builder.h"

namespace {

std::unique_ptr<ChannelDatabase> WithServices(int services) {
  return std::make_unique<ChannelDatabase>(
      MakeDatabase({.satellites = 80, .transponders = services * 7 / 10, .services = services}));
}

void BM_RecordAfterAHandlerThatChangedNothing(benchmark::State& state) {
  const auto db = WithServices(static_cast<int>(state.range(0)));
  EditHistory history;
  history.Reset(*db);
  for (auto _ : state) benchmark::DoNotOptimize(history.Record(*db));
}
BENCHMARK(BM_RecordAfterAHandlerThatChangedNothing)
    ->Arg(300)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

void BM_RecordALockedChannel(benchmark::State& state) {
  const auto db = WithServices(static_cast<int>(state.range(0)));
  EditHistory history;
  history.Reset(*db);
  for (auto _ : state) {
    ToggleLock(*db, 0);
    benchmark::DoNotOptimize(history.Record(*db));
  }
}
BENCHMARK(BM_RecordALockedChannel)->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
