// Pages painted through the real window: from pressing Open on the largest file to the satellite
// page, the transponder page refilled with the longest list a file can give, and the channel page
// refreshed and painted after a click on "Sort by" with 5000 channels listed.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QRadioButton>
#include <QWindow>
#include <filesystem>
#include <fstream>

#include "channelfile/posix_file_system.h"
#include "channels/qt/channel_page_view.h"
#include "database/fav_groups.h"
#include "satellites/qt/satellite_page_view.h"
#include "shell/qt/main_window.h"
#include "support/channel_file_builder.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"
#include "transponders/qt/transponder_page_view.h"

namespace {

// Until the window is exposed a repaint paints nothing.
void ShowExposed(MainWindow& window) {
  window.show();
  while (!window.windowHandle()->isExposed()) QApplication::processEvents();
}

void BM_OpenToSatellitePageShown(benchmark::State& state) {
  FakePlatform platform;
  PosixFileSystem files;
  const auto bytes =
      MakeChannelFile(MakeDatabase({.satellites = 80, .transponders = 3500, .services = 5000}));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vcn-page-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Two copies on disk, so that each open releases the file the one before holds.
  const std::string paths[] = {(folder / "a.vcn").string(), (folder / "b.vcn").string()};
  for (const std::string& path : paths) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  MainWindow window(platform, files, SystemPath(folder.string()));
  ShowExposed(window);
  int next = 0;
  for (auto _ : state) {
    platform.chosenFiles.push_back(paths[next++ % 2]);
    window.Handle([&window] { window.form().OpenClick(); });
    window.repaint();
  }
  if (!platform.messages.empty() || window.satellitePage()->grid()->model()->rowCount() != 80) {
    state.SkipWithError("the open did not show the satellite page");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenToSatellitePageShown)->Unit(benchmark::kMillisecond);

void BM_TransponderPageRefilledAndPainted(benchmark::State& state) {
  FakePlatform platform;
  FakeFileSystem files;
  files.files["/d/full.vcn"] =
      MakeChannelFile(MakeDatabase({.satellites = 1, .transponders = 3500, .services = 5000}));
  MainWindow window(platform, files, SystemPath("/d"));
  ShowExposed(window);
  platform.chosenFiles.push_back(std::string("/d/full.vcn"));
  window.Handle([&window] { window.form().OpenClick(); });
  window.pages()->setCurrentIndex(TForm1::kTranspondersPage);
  window.form().transponders.ComboBox1.itemIndex = 0;
  window.Handle([&window] { window.form().transponders.ComboBox1Change(); });
  for (auto _ : state) {
    window.Handle([&window] { window.form().transponders.FillTransponderPage(); });
    window.repaint();
  }
  if (!platform.messages.empty() || window.transponderPage()->grid()->model()->rowCount() != 3500) {
    state.SkipWithError("the page did not list the satellite's transponders");
  }
}
BENCHMARK(BM_TransponderPageRefilledAndPainted)->Unit(benchmark::kMillisecond);

// 5000 TV services and five full favourite groups.
ChannelDatabase EveryChannelTv() {
  ChannelDatabase db = MakeDatabase({.satellites = 80, .transponders = 3500, .services = 5000});
  for (TService& service : db.Services) service.SetServiceType(kServiceTv);
  for (int g = 0; g < kFavGroupCount; ++g) {
    ClearFavGroup(db, g);
    for (int i = 0; i < TFavGroup::kCapacity; ++i) AddToFavGroup(db, (g * 997 + i * 23) % 5000, g);
  }
  return db;
}

// Clicks alternate between "1-2-3" and the benchmark's sort mode; after each, the event loop paints
// what the click changed: the grid, the sort choice and the panel.
void BM_ChannelSortClickToPagePainted(benchmark::State& state) {
  FakePlatform platform;
  FakeFileSystem files;
  files.files["/d/full.vcn"] = MakeChannelFile(EveryChannelTv());
  MainWindow window(platform, files, SystemPath("/d"));
  ShowExposed(window);
  platform.chosenFiles.push_back(std::string("/d/full.vcn"));
  window.Handle([&window] { window.form().OpenClick(); });
  window.pages()->setCurrentIndex(TForm1::kChannelsPage);
  const QList<QRadioButton*> sorts =
      window.channelPage()->sortChoice()->findChildren<QRadioButton*>();
  const QList<QRadioButton*> clicked = {sorts.at(static_cast<int>(state.range(0))), sorts.at(0)};
  for (int i = 0; i < 2; ++i) QApplication::processEvents();
  int next = 0;
  for (auto _ : state) {
    clicked[next++ % 2]->click();
    QApplication::processEvents();
  }
  if (!platform.messages.empty() || window.form().channels.View().count == 0) {
    state.SkipWithError("the channel page listed nothing");
  }
  state.counters["rows"] = window.form().channels.View().count;
}
BENCHMARK(BM_ChannelSortClickToPagePainted)
    ->ArgName("mode")
    ->DenseRange(1, 7)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
