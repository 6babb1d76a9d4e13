// Undo, redo and the question about edits not saved, as the window's logic offers them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "database/fav_groups.h"
#include "shell/main_form.h"
#include "support/channel_file_builder.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"

namespace {

// The fixture's list file. A successful save from the unsaved-edits question writes `NEW_list.vcn`
// in the same directory, as the `Question` cases check.
const std::string kFile = "/d/list.vcn";

// Each test starts with a 30-service database on 3 satellites and 12 transponders, with slots 0 to
// 3 in favourite group 1. It is written as a file and opened through the form, so the history
// starts empty and unchanged.
class EditHistoryFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ChannelDatabase built = MakeDatabase({.satellites = 3, .transponders = 12, .services = 30});
    for (int slot : {0, 1, 2, 3}) AddToFavGroup(built, slot, 1);
    files.files[kFile] = MakeChannelFile(built);
    Open(kFile);
  }
  void Open(const std::string& path) {
    // The path is queued in the fake platform before the open handler runs.
    platform.chosenFiles.push_back(path);
    form.Run([this] { form.OpenClick(); });
  }
  void Show(int page) {
    // Sets the page index, then calls the change handler, as a page switch in the window would.
    form.PageControl1.activePageIndex = page;
    form.Run([this] { form.PageControl1Change(); });
  }
  void Do(const std::function<void()>& handler) { form.Run(handler); }

  FakePlatform platform;
  FakeFileSystem files;
  TForm1 form{platform, files, SystemPath("/home/user")};
};

struct Step {
  const char* name;
  int page;
  std::function<void(TForm1&)> edit;
};

class EveryKindOfStep : public EditHistoryFormTest, public ::testing::WithParamInterface<Step> {};

// Copies of the database are taken before and after the edit and compared whole. Undo must match
// the earlier copy exactly and count as unsaved-free, because it returns to the state just opened.
// Redo must match the edited copy exactly.
TEST_P(EveryKindOfStep, IsUndoneAndRedoneByteForByteWithThePageShownAgain) {
  const Step& step = GetParam();
  Show(step.page);
  const auto before = std::make_unique<ChannelDatabase>(*form.database);
  Do([&] { step.edit(form); });
  const auto after = std::make_unique<ChannelDatabase>(*form.database);
  // The assertion guards against a step that leaves the database as it was, which would make the
  // undo checks pass trivially.
  ASSERT_FALSE(*before == *after) << "the edit changed nothing";
  EXPECT_TRUE(form.history.HasUnsavedChanges());

  Do([&] { form.UndoClick(); });
  EXPECT_TRUE(*form.database == *before);
  EXPECT_EQ(form.StatusBar1.simpleText, "Undone");
  EXPECT_FALSE(form.history.HasUnsavedChanges());
  Do([&] { form.RedoClick(); });
  EXPECT_TRUE(*form.database == *after);
  EXPECT_EQ(form.StatusBar1.simpleText, "Redone");
}

// Each step first sets the controls a user would, such as the combo item, the grid rows selected
// or the group name text. It then calls the handler on the page given, so every kind of edit goes
// through the history.
INSTANTIATE_TEST_SUITE_P(
    EditHistoryForm, EveryKindOfStep,
    ::testing::Values(Step{"SatelliteApply", TForm1::kSatellitesPage,
                           [](TForm1& f) {
                             f.satellites.Edit1.text = "Renamed";
                             f.satellites.SpeedButton1Click();
                           }},
                      Step{"AddSatellite", TForm1::kSatellitesPage,
                           [](TForm1& f) { f.satellites.SpeedButton3Click(); }},
                      Step{"AddTransponder", TForm1::kTranspondersPage,
                           [](TForm1& f) {
                             f.transponders.ComboBox1.itemIndex = 1;
                             f.transponders.ComboBox1Change();
                             f.transponders.SpeedButton6Click();
                           }},
                      Step{"DeleteTransponderWithItsChannels", TForm1::kTranspondersPage,
                           [](TForm1& f) {
                             f.transponders.ComboBox1.itemIndex = 0;
                             f.transponders.ComboBox1Change();
                             f.transponders.SpeedButton7Click();
                           }},
                      Step{"FavouritesDelete", TForm1::kFavouritesPage,
                           [](TForm1& f) {
                             f.favourites.RadioGroup11.itemIndex = 1;
                             f.favourites.RadioGroup11Click();
                             f.favourites.FavGrid.SelectRows(2, 3);
                             f.favourites.FavDeleteClick();
                           }},
                      Step{"ChannelsMovedDown", TForm1::kChannelsPage,
                           [](TForm1& f) {
                             f.channels.ChGrid.SelectRows(2, 3);
                             f.MoveSelectionClick(BlockMove::Down);
                           }},
                      Step{"ChannelsSortedByName", TForm1::kChannelsPage,
                           [](TForm1& f) {
                             f.channels.RadioGroup8.itemIndex = 0;
                             f.channels.ChGrid.SelectRows(1, 12);
                             f.SortSelectionClick();
                           }},
                      Step{"FavouritesMovedToTheTop", TForm1::kFavouritesPage,
                           [](TForm1& f) {
                             f.favourites.RadioGroup11.itemIndex = 1;
                             f.favourites.RadioGroup11Click();
                             f.favourites.FavGrid.SelectRows(3, 4);
                             f.MoveSelectionClick(BlockMove::ToTop);
                           }},
                      Step{"GroupNameTyped", TForm1::kFavouritesPage,
                           [](TForm1& f) {
                             f.favourites.GroupNames[4].text = "Kids";
                             f.favourites.GroupNameChange(4);
                           }}),
    [](const auto& info) { return std::string(info.param.name); });

