// "Apply Reference List..." at full size: a curated list of 5000 services with five full groups
// and a fresh scan of it. From the reference chosen to the review filled must stay under 100 ms;
// Apply with the channel page's refresh under 50 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "database/fav_groups.h"
#include "operations/reference_review.h"
#include "rescan/carry_over.h"
#include "shell/main_form.h"
#include "support/channel_file_builder.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"
#include "support/scanned_list.h"

namespace {

struct OpenScan {
  FakePlatform platform;
  FakeFileSystem files;
  TForm1 form{platform, files, SystemPath("/home/user")};
  std::unique_ptr<ChannelDatabase> reference = MakeScannedList({.satellites = 20,
                                                                .transpondersPerSatellite = 50,
                                                                .servicesPerTransponder = 5,
                                                                .groupSize = TFavGroup::kCapacity});

  OpenScan() {
    files.files["/d/mylist.vcn"] = MakeChannelFile(*reference);
    files.files["/d/scan.vcn"] = MakeChannelFile(*Rescan(*reference, {.removed = {3, 50, 119},
                                                                      .renamed = {0, 10, 60},
                                                                      .moved = {20, 99},
                                                                      .added = 3,
                                                                      .seed = 5}));
    form.Run([this] { form.OpenFile(SystemPath("/d/scan.vcn")); });
    form.PageControl1.activePageIndex = TForm1::kChannelsPage;
    form.Run([this] { form.PageControl1Change(); });
  }
};

// The reference read with every check, matched, and the review's summary and lists filled; the
// user then cancels.
void BM_ReferenceToReview(benchmark::State& state) {
  OpenScan s;
  int rows = 0;
  s.platform.modalAnswer = [&rows](ModalDialog& dialog) {
    rows = dynamic_cast<ReferenceReview&>(dialog).ResultGrid.RowCount() - 1;
    return kModalCancel;
  };
  for (auto _ : state) {
    s.platform.chosenFiles.push_back("/d/mylist.vcn");
    s.form.Run([&s] { s.form.ApplyReferenceClick(); });
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_ReferenceToReview)->Unit(benchmark::kMillisecond);

// Apply: the carry-over and the channel page refreshed, from the plan the review showed.
void BM_ApplyAndRefresh(benchmark::State& state) {
  OpenScan s;
  const ChannelDatabase scan = *s.form.database;
  auto reference = std::make_unique<ChannelDatabase>(*s.reference);
  ReconcileFavourites(*reference);
  const CarryOverPlan plan = PlanCarryOver(*reference, scan);
  for (auto _ : state) {
    state.PauseTiming();
    *s.form.database = scan;
    state.ResumeTiming();
    ApplyCarryOver(*reference, plan, {}, *s.form.database);
    s.form.PageControl1Change();
  }
  state.counters["services"] = s.form.database->ServiceCount;
}
BENCHMARK(BM_ApplyAndRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
