// Duplicates in the largest list the receiver takes: a scan of 2900 services doubled by a second
// scan with 2000 copies and 100 versions under other service IDs, five full favourite groups of
// 200 that list copies. Finding the groups and removing the 2000 copies (their locks and group
// places handed over, the groups reconciled) must each stay under 5 ms; so must the window's
// whole command, from the menu item through the dialog's list to the channel page refreshed.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "duplicates/duplicate_groups.h"
#include "duplicates/remove_duplicates.h"
#include "operations/duplicate_review.h"
#include "shell/main_form.h"
#include "support/channel_file_builder.h"
#include "support/doubled_list.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"

namespace {

std::unique_ptr<ChannelDatabase> FullDoubledList() {
  return MakeDoubledList({.scan = {.satellites = 4,
                                   .transpondersPerSatellite = 29,
                                   .servicesPerTransponder = 25,
                                   .groupSize = TFavGroup::kCapacity},
                          .copies = 2000,
                          .versions = 100});
}

void BM_FindDuplicates(benchmark::State& state) {
  const auto db = FullDoubledList();
  std::size_t groups = 0;
  for (auto _ : state) {
    const std::vector<DuplicateGroup> found = FindDuplicates(*db);
    groups = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["services"] = db->ServiceCount;
  state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond);

// The copy each round starts from is not timed.
void BM_RemoveDuplicates(benchmark::State& state) {
  const auto full = FullDoubledList();
  const std::vector<DuplicateGroup> groups = FindDuplicates(*full);
  const std::vector<int> chosen = DefaultDuplicateChoice(groups);
  auto db = std::make_unique<ChannelDatabase>();
  std::size_t removed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *db = *full;
    state.ResumeTiming();
    removed = RemoveDuplicates(*db, groups, chosen).size();
  }
  state.counters["removed"] = static_cast<double>(removed);
  state.counters["groupMembers"] = db->Config.FavGroups[0].Count();
}
BENCHMARK(BM_RemoveDuplicates)->Unit(benchmark::kMillisecond);

// Find Duplicates on the channel page, the dialog answered with its own choice; reopening the list
// for the next round is not timed.
void BM_FindAndRemoveThroughTheWindow(benchmark::State& state) {
  FakePlatform platform;
  FakeFileSystem files;
  TForm1 form(platform, files, SystemPath("/home/user"));
  files.files["/d/full.vcn"] = MakeChannelFile(*FullDoubledList());
  platform.modalAnswer = [](ModalDialog& dialog) {
    auto& review = dynamic_cast<DuplicateReview&>(dialog);
    review.RemoveClick();
    return review.ModalResult;
  };
  for (auto _ : state) {
    state.PauseTiming();
    platform.chosenFiles.push_back("/d/full.vcn");
    platform.saveAnswer = SaveChoice::Discard;
    form.Run([&] { form.OpenClick(); });
    form.PageControl1.activePageIndex = TForm1::kChannelsPage;
    form.Run([&] { form.PageControl1Change(); });
    state.ResumeTiming();
    form.Run([&] { form.FindDuplicatesClick(); });
  }
  state.counters["services"] = form.database->ServiceCount;
}
BENCHMARK(BM_FindAndRemoveThroughTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
