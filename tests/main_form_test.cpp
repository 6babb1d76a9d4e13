/*
 * Drives the main window's logic through a fake platform and fake file system, pressing its
 * buttons and checking the pages, grids, status text, opened documents and message boxes it
 * leaves. A file is opened by storing built bytes in the fake file system's map and queuing its
 * path as the open dialog's answer before OpenClick runs; with nothing queued, the open behaves as
 * cancelled. A save writes "NEW_" plus the opened file's name into the same folder, and the
 * byte-for-byte test needs visiting every page and then saving to reproduce the opened file
 * exactly.
 */
#include "shell/main_form.h"

#include <gtest/gtest.h>

#include "support/channel_file_builder.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"
#include "ui/integer_text.h"

namespace {

class MainFormTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  FakeFileSystem files;
  // Members are built in declaration order, so platform and files exist before the form that is
  // handed references to them.
  TForm1 form{platform, files, SystemPath("/home/user/editor")};

  // The path must be queued before OpenClick, because that click takes its answer from
  // chosenFiles.
  void OpenFile(const std::string& path, const ChannelDatabase& content) {
    files.files[path] = MakeChannelFile(content);
    platform.chosenFiles.push_back(path);
    form.OpenClick();
  }
};

TEST_F(MainFormTest, StartsIdleWithPagesDisabledAndEmptyGrids) {
  EXPECT_FALSE(form.PageControl1.enabled);
  EXPECT_EQ(form.PageControl1.activePageIndex, 0);
  EXPECT_EQ(form.PageControl1.pages,
            (std::vector<std::string>{"Edit Satellites", "Edit Transponders", "Edit Channels",
                                      "Edit Favourites"}));
  EXPECT_EQ(form.StatusBar1.simpleText, "Idle");
  EXPECT_FALSE(form.satellites.GroupBox1.enabled);

  const StringGrid* grids[] = {&form.satellites.SatGrid, &form.transponders.TpGrid,
                               &form.channels.ChGrid, &form.favourites.FavGrid};
  const std::vector<std::string> headers[] = {
      {"Index", "Sat Name", "Position"},
      {"Frequency", "Polarity", "Symbol Rate", "F.E.C"},
      {"Num.", "Name", "Lock", "Fav 1", "Fav 2", "Fav 3", "Fav 4", "Fav 5"},
      {"Num.", "Name"}};
  // Even an empty grid has two rows, the header and one blank row, so RowCount is 2 and every cell
  // of row 1 is empty.
  for (int g = 0; g < 4; ++g) {
    const StringGrid& grid = *grids[g];
    EXPECT_EQ(grid.RowCount(), 2);
    std::vector<std::string> row0;
    for (int col = 0; col < grid.ColCount(); ++col) {
      row0.push_back(grid.Cell(col, 0));
      EXPECT_EQ(grid.Cell(col, 1), "");
    }
    EXPECT_EQ(row0, headers[g]);
  }
  EXPECT_FALSE(form.channels.Lock.enabled);
  EXPECT_FALSE(form.favourites.FavDelete.enabled);
}

TEST(HelpFilePath, IsTheStartFolderJoinedWithTheHelpFile) {
  FakePlatform platform;
  FakeFileSystem files;
  // "/" plus 300 letters makes a 301-character folder, so no length limit may cut the joined path
  // short.
  const std::string longFolder = "/" + std::string(300, 'd');
  const std::pair<std::string, std::string> cases[] = {
      {"/", "/Channel Editor.chm"},
      {"/tools/ed", "/tools/ed/Channel Editor.chm"},
      {"/a", "/a/Channel Editor.chm"},  // a one-letter folder is a folder like any other
      {longFolder, longFolder + "/Channel Editor.chm"},
  };
  for (const auto& [folder, expected] : cases) {
    TForm1 form(platform, files, SystemPath(folder));
    EXPECT_EQ(form.HelpFilePath, SystemPath(expected));
    // The help button opens exactly the path checked above, so the last opened document must equal
    // it.
    form.SpeedButton9Click();
    EXPECT_EQ(platform.openedDocuments.back(), expected);
  }
  // No folder, from the root alone to the long one, may raise a message box.
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainFormTest, LogoOpensTheUserGuide) {
  form.suiImagePanel1Click();
  EXPECT_EQ(platform.openedDocuments, (std::vector<std::string>{kUserGuideAddress}));
}

TEST_F(MainFormTest, CancelledOpenChangesNothing) {
  // With no path queued the dialog returns nothing, so the page index set here and the Idle status
  // must survive.
  form.PageControl1.activePageIndex = 2;
  form.OpenClick();
  ASSERT_EQ(platform.openRequests.size(), 1u);
  EXPECT_EQ(platform.openRequests[0].filterName, "VORN Channel Files (*.vcn)");
  EXPECT_EQ(platform.openRequests[0].extension, "vcn");
  EXPECT_EQ(form.PageControl1.activePageIndex, 2);
  EXPECT_EQ(form.StatusBar1.simpleText, "Idle");
}

