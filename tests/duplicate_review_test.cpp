// "Find Duplicates" and "Check Channel List" as the window's logic offers them: what the dialogs
// list and choose, and what the window does with the choice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/fav_groups.h"
#include "duplicates/remove_duplicates.h"
#include "operations/duplicate_review.h"
#include "operations/list_check.h"
#include "support/channel_file_builder.h"
#include "support/doubled_list.h"
#include "support/form_fixture.h"

namespace {

// Slots 0, 2 and 3 are one channel "A" scanned three times (0 locked, 3 locked, 2 in Fav 2);
// slots 1 and 4 are "B" under two service IDs on one satellite; slot 5 is a radio service with
// A's service ID, another channel.
std::unique_ptr<ChannelDatabase> ListWithCopies() {
  // Starts from MakeDatabase so transponders and satellite exist; the six services' fields are
  // then overwritten from the table below.
  auto db = std::make_unique<ChannelDatabase>(
      MakeDatabase({.satellites = 1, .transponders = 2, .services = 6}));
  struct Copy {
    const char* name;
    std::uint16_t serviceId;
    std::uint16_t transponder;
    std::uint8_t type;
    bool locked;
  };
  const Copy copies[] = {{"A", 100, 0, kServiceTv, true},  {"B", 101, 0, kServiceTv, false},
                         {"A", 100, 0, kServiceTv, false}, {"A", 100, 0, kServiceTv, true},
                         {"B", 201, 1, kServiceTv, false}, {"A", 100, 0, kServiceRadio, false}};
  for (std::size_t s = 0; s < std::size(copies); ++s) {
    TService& service = db->Services[s];
    service.SetName(copies[s].name);
    service.SetServiceId(copies[s].serviceId);
    service.SetTpIndex(copies[s].transponder);
    service.SetServiceType(copies[s].type);
    service.SetLocked(copies[s].locked);
  }
  // Clears every favourites group and then puts slot 2 in the group shown as "Fav 2" in the grid.
  for (int g = 0; g < kFavGroupCount; ++g) ClearFavGroup(*db, g);
  AddToFavGroup(*db, 2, 1);
  ReconcileFavourites(*db);
  return db;
}

std::vector<std::string> Column(const StringGrid& grid, int col) {
  std::vector<std::string> cells;
  // Starts at row 1 so the header row is left out.
  for (int row = 1; row < grid.RowCount(); ++row) cells.push_back(grid.Cell(col, row));
  return cells;
}

using Cells = std::vector<std::string>;

TEST(DuplicateReview, ListsTheCopiesScannedTwiceFirstWithTheLaterOnesChosen) {
  const auto db = ListWithCopies();
  DuplicateReview review(*db);
  const StringGrid& grid = review.CopiesGrid;
  EXPECT_EQ(grid.Cell(0, 0), "Group");
  EXPECT_EQ(grid.Cell(7, 0), "Favourites");
  // Group 1 is A's three copies, matched by service ID 100 on transponder 0. Group 2 is B, matched
  // by name across IDs 101 and 201. The radio in slot 5 shares A's ID but is not listed. In each
  // group the first copy is kept, so slots 2 and 3 are chosen.
  EXPECT_EQ(Column(grid, 0), (Cells{"1", "1", "1", "2", "2"}));
  EXPECT_EQ(Column(grid, 1), (Cells{"service ID", "service ID", "service ID", "name", "name"}));
  EXPECT_EQ(Column(grid, 2), (Cells{"Keep", "Remove", "Remove", "Keep", "Keep"}));
  // Rows are slots 0, 2, 3, 1, 4, shown as TV 1, 3, 4, 2, 5.
  EXPECT_EQ(Column(grid, 3), (Cells{"TV 1", "TV 3", "TV 4", "TV 2", "TV 5"}));
  EXPECT_EQ(Column(grid, 4), (Cells{"A", "A", "A", "B", "B"}));
  EXPECT_EQ(Column(grid, 6), (Cells{"yes", "", "yes", "", ""}));
  EXPECT_EQ(Column(grid, 7), (Cells{"", "Fav 2", "", "", ""}));
  EXPECT_EQ(grid.Cell(5, 1), "Sat 1 (13.0  E) 10700 H");
  EXPECT_EQ(review.Summary.caption,
            "Channels listed more than once (one service ID on one transponder): 1\n"
            "Names on one satellite with other service IDs: 1\n"
            "Copies chosen for removal: 2");
  EXPECT_EQ(review.Chosen(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(review.RemoveButton.enabled);
}

TEST(DuplicateReview, TheChoiceFlipsRowByRowButEveryGroupKeepsACopy) {
  const auto db = ListWithCopies();
  DuplicateReview review(*db);
  // Row 1 is A's only kept copy, so flipping it would empty the group and it stays "Keep".
  review.CopiesGrid.SelectRows(1, 1);  // the only copy of A kept
  review.ToggleClick();
  EXPECT_EQ(review.CopiesGrid.Cell(2, 1), "Keep");
  review.CopiesGrid.SelectRows(2, 2);
  review.ToggleClick();
  review.CopiesGrid.SelectRows(1, 1);
  review.ToggleClick();
  // Row 2 was flipped to keep slot 2, which let row 1 (slot 0) go: slots 0 and 3 are chosen.
  EXPECT_EQ(review.Chosen(), (std::vector<int>{0, 3}));

  // Rows flip in order, and a flip that would leave a group empty is skipped. Row 4 removes B's
  // slot 1, so row 5 (slot 4) must stay "Keep". Slot 0 returns, slot 2 goes, and slot 3 returns.
  review.CopiesGrid.SelectRows(1, 5);  // A's first copy comes back; B loses its first
  review.ToggleClick();
  EXPECT_EQ(Column(review.CopiesGrid, 2), (Cells{"Keep", "Remove", "Keep", "Remove", "Keep"}));
  EXPECT_EQ(review.Chosen(), (std::vector<int>{1, 2}));

  review.CancelClick();
  EXPECT_EQ(review.ModalResult, kModalCancel);
}

TEST(DuplicateReview, ACopyListedInGroupsOfBothKindsFlipsOnceAndKeepsBothGroupsACopy) {
  // Slots 0 and 1: "A" scanned twice; slot 2: "A" under another service ID on the same satellite.
  auto db = std::make_unique<ChannelDatabase>(
      MakeDatabase({.satellites = 1, .transponders = 2, .services = 3}));
  for (int s = 0; s < 3; ++s) {
    db->Services[s].SetName("A");
    db->Services[s].SetServiceType(kServiceTv);
    db->Services[s].SetServiceId(s < 2 ? 100 : 200);
    db->Services[s].SetTpIndex(s < 2 ? 0 : 1);
  }
  DuplicateReview review(*db);
  // Slot 0 heads both groups, so it appears in rows 1 and 3.
  ASSERT_EQ(Column(review.CopiesGrid, 3), (Cells{"TV 1", "TV 2", "TV 1", "TV 3"}));
  review.CopiesGrid.SelectRows(1, 4);
  review.ToggleClick();
  // Slot 0 is the last copy its first group keeps; slot 1 comes back; slot 2 may go.
  EXPECT_EQ(Column(review.CopiesGrid, 2), (Cells{"Keep", "Keep", "Keep", "Remove"}));
  EXPECT_EQ(review.Chosen(), (std::vector<int>{2}));
}

TEST(DuplicateReview, AListWithoutCopiesSaysSoAndOffersNothingToRemove) {
  // MakeDatabase with only a service count gives a list with no copies.
  const auto db = std::make_unique<ChannelDatabase>(MakeDatabase({.services = 20}));
  DuplicateReview review(*db);
  EXPECT_EQ(review.Summary.caption, "No duplicates found.");
  EXPECT_EQ(review.CopiesGrid.Cell(1, 1), "No duplicates found.");
  EXPECT_FALSE(review.RemoveButton.enabled);
  EXPECT_FALSE(review.ToggleButton.enabled);
  // With nothing chosen, Remove does not close the dialog, and ModalResult stays 0.
  review.RemoveClick();
  EXPECT_EQ(review.ModalResult, 0);
}

class ToolCommandsTest : public FormFixture {
 protected:
  void Open(const ChannelDatabase& list) {
    // Puts the list's file image under kFile and queues that path as the file the open dialog
    // returns.
    files.files[kFile] = MakeChannelFile(list);
    platform.chosenFiles.push_back(kFile);
    form.Run([this] { form.OpenClick(); });
  }
  std::vector<std::uint8_t> Saved() {
    form.Run([this] { form.SaveClick(); });
    // Saving writes NEW_list.vcn in the same folder; at() fails the test if that file was not
    // written.
    return files.files.at("/d/NEW_list.vcn");
  }

  const std::string kFile = "/d/list.vcn";
};

TEST_F(ToolCommandsTest, RemovingTheChosenCopiesIsOneStepAndSavesWhatVcntoolWrites) {
  const auto doubled = MakeDoubledList({});
  Open(*doubled);
  form.PageControl1.activePageIndex = TForm1::kChannelsPage;
  form.Run([this] { form.PageControl1Change(); });
  // Answers the review dialog by confirming the default choice.
  platform.modalAnswer = [](ModalDialog& dialog) {
    auto& review = dynamic_cast<DuplicateReview&>(dialog);
    review.RemoveClick();
    return review.ModalResult;
  };
  form.Run([this] { form.FindDuplicatesClick(); });
  EXPECT_EQ(form.StatusBar1.simpleText, "12 duplicates removed");
  // The view and the grid must agree after removal: one row per listed service plus the header.
  EXPECT_EQ(form.channels.View().count + 0, form.channels.ChGrid.RowCount() - 1);

  // vcntool dedupe removes with the same core call; its file is this list's image.
  auto expected = std::make_unique<ChannelDatabase>(*doubled);
  const std::vector<DuplicateGroup> groups = FindDuplicates(*expected);
  RemoveDuplicates(*expected, groups, DefaultDuplicateChoice(groups));
  EXPECT_EQ(Saved(), MakeChannelFile(*expected));

  // One undo must bring back the file as it was opened, byte for byte, so the removal was one
  // step.
  form.Run([this] { form.UndoClick(); });
  EXPECT_EQ(Saved(), files.files.at(kFile));
}

TEST_F(ToolCommandsTest, ACancelledReviewRemovesNothing) {
  Open(*ListWithCopies());
  // The review is not confirmed here, so all six services stay and there is nothing to undo.
  form.Run([this] { form.FindDuplicatesClick(); });
  EXPECT_EQ(form.database->ServiceCount, 6);
  EXPECT_FALSE(form.history.CanUndo());
}

TEST(ListCheck, AListWithoutFindingsSaysSoAndHasNothingToShow) {
  auto db = std::make_unique<ChannelDatabase>(MakeDatabase({.services = 4}));
  ListCheck check(*db);
  EXPECT_EQ(check.Counts.caption, "No findings.");
  EXPECT_EQ(check.FindingsGrid.Cell(0, 1), "Nothing to mend.");
  // With no finding chosen, Show leaves ToShow empty and does not close the dialog.
  check.ShowClick();
  EXPECT_FALSE(check.ToShow.has_value());
  EXPECT_EQ(check.ModalResult, 0);
}

TEST_F(ToolCommandsTest, TheCheckListsTheFindingsAndShowsTheOneChosenOnItsPage) {
  // Every fifth service is radio, and every one has a video PID: slot 4 is the first finding.
  Open(MakeDatabase({.satellites = 2, .transponders = 4, .services = 10}));
  platform.modalAnswer = [](ModalDialog& dialog) {
    auto& check = dynamic_cast<ListCheck&>(dialog);
    EXPECT_EQ(check.Counts.caption, "2 findings.");
    EXPECT_EQ(check.FindingsGrid.Cell(0, 1), "radio service with a video PID");
    // Row 2 is the second finding, slot 9 named "Channel 10". Show has to move the window to the
    // channels page with that channel on grid row 2.
    check.FindingsGrid.SelectRow(2);
    check.FindingsGridMoved();
    check.ShowClick();
    return check.ModalResult;
  };
  form.Run([this] { form.CheckListClick(); });
  EXPECT_EQ(form.PageControl1.activePageIndex, TForm1::kChannelsPage);
  EXPECT_EQ(form.channels.chName.text, "Channel 10");
  EXPECT_EQ(form.channels.ChGrid.row, 2);
}

}  // namespace
