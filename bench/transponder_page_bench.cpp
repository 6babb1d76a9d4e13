// Delete Selected on a satellite that carries every service, the deletion of one busy transponder
// shipped against the literal scan, and the fill of the longest transponder list, through the
// page logic.

#include <benchmark/benchmark.h>

#include <memory>

#include "support/channel_file_builder.h"
#include "support/literal_transponder_deletion.h"
#include "transponders/transponder_page.h"
#include "transponders/transponder_table.h"

namespace {

std::unique_ptr<ChannelDatabase> Database(const DatabaseShape& shape) {
  auto db = std::make_unique<ChannelDatabase>(MakeDatabase(shape));
  // The free slots as an open leaves them.
  CompactTransponders(*db);
  return db;
}

void Choose(TransponderPage& page, int satellite) {
  page.FillTransponderPage();
  page.ComboBox1.itemIndex = satellite;
  page.ComboBox1Change();
}

// A full table on 18 satellites; satellite 0 (slots 0, 18, ..., 3492) carries all 5000 services.
void BM_DeleteSelectedWholeSatellite(benchmark::State& state) {
  const auto full = Database({.satellites = 18, .transponders = 3500, .services = 5000});
  for (int s = 0; s < full->ServiceCount; ++s) {
    full->Services[s].SetTpIndex(static_cast<std::uint16_t>(18 * (s % 195)));
  }
  auto db = std::make_unique<ChannelDatabase>();
  TransponderPage page(*db);
  for (auto _ : state) {
    state.PauseTiming();
    *db = *full;
    Choose(page, 0);
    page.TpGridKeyDown(kKeyA, {.ctrl = true});
    state.ResumeTiming();
    page.TpGridKeyDown(kKeyDelete);
  }
  if (db->ServiceCount != 0 || db->TransponderCount != 3500 - 195 || page.listCount != 0) {
    state.SkipWithError("the satellite was not deleted whole");
  }
}
BENCHMARK(BM_DeleteSelectedWholeSatellite)->Unit(benchmark::kMillisecond);

// Transponder 0 carries 2000 of the 5000 services, spread through the list.
std::unique_ptr<ChannelDatabase> BusyTransponder() {
  auto db = Database({.satellites = 1, .transponders = 10, .services = 5000});
  for (int s = 0; s < db->ServiceCount; ++s) {
    db->Services[s].SetTpIndex(static_cast<std::uint16_t>(s % 5 < 2 ? 0 : 1 + s % 9));
  }
  return db;
}

void BM_DeleteBusyTransponder(benchmark::State& state) {
  const auto full = BusyTransponder();
  auto db = std::make_unique<ChannelDatabase>();
  const std::uint16_t slot = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *db = *full;
    state.ResumeTiming();
    DeleteTransponders(*db, {&slot, 1});
  }
  if (db->ServiceCount != 3000) state.SkipWithError("not 2000 services removed");
}
BENCHMARK(BM_DeleteBusyTransponder)->Unit(benchmark::kMillisecond);

void BM_DeleteBusyTransponderLiterally(benchmark::State& state) {
  const auto full = BusyTransponder();
  auto db = std::make_unique<ChannelDatabase>();
  for (auto _ : state) {
    state.PauseTiming();
    *db = *full;
    state.ResumeTiming();
    DeleteTransponderLiterally(*db, 0);
  }
  if (db->ServiceCount != 3000) state.SkipWithError("not 2000 services removed");
}
BENCHMARK(BM_DeleteBusyTransponderLiterally)->Unit(benchmark::kMillisecond);

// Every one of 3500 transponders on the one satellite: the longest list a file can give.
void BM_FillTransponderPage(benchmark::State& state) {
  const auto db = Database({.satellites = 1, .transponders = 3500, .services = 5000});
  TransponderPage page(*db);
  page.WriteHeaderTexts();
  Choose(page, 0);
  for (auto _ : state) page.FillTransponderPage();
  if (page.TpGrid.RowCount() != 3501) state.SkipWithError("not every transponder listed");
}
BENCHMARK(BM_FillTransponderPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
