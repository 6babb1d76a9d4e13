// Carry-over and diff on the largest lists the receiver takes: a curated list of 5000 services
// with five full favourite groups, and a fresh scan of it (shuffled, every transponder 1 to 3 MHz
// off, a few services gone, renamed, moved and new). Carry-over must stay under 50 ms, files
// included.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "channelfile/open_channel_file.h"
#include "channelfile/posix_file_system.h"
#include "channelfile/save_channel_file.h"
#include "matching/service_matching.h"
#include "rescan/carry_over.h"
#include "rescan/channel_diff.h"
#include "support/channel_file_builder.h"
#include "support/quiet_notifications.h"
#include "support/scanned_list.h"

namespace {

struct FullLists {
  std::unique_ptr<ChannelDatabase> reference = MakeScannedList({.satellites = 20,
                                                                .transpondersPerSatellite = 50,
                                                                .servicesPerTransponder = 5,
                                                                .groupSize = TFavGroup::kCapacity});
  std::unique_ptr<ChannelDatabase> rescan = Rescan(
      *reference,
      {.removed = {3, 50, 119}, .renamed = {0, 10, 60}, .moved = {20, 99}, .added = 3, .seed = 5});
};

void BM_MatchServices(benchmark::State& state) {
  const FullLists lists;
  for (auto _ : state) benchmark::DoNotOptimize(MatchServices(*lists.reference, *lists.rescan));
}
BENCHMARK(BM_MatchServices)->Unit(benchmark::kMillisecond);

// The copy of the target that every round starts from is timed too.
void BM_CarryOver(benchmark::State& state) {
  const FullLists lists;
  auto target = std::make_unique<ChannelDatabase>();
  for (auto _ : state) {
    *target = *lists.rescan;
    benchmark::DoNotOptimize(CarryOver(*lists.reference, *target));
  }
  state.counters["services"] = target->ServiceCount;
}
BENCHMARK(BM_CarryOver)->Unit(benchmark::kMillisecond);

void BM_CompareChannelDatabases(benchmark::State& state) {
  const FullLists lists;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CompareChannelDatabases(*lists.reference, *lists.rescan));
  }
}
BENCHMARK(BM_CompareChannelDatabases)->Unit(benchmark::kMillisecond);

// The two lists as files on disk (in the page cache after the first read), removed at exit.
struct FullFiles {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vcn-carry-bench-" + std::to_string(::getpid()));
  SystemPath reference{(folder / "reference.vcn").string()};
  SystemPath rescan{(folder / "rescan.vcn").string()};

  FullFiles() {
    std::filesystem::create_directories(folder);
    const FullLists lists;
    Write(reference, *lists.reference);
    Write(rescan, *lists.rescan);
  }
  ~FullFiles() { std::filesystem::remove_all(folder); }

  static void Write(const SystemPath& path, const ChannelDatabase& db) {
    const auto bytes = MakeChannelFile(db);
    std::ofstream(path.Bytes(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
};

// What vcntool carry-over does but start the process: open both files with every check, carry
// over, and save NEW_rescan.vcn (left to the kernel to flush, as the save benchmark does).
void BM_CarryOverFiles(benchmark::State& state) {
  const FullFiles files;
  PosixFileSystem disk(PosixFileSystem::Durability::NoSync);
  Quiet quiet;
  const ChannelFileServices services{disk, quiet, quiet};
  auto reference = std::make_unique<ChannelDatabase>();
  auto target = std::make_unique<ChannelDatabase>();
  for (auto _ : state) {
    ChannelFileSession referenceSession;
    ChannelFileSession targetSession;
    if (OpenChannelFile(files.reference, *reference, referenceSession, services) ||
        OpenChannelFile(files.rescan, *target, targetSession, services)) {
      state.SkipWithError("open refused");
      break;
    }
    CarryOver(*reference, *target);
    if (WriteChannelFile(*target, targetSession, services)) {
      state.SkipWithError("save failed");
      break;
    }
  }
}
BENCHMARK(BM_CarryOverFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