TEST_F(MainFormTest, SuccessfulOpenShowsTheSatellitePageAndEnablesThePages) {
  form.PageControl1.activePageIndex = 3;
  form.channels.channelFilter.kind = ChannelFilter::kRadio;
  OpenFile("/data/list.vcn", MakeDatabase({.satellites = 4}));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(form.PageControl1.enabled);
  EXPECT_EQ(form.PageControl1.activePageIndex, 0);
  EXPECT_EQ(form.Path.path, SystemPath("/data/list.vcn"));
  EXPECT_EQ(form.StatusBar1.simpleText, "Service DataBase CRC : OK");
  // Four satellites give five rows, the header plus one each; Cell takes column then row, so (1,
  // 2) is the name of the second satellite.
  EXPECT_EQ(form.satellites.SatGrid.RowCount(), 5);
  EXPECT_EQ(form.satellites.SatGrid.Cell(1, 2), "Sat 2");
  // The channel filter set to radio before the open is put back to TV by it.
  EXPECT_EQ(form.channels.channelFilter.kind, ChannelFilter::kTv);

  // The next dialog starts in the opened file's folder.
  form.OpenClick();
  // The next dialog's folder keeps its trailing slash.
  EXPECT_EQ(platform.openRequests.back().initialFolder, SystemPath("/data/"));
}

// A refused open keeps the earlier path and enabled pages, yet still moves to the satellite page.
TEST_F(MainFormTest, RefusedOpenKeepsPathAndPagesButShowsSatellitePage) {
  OpenFile("/data/list.vcn", MakeDatabase());
  form.PageControl1.activePageIndex = 1;
  platform.chosenFiles.push_back("/data/other.txt");
  form.OpenClick();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Error[0] : Wrong File Format.");
  EXPECT_EQ(form.Path.path, SystemPath("/data/list.vcn"));
  EXPECT_EQ(form.PageControl1.activePageIndex, 0);
  EXPECT_TRUE(form.PageControl1.enabled);
}

TEST_F(MainFormTest, SaveEndsIdleWhateverHappened) {
  // With no file opened there is no save path, so the save shows level 9 and still puts the status
  // back to Idle.
  form.SaveClick();  // nothing opened: nowhere to write
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Level[9] : Couldn't create New VCN File.");
  EXPECT_EQ(form.StatusBar1.simpleText, "Idle");

  OpenFile("/data/list.vcn", MakeDatabase());
  form.SaveClick();
  EXPECT_EQ(platform.messages.back().text, "NEW_list.vcn Created");
  EXPECT_EQ(form.StatusBar1.simpleText, "Idle");
  // An unchanged database saves to the same bytes as the file it came from.
  EXPECT_EQ(files.files["/data/NEW_list.vcn"], files.files["/data/list.vcn"]);
}

TEST_F(MainFormTest, VisitingEveryPageAndSavingReproducesTheFileByteForByte) {
  ChannelDatabase built = MakeDatabase({.satellites = 4, .transponders = 30, .services = 60});
  // Bytes after a text's terminator belong to nobody and must survive too.
  built.Config.FavGroups[2].Bytes[15] = 'x';
  built.Services[7].Bytes[118] = 'y';
  built.Config.Satellites[1].Bytes[18] = 'z';
  OpenFile("/data/list.vcn", built);
  // Page 0 comes last so that leaving pages 1, 2 and 3 all runs before the save.
  for (int page : {1, 2, 3, 0}) {
    form.PageControl1.activePageIndex = page;
    form.PageControl1Change();
  }
  form.SaveClick();
  EXPECT_EQ(files.files["/data/NEW_list.vcn"], files.files["/data/list.vcn"]);
}

TEST_F(MainFormTest, DispatchReconcilesFavouritesForChannelAndFavouritePages) {
  for (int page : {2, 3}) {
    OpenFile("/data/p" + std::to_string(page) + ".vcn", MakeDatabase());
    // Each pass opens a fresh file, so the Index forced to 99 cannot carry over; changing to page
    // 2 or 3 renumbers it back to the service's position, 4.
    form.database->Services[4].SetIndex(99);
    form.PageControl1.activePageIndex = page;
    form.PageControl1Change();
    EXPECT_EQ(form.database->Services[4].Index(), 4) << page;
  }
  // The test only needs this dispatch to an unknown page to return without failing.
  form.PageControl1.activePageIndex = 7;  // no such page: nothing
  form.PageControl1Change();
}

TEST_F(MainFormTest, ExceptionBoxAddsAFullStopAfterLettersOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"Done.", "Done."},
      {"Really!", "Really!"},  // '!' sorts before '.'
      {"", ""},
  };
  // Run catches the thrown ConversionError and shows its text in an error box under the
  // application title; "Done." and "Really!" end in punctuation and gain nothing, and the empty
  // text has no last letter to follow.
  for (const auto& c : cases) {
    form.Run([&] { throw ConversionError(c.first); });
    EXPECT_EQ(platform.messages.back(),
              (ShownMessage{c.second, kApplicationTitle, MessageIcon::Error}));
  }
}

}  // namespace
