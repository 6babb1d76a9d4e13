// The transponder page refilled and painted with the longest list a file can give, through the
// real window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>

#include "shell/qt/main_window.h"
#include "support/channel_file_builder.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"
#include "transponders/qt/transponder_page_view.h"

namespace {

// Times one handler-run refill of the transponder page plus a synchronous repaint through
// MainWindow, on a file whose one satellite holds all 3500 transponders.
void BM_TransponderPageRefilledAndPainted(benchmark::State& state) {
  FakePlatform platform;
  FakeFileSystem files;
  files.files["/d/full.vcn"] =
      MakeChannelFile(MakeDatabase({.satellites = 1, .transponders = 3500, .services = 5000}));
  MainWindow window(platform, files, "/d");
  window.show();
  // Until the window is exposed a repaint paints nothing.
  while (!window.windowHandle()->isExposed()) QApplication::processEvents();
  // The path is queued before OpenClick, which takes it as the chosen file.
  platform.chosenFiles.push_back(std::string("/d/full.vcn"));
  window.Handle([&window] { window.form().OpenClick(); });
  window.pages()->setCurrentIndex(TForm1::kTranspondersPage);
  // Index 0 with the change handler selects the only satellite, so the fill lists every
  // transponder.
  window.form().transponders.ComboBox1.itemIndex = 0;
  window.Handle([&window] { window.form().transponders.ComboBox1Change(); });
  for (auto _ : state) {
    window.Handle([&window] { window.form().transponders.FillTransponderPage(); });
    window.repaint();
  }
  // A shown message or a model without exactly 3500 rows marks the run as failed rather than
  // timed.
  if (!platform.messages.empty() || window.transponderPage()->grid()->model()->rowCount() != 3500) {
    state.SkipWithError("the page did not list the satellite's transponders");
  }
}
BENCHMARK(BM_TransponderPageRefilledAndPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The platform is set before QApplication is constructed, so the window runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