// Applying unchanged satellite data, `SpeedButton2Click` and a save add no undo step. After an
// added satellite, an open answered with Discard starts a fresh history. An undo with nothing to
// undo then leaves the open's status text.
TEST_F(EditHistoryFormTest, HandlersThatChangeNothingAddNoStepAndAnOpenStartsAfresh) {
  Show(TForm1::kSatellitesPage);
  Do([this] { form.satellites.SpeedButton1Click(); });  // applies what is stored already
  Do([this] { form.satellites.SpeedButton2Click(); });
  EXPECT_FALSE(form.history.CanUndo());
  Do([this] { form.SaveClick(); });  // sets the signature and checksum only
  EXPECT_FALSE(form.history.CanUndo());

  Do([this] { form.satellites.SpeedButton3Click(); });
  EXPECT_TRUE(form.history.CanUndo());
  // The added satellite is unsaved, so the open asks a question. Discard lets it go ahead without
  // writing a file.
  platform.saveAnswer = SaveChoice::Discard;
  Open(kFile);
  EXPECT_FALSE(form.history.CanUndo());
  Do([this] { form.UndoClick(); });
  EXPECT_EQ(form.StatusBar1.simpleText, "Service DataBase CRC : OK");
}

// One answer to the unsaved-edits question, with whether the save fails and the outcome expected
// for the open and the file.
struct Question {
  const char* name;
  SaveChoice answer;
  bool failingSave;
  bool opened;  // the other file replaced the edits
  bool saved;   // NEW_list.vcn was written
};

class UnsavedEditsBeforeAnOpen : public EditHistoryFormTest,
                                 public ::testing::WithParamInterface<Question> {};

// Each open asks exactly once. A failed save behaves like Cancel: the first file stays open, no
// file is written, and the edits remain unsaved. Save and Discard both open the other file and
// leave nothing unsaved.
TEST_P(UnsavedEditsBeforeAnOpen, AreSavedLetGoOrKeptAsTheUserSays) {
  const Question& q = GetParam();
  files.files["/d/other.vcn"] = MakeChannelFile(MakeDatabase({.satellites = 1}));
  Do([this] { form.satellites.SpeedButton3Click(); });
  platform.saveAnswer = q.answer;
  files.failWrite = q.failingSave;
  Open("/d/other.vcn");
  EXPECT_EQ(platform.saveQuestions, 1);
  EXPECT_EQ(form.Path.path, SystemPath(q.opened ? "/d/other.vcn" : kFile));
  EXPECT_EQ(files.files.count("/d/NEW_list.vcn"), q.saved ? 1u : 0u);
  EXPECT_EQ(form.history.HasUnsavedChanges(), !q.opened);
}

INSTANTIATE_TEST_SUITE_P(
    EditHistoryForm, UnsavedEditsBeforeAnOpen,
    ::testing::Values(Question{"Save", SaveChoice::Save, false, true, true},
                      Question{"SaveFails", SaveChoice::Save, true, false, false},
                      Question{"Discard", SaveChoice::Discard, false, true, false},
                      Question{"Cancel", SaveChoice::Cancel, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An unchanged form closes without a question. Cancel, and a Save whose write fails, both keep the
// window. A Save that succeeds closes it, for three questions in all. After that nothing is
// unsaved, so the next close asks nothing.
TEST_F(EditHistoryFormTest, ClosingAsksOnlyWhenSomethingIsNotSaved) {
  EXPECT_TRUE(form.FormCloseQuery());
  EXPECT_EQ(platform.saveQuestions, 0);

  Do([this] { form.satellites.SpeedButton3Click(); });
  platform.saveAnswer = SaveChoice::Cancel;
  EXPECT_FALSE(form.FormCloseQuery());
  platform.saveAnswer = SaveChoice::Save;
  files.failWrite = true;
  EXPECT_FALSE(form.FormCloseQuery());  // a save that fails keeps the window
  files.failWrite = false;
  EXPECT_TRUE(form.FormCloseQuery());
  EXPECT_EQ(platform.saveQuestions, 3);
  EXPECT_TRUE(form.FormCloseQuery());  // saved: nothing to ask any more
  EXPECT_EQ(platform.saveQuestions, 3);

  // Undoing back to what was saved is as good as unchanged.
  Do([this] { form.satellites.SpeedButton3Click(); });
  Do([this] { form.UndoClick(); });
  EXPECT_TRUE(form.FormCloseQuery());
  EXPECT_EQ(platform.saveQuestions, 3);
}

}  // namespace
