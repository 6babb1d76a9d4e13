// Moving a selected block of channels from the keyboard at full size (5000 services, five groups
// of 200), from the key's handler to the page's model refreshed and the undo step recorded: a
// block of 2500 moved a row at a time, and a block of 100, as holding Ctrl+Down does.

#include <benchmark/benchmark.h>

#include <string>

#include "database/fav_groups.h"
#include "shell/main_form.h"
#include "support/channel_file_builder.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"

namespace {

const std::string kFile = "/d/full.vcn";

// The window's logic on the channel page, every service TV so that all 5000 are listed.
struct FullWindow {
  FullWindow() {
    auto full = std::make_unique<ChannelDatabase>(
        MakeDatabase({.satellites = 80, .transponders = 3500, .services = 5000}));
    for (int s = 0; s < full->ServiceCount; ++s) full->Services[s].SetServiceType(kServiceTv);
    for (int g = 0; g < kFavGroupCount; ++g) {
      ClearFavGroup(*full, g);
      for (int i = 0; i < TFavGroup::kCapacity; ++i) AddToFavGroup(*full, i * 23 + g, g);
    }
    files.files[kFile] = MakeChannelFile(*full);
    platform.chosenFiles.push_back(kFile);
    form.Run([this] { form.OpenClick(); });
    form.PageControl1.activePageIndex = TForm1::kChannelsPage;
    form.Run([this] { form.PageControl1Change(); });
  }

  FakePlatform platform;
  FakeFileSystem files;
  TForm1 form{platform, files, SystemPath("/home/user")};
};

// Down while the block can go down, then up again: every press moves it.
void PressCtrlDownOrUp(benchmark::State& state, int blockSize) {
  FullWindow w;
  w.form.channels.ChGrid.SelectRows(1, blockSize);
  BlockMove move = BlockMove::Down;
  for (auto _ : state) {
    const StringGrid::Selection block = w.form.channels.ChGrid.selection;
    if (block.bottom == 5000) move = BlockMove::Up;
    if (block.top == 1) move = BlockMove::Down;
    w.form.Run([&] { w.form.MoveSelectionClick(move); });
  }
  if (w.form.StatusBar1.simpleText.find("moved") == std::string::npos) {
    state.SkipWithError("nothing moved");
  }
}

void BM_CtrlDownOnABlockOf2500(benchmark::State& state) {
  PressCtrlDownOrUp(state, 2500);
}
BENCHMARK(BM_CtrlDownOnABlockOf2500)->Unit(benchmark::kMillisecond);

void BM_CtrlDownOnABlockOf100(benchmark::State& state) {
  PressCtrlDownOrUp(state, 100);
}
BENCHMARK(BM_CtrlDownOnABlockOf100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
