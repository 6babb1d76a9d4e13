/*
 * Tests FavouritesPage on a 20-service database: showing the chosen group in the grid with names
 * and counts, dragging a selected block, deleting members, Ctrl+A, editing group names, and
 * keeping the chosen group across another file. The fixture builds the database, a message
 * recorder and a page bound to that database. The tests change the database through the favourites
 * helpers and call ShowFavouritesPage to refresh the grid, then read rows and the recorded
 * messages.
 */
#include "operations/favourites_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/fav_groups.h"
#include "support/channel_file_builder.h"
#include "support/recording_notifications.h"

namespace {

class FavouritesPageTest : public ::testing::Test {
 protected:
  // The page was built on *db, so the new database is assigned into the same object and the page
  // keeps seeing it.
  void SetUp() override { *db = MakeDatabase({.services = 20}); }

  // Group g lists the services in the given slots, in that order; the page shows it.
  void ShowGroup(int g, const std::vector<int>& slots) {
    ClearFavGroup(*db, g);
    for (int slot : slots) AddToFavGroup(*db, slot, g);
    // chosenGroup is set before reconciling and showing, so the page shows group g.
    page.chosenGroup = static_cast<std::uint8_t>(g);
    ReconcileFavourites(*db);
    page.ShowFavouritesPage();
  }
  // A selection made with the mouse, as the grid shows it.
  void SelectWithTheMouse(int top, int bottom) { page.FavGrid.SelectRows(top, bottom); }
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    // Row 0 of the grid is the header; the members sit in rows 1 to shownCount, with names in
    // column 1.
    for (int r = 1; r <= page.shownCount; ++r) names.push_back(page.FavGrid.Cell(1, r));
    return names;
  }

  // db is declared before page, so it exists when page is constructed with *db.
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  RecordingMessages messages;
  FavouritesPage page{*db, messages};
};

// Services 0 to 3 are "Channel 1" to "Channel 4": A, B, C, D in the cases below.
const std::vector<std::string> kABCD = {"Channel 1", "Channel 2", "Channel 3", "Channel 4"};
// The result of both block drags below: C and D moved in front of A and B.
const std::vector<std::string> kCDAB = {"Channel 3", "Channel 4", "Channel 1", "Channel 2"};

TEST_F(FavouritesPageTest, ShowsTheChosenGroupWithNamesAndCounts) {
  // i % 20 repeats services, so group 3 reaches capacity with the same service in several entries.
  for (int i = 0; i < TFavGroup::kCapacity; ++i) AddToFavGroup(*db, i % 20, 3);
  ShowGroup(0, {0, 1, 2, 3});
  EXPECT_EQ(page.RadioGroup11.itemIndex, 0);
  // One header row plus four members.
  EXPECT_EQ(page.FavGrid.RowCount(), 5);
  EXPECT_EQ(page.FavGrid.Cell(0, 4), "4");
  EXPECT_EQ(Rows(), kABCD);
  EXPECT_EQ(page.FavGrid.row, 1);
  EXPECT_TRUE(page.FavGrid.rowMoving);
  EXPECT_TRUE(page.FavDelete.enabled);
  EXPECT_TRUE(page.FavGrid.takesFocus);
  EXPECT_EQ(page.GroupNames[2].text, "Fav 3");
  EXPECT_EQ(page.GroupCounts[0].caption, "Fav1 List Contains: 4 / 200");
  EXPECT_EQ(page.GroupCounts[3].caption, "Fav4 List Contains: 200 / 200");
  EXPECT_EQ(page.GroupCounts[4].caption, "Fav5 List Contains: 0 / 200");

  page.RadioGroup11.itemIndex = 4;
  page.RadioGroup11Click();
  EXPECT_EQ(page.chosenGroup, 4);
  // An empty group still has one blank row under the header, with moving and Delete turned off but
  // the grid left enabled.
  EXPECT_EQ(page.FavGrid.RowCount(), 2);
  EXPECT_EQ(page.FavGrid.Cell(1, 1), "");
  EXPECT_FALSE(page.FavGrid.rowMoving);
  EXPECT_FALSE(page.FavDelete.enabled);
  EXPECT_TRUE(page.FavGrid.enabled);
}

struct Drag {
  const char* name;
  int top, bottom;  // the recorded selection
  // The grid rows the drag starts from and drops on.
  int from, to;
  std::vector<std::string> after;
};

class FavouritesDrag : public FavouritesPageTest, public ::testing::WithParamInterface<Drag> {};

TEST_P(FavouritesDrag, MovesTheSelectedBlockAndMakesTheDropRowCurrent) {
  const Drag& d = GetParam();
  ShowGroup(1, {0, 1, 2, 3});
  SelectWithTheMouse(d.top, d.bottom);
  page.FavGridRowMoved(d.from, d.to);
  EXPECT_EQ(Rows(), d.after);
  // After any accepted drag the drop row becomes the current row.
  EXPECT_EQ(page.FavGrid.row, d.to);
  EXPECT_TRUE(messages.shown.empty());
}

