// Open, save and checksum speed on the largest file the receiver takes.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "channelfile/crc32.h"
#include "channelfile/open_channel_file.h"
#include "channelfile/posix_file_system.h"
#include "channelfile/save_channel_file.h"
#include "support/channel_file_builder.h"
#include "support/quiet_notifications.h"

namespace {

// Both checksum benchmarks use this one size, so their bytes-per-second figures compare directly.
constexpr std::size_t kChecksumBufferSize = 732004;

std::vector<std::uint8_t> ChecksumBuffer() {
  std::vector<std::uint8_t> buffer(kChecksumBufferSize);
  for (std::size_t i = 0; i < buffer.size(); ++i)
    buffer[i] = static_cast<std::uint8_t>(i * 131 + 7);
  return buffer;
}

void BM_Crc32(benchmark::State& state) {
  const auto buffer = ChecksumBuffer();
  for (auto _ : state) benchmark::DoNotOptimize(Crc32(0, buffer.data(), buffer.size()));
  // Iterations times the buffer size lets the library report throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_Crc32);

void BM_ZlibCrc32(benchmark::State& state) {
  const auto buffer = ChecksumBuffer();
  for (auto _ : state) {
    // zlib's crc32 gets the same start value and bytes; the length fits in uInt at this size.
    benchmark::DoNotOptimize(crc32(0L, buffer.data(), static_cast<uInt>(buffer.size())));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_ZlibCrc32);

// A full file on disk (in the page cache after the first read), removed at exit.
struct FullFile {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vcn-bench-" + std::to_string(::getpid()));
  SystemPath path{(folder / "full.vcn").string()};

  FullFile() {
    std::filesystem::create_directories(folder);
    const auto bytes =
        MakeChannelFile(MakeDatabase({.satellites = 80, .transponders = 3500, .services = 5000}));
    std::ofstream(path.Bytes(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  ~FullFile() { std::filesystem::remove_all(folder); }
};

void BM_OpenFullFile(benchmark::State& state) {
  FullFile file;
  PosixFileSystem files;
  Quiet quiet;
  auto db = std::make_unique<ChannelDatabase>();
  // One session for the run, as the editor keeps one: its workspace serves every open.
  ChannelFileSession session;
  for (auto _ : state) {
    // A refused open marks the run as an error, but the loop does not stop.
    if (OpenChannelFile(file.path, *db, session, {files, quiet, quiet})) {
      state.SkipWithError("open refused");
    }
    // Let go of the file after each round, so every open starts without the previous round's
    // handle.
    session.FileHandle.reset();
  }
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

void BM_SaveFullFile(benchmark::State& state) {
  FullFile file;
  // NoSync leaves the flush to the kernel, so the time covers the write and not a sync to disk.
  PosixFileSystem files(PosixFileSystem::Durability::NoSync);
  Quiet quiet;
  auto db = std::make_unique<ChannelDatabase>();
  ChannelFileSession session;
  // The file is opened once, outside the timed loop; every round then saves the same database
  // through the same session.
  if (OpenChannelFile(file.path, *db, session, {files, quiet, quiet})) {
    state.SkipWithError("open refused");
  }
  for (auto _ : state) {
    if (WriteChannelFile(*db, session, {files, quiet, quiet})) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveFullFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
