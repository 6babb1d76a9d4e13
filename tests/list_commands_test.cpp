// The window's commands on the whole list, its menu and opening a named file, through the
// window's logic with the desktop and the disk played by fakes.

#include <gtest/gtest.h>

#include <string>

#include "database/fav_groups.h"
#include "shell/main_form.h"
#include "support/channel_file_builder.h"
#include "support/form_fixture.h"

namespace {

const std::string kFile = "/d/list.vcn";

class ListCommandsTest : public FormFixture {
 protected:
  // Four TV services, "Channel 1" .. "Channel 4", the first three in "Fav 1"; "Channel 2" is
  // renamed to a name with HTML's own characters and a letter beyond ASCII, "Channel 3" is locked
  // and in "Fav 2" too.
  void OpenList() {
    ChannelDatabase db = MakeDatabase({.satellites = 2, .transponders = 4, .services = 4});
    db.Services[2].SetLocked(true);
    AddToFavGroup(db, 2, 1);
    db.Services[1].SetName("A <b>&\xE9");
    files.files[kFile] = MakeChannelFile(db);
    form.Run([this] { form.OpenFile(SystemPath(kFile)); });
    ASSERT_TRUE(form.PageControl1.enabled);
  }
  std::string Written(const std::string& path) {
    const auto& bytes = files.files.at(path);
    return std::string(bytes.begin(), bytes.end());
  }
  // An edit: the first channel locked on the channel page.
  void LockFirst() {
    form.PageControl1.activePageIndex = TForm1::kChannelsPage;
    form.Run([this] { form.PageControl1Change(); });
    form.Run([this] { form.channels.LockClick(); });
  }
  void SortZToA() {
    form.channels.RadioGroup8.itemIndex = 2;  // "Z - A"
    form.Run([this] { form.channels.RadioGroup8Click(); });
  }
};

TEST_F(ListCommandsTest, TheMenuEnablesWhatCanAct) {
  EXPECT_TRUE(form.Menu.Open.enabled);
  EXPECT_FALSE(form.Menu.Save.enabled);
  EXPECT_FALSE(form.Menu.ExportList.enabled);
  EXPECT_FALSE(form.Menu.PrintList.enabled);
  EXPECT_FALSE(form.Menu.Undo.enabled);
  EXPECT_FALSE(form.Menu.Find.enabled);
  EXPECT_EQ(form.Menu.Redo.shortcut, "Ctrl+Shift+Z");
  OpenList();
  EXPECT_TRUE(form.Menu.Save.enabled && form.Menu.ExportList.enabled &&
              form.Menu.PrintList.enabled);
  EXPECT_FALSE(form.Menu.Find.enabled) << "the satellite page has no list to search";
  LockFirst();
  EXPECT_TRUE(form.Menu.Find.enabled);
  EXPECT_TRUE(form.Menu.Undo.enabled);
  form.Run([this] { form.UndoClick(); });
  EXPECT_FALSE(form.Menu.Undo.enabled);
  EXPECT_TRUE(form.Menu.Redo.enabled);
}

// The list as the channel page shows it, in its order, with the columns of vcntool csv.
TEST_F(ListCommandsTest, ExportWritesTheListShownAsCsvOrHtmlByTheNameGiven) {
  OpenList();
  SortZToA();
  platform.chosenSaveFiles = {"/d/out.CSV", "/d/out.html"};
  form.Run([this] { form.ExportClick(); });
  form.Run([this] { form.ExportClick(); });
  EXPECT_TRUE(platform.messages.empty());
  const std::string csv = Written("/d/out.CSV");
  EXPECT_TRUE(csv.starts_with("Slot,Name,Provider,Type,")) << csv;
  EXPECT_LT(csv.find("\r\n3,Channel 4,"), csv.find("\r\n0,Channel 1,"));
  EXPECT_NE(csv.find("\r\n1,A <b>&\xC3\xA9,"), std::string::npos) << "UTF-8, as vcntool writes";
  const std::string html = Written("/d/out.html");
  EXPECT_NE(html.find("<h1>list.vcn</h1>"), std::string::npos);
  EXPECT_NE(html.find("TV, All Satellites, Z - A, 4 channels"), std::string::npos) << html;
  EXPECT_NE(html.find("<td>A &lt;b&gt;&amp;\xC3\xA9</td>"), std::string::npos);
  EXPECT_LT(html.find("Channel 4"), html.find("Channel 1"));
  EXPECT_EQ(form.StatusBar1.simpleText, "Channel list exported: 4 channels.");
}

TEST_F(ListCommandsTest, AnExportThatCannotBeWrittenSaysWhyAndWritesNothing) {
  OpenList();
  const auto before = files.Paths();
  platform.chosenSaveFiles = {"/d/out.txt", "/d/out.csv", std::nullopt};
  form.Run([this] { form.ExportClick(); });
  files.writeWholeFailure = "No space left on device";
  form.Run([this] { form.ExportClick(); });
  form.Run([this] { form.ExportClick(); });  // cancelled
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(
      platform.messages[0].text,
      "Give the file a name that ends in .csv (for a spreadsheet) or .html (for a web page).");
  EXPECT_EQ(platform.messages[1],
            (ShownMessage{"out.csv could not be written: No space left on device.",
                          "Export Channel List", MessageIcon::Error}));
  EXPECT_EQ(files.Paths(), before);
}

TEST_F(ListCommandsTest, PrintHandsTheListWithItsHeadingToThePrintPreview) {
  OpenList();
  form.Run([this] { form.PrintClick(); });
  ASSERT_EQ(platform.printed.size(), 1u);
  EXPECT_EQ(platform.printed[0].title, "list.vcn");
  const std::string& html = platform.printed[0].html;
  EXPECT_NE(html.find("TV, All Satellites, 1-2-3, 4 channels"), std::string::npos);
  // Channel 3: locked, in Fav 1 (as every list built here) and Fav 2, in no other group.
  EXPECT_NE(
      html.find(
          "<td>3</td><td>Channel 3</td><td>\u2713</td><td>\u2713</td><td>\u2713</td><td></td>"),
      std::string::npos)
      << html;
}

TEST_F(ListCommandsTest, NothingToExportOrPrintBeforeAFileIsOpen) {
  platform.chosenSaveFiles = {"/d/out.csv"};
  form.Run([this] { form.ExportClick(); });
  form.Run([this] { form.PrintClick(); });
  EXPECT_TRUE(platform.printed.empty());
  EXPECT_EQ(platform.chosenSaveFiles.size(), 1u);
}

// A file named at start or dropped on the window: the unsaved-changes question first, then the
// open with its checks and messages.
TEST_F(ListCommandsTest, OpenFileAsksFirstAndRefusesAsOpenDoes) {
  OpenList();
  LockFirst();
  platform.saveAnswer = SaveChoice::Cancel;
  form.Run([this] { form.OpenFile(SystemPath("/d/missing.vcn")); });
  EXPECT_EQ(platform.saveQuestions, 1);
  EXPECT_TRUE(platform.messages.empty());
  platform.saveAnswer = SaveChoice::Discard;
  form.Run([this] { form.OpenFile(SystemPath("/d/missing.vcn")); });
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Error[1] : Couldn't open VORN channel file.\n");
  EXPECT_EQ(form.Path.path, SystemPath(kFile));
}

TEST_F(ListCommandsTest, AboutNamesTheVersionAndTheLicence) {
  form.Run([this] { form.AboutClick(); });
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "About");
  EXPECT_NE(platform.messages[0].text.find("Version 1.3"), std::string::npos);
  EXPECT_NE(platform.messages[0].text.find("GNU General Public License, version 3 or"),
            std::string::npos);
}

}  // namespace