// BlockUp drags rows 3 to 4 by row 3 onto row 1, and BlockDown drags rows 1 to 2 by row 2 onto row
// 4; both give C, D, A, B. OneRowDown moves A from row 1 to row 3, giving B, C, A, D.
INSTANTIATE_TEST_SUITE_P(
    FavouritesPage, FavouritesDrag,
    ::testing::Values(
        Drag{"BlockUp", 3, 4, 3, 1, kCDAB}, Drag{"BlockDown", 1, 2, 2, 4, kCDAB},
        Drag{"OneRowDown", 1, 1, 1, 3, {"Channel 2", "Channel 3", "Channel 1", "Channel 4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FavouritesPageTest, DraggingARowOutsideTheSelectionMovesNothingAndSaysSo) {
  ShowGroup(1, {0, 1, 2, 3});
  SelectWithTheMouse(1, 2);
  // Row 4 lies outside the selected rows 1 to 2, so the page refuses the drag, shows the error and
  // keeps row 1 current.
  page.FavGridRowMoved(4, 1);
  EXPECT_EQ(Rows(), kABCD);
  EXPECT_EQ(page.FavGrid.row, 1);
  EXPECT_EQ(
      messages.shown,
      (std::vector<ShownMessage>{{"You must move Selection.", "Move Error", MessageIcon::None}}));
}

TEST_F(FavouritesPageTest, DeleteRemovesTheSelectedMembersButNotTheServices) {
  ShowGroup(0, {0, 1, 2, 3});
  page.FavGrid.SelectRows(2, 3);
  page.FavDeleteClick();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Channel 1", "Channel 4"}));
  // Deleting rows 2 to 3 leaves two rows, and row 2, now D, becomes current.
  EXPECT_EQ(page.FavGrid.row, 2);
  EXPECT_EQ(page.GroupCounts[0].caption, "Fav1 List Contains: 2 / 200");
  // Only the group membership changes; all 20 services remain.
  EXPECT_EQ(db->ServiceCount, 20);

  page.FavGrid.SelectRows(1, 2);
  page.FavDeleteClick();
  EXPECT_EQ(page.shownCount, 0);
  EXPECT_FALSE(page.FavDelete.enabled);
  // With no members left, the click must change nothing.
  page.FavDeleteClick();  // an empty group: nothing
}

TEST_F(FavouritesPageTest, DeletingTheLaterOfTwoEntriesOfOneServiceTakesOutTheFirst) {
  ShowGroup(0, {5, 6, 5});  // X, Y, X
  page.FavGrid.SelectRow(3);
  page.FavDeleteClick();
  // Rows are Channel 6, Channel 7, Channel 6. Deleting row 3 takes out the group's first entry of
  // service 5, so the remaining Channel 6 row comes last.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Channel 7", "Channel 6"}));
}

TEST_F(FavouritesPageTest, CtrlASelectsEveryMemberAndTheBlockCanBeDragged) {
  ShowGroup(0, {0, 1, 2, 3});
  // A without Ctrl leaves the selection at row 1.
  page.FavGridKeyDown(kKeyA, {});
  EXPECT_EQ(page.FavGrid.selection.bottom, 1);
  page.FavGridKeyDown(kKeyA, {.ctrl = true});
  EXPECT_EQ(page.FavGrid.selection.top, 1);
  EXPECT_EQ(page.FavGrid.selection.bottom, 4);
  EXPECT_EQ(page.FavGrid.row, 4);
  // Row 2 lies inside the selection of rows 1 to 4, so the drag is accepted without a message.
  page.FavGridRowMoved(2, 4);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FavouritesPageTest, ANameIsStoredAsTypedUpToNineteenCharactersAndCountStays) {
  ShowGroup(2, {0, 1});
  TFavGroup& group = db->Config.FavGroups[2];
  const std::string nineteen = "ABCDEFGHIJKLMNOPQRS";
  page.GroupNames[2].text = nineteen;
  page.GroupNameChange(2);
  EXPECT_EQ(group.Name(), nineteen);
  // A 19-character name leaves byte 19 as zero.
  EXPECT_EQ(group.Bytes[19], 0);
  EXPECT_EQ(group.Count(), 2);
  EXPECT_EQ(page.GroupNames[2].maxLength, 19);

  page.GroupNames[2].text = "Short";
  page.GroupNameChange(2);
  // A shorter name clears the whole 20-byte field after its end, so no bytes of the longer name
  // remain.
  EXPECT_EQ(std::string(group.Bytes.begin(), group.Bytes.begin() + 20),
            std::string("Short") + std::string(15, '\0'));
}

TEST_F(FavouritesPageTest, AFullTwentyCharacterNameShowsWholeAndStaysUntilEdited) {
  TFavGroup& group = db->Config.FavGroups[1];
  // A 20-byte name with no zero byte fills the whole field.
  std::fill_n(group.Bytes.begin(), 20, 'N');
  const TFavGroup before = group;
  ShowGroup(0, {0});
  EXPECT_EQ(page.GroupNames[1].text, std::string(20, 'N'));
  // Showing the page leaves the stored bytes untouched.
  EXPECT_TRUE(db->Config.FavGroups[1] == before);

  page.GroupNames[1].text = std::string(20, 'M');  // an edit that keeps the length
  page.GroupNameChange(1);
  // Any edit stores the name cut to 19 characters, and the edit box shows the cut name.
  EXPECT_EQ(group.Name(), std::string(19, 'M'));
  EXPECT_EQ(page.GroupNames[1].text, std::string(19, 'M'));
}

TEST_F(FavouritesPageTest, TheChosenGroupOutlivesAnotherFile) {
  page.RadioGroup11.itemIndex = 2;
  page.RadioGroup11Click();
  *db = MakeDatabase({.services = 5});
  ReconcileFavourites(*db);
  page.ShowFavouritesPage();
  // A new database and a fresh show keep group 2 chosen on the page.
  EXPECT_EQ(page.RadioGroup11.itemIndex, 2);
  EXPECT_EQ(page.chosenGroup, 2);
}

}  // namespace
