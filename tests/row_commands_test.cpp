// The Edit menu's commands on a block of rows, as the window's logic offers them: when they can
// act, "Move To Row..." with its question, and the status texts.

#include <gtest/gtest.h>

#include <string>

#include "database/fav_groups.h"
#include "support/channel_file_builder.h"
#include "support/form_fixture.h"

namespace {

// The path the fake file store holds and the platform hands back as the chosen file, so that
// OpenClick loads the built list.
const std::string kFile = "/d/list.vcn";

class RowCommandsTest : public FormFixture {
 protected:
  // Ten services "Channel 1" .. "Channel 10", "Channel 5" and "Channel 10" radio; Fav 2 holds the
  // first three, Fav 1 nothing.
  void SetUp() override {
    // Fav 1 is emptied and the first three slots are put into group index 1 (Fav 2), so the
    // favourites page can be shown both empty and with rows.
    ChannelDatabase built = MakeDatabase({.satellites = 2, .transponders = 4, .services = 10});
    ClearFavGroup(built, 0);
    for (int slot : {0, 1, 2}) AddToFavGroup(built, slot, 1);
    files.files[kFile] = MakeChannelFile(built);
    platform.chosenFiles.push_back(kFile);
    form.Run([this] { form.OpenClick(); });
  }
  void Show(int page) {
    form.PageControl1.activePageIndex = page;
    form.Run([this] { form.PageControl1Change(); });
  }
  // All eight block commands must share MoveUp's enabled state. The caption of any command that
  // differs is reported, and the shared state is returned.
  bool MovesEnabled() const {
    const MainMenu& m = form.Menu;
    for (const MenuItem* item : {&m.MoveUp, &m.MoveDown, &m.MovePageUp, &m.MovePageDown,
                                 &m.MoveToTop, &m.MoveToBottom, &m.MoveToRow, &m.SortSelection}) {
      if (item->enabled != m.MoveUp.enabled) ADD_FAILURE() << item->caption;
    }
    return m.MoveUp.enabled;
  }
  std::string Row(int row) const { return form.channels.ChGrid.Cell(1, row).substr(2); }
};

TEST_F(RowCommandsTest, TheCommandsActOnlyWhereRowsCanBeDragged) {
  EXPECT_FALSE(MovesEnabled());  // the satellite page
  Show(TForm1::kChannelsPage);
  EXPECT_TRUE(MovesEnabled());
  // Sorted "A - Z", rows follow the names, so the move commands are disabled. A move or Move To
  // Row invoked anyway must ask nothing and record no undo step.
  form.Run([this] {
    form.channels.RadioGroup8.itemIndex = 1;  // "A - Z"
    form.channels.RadioGroup8Click();
  });
  EXPECT_FALSE(MovesEnabled());
  form.channels.ChGrid.SelectRows(1, 2);
  form.Run([this] { form.MoveSelectionClick(BlockMove::Down); });
  form.Run([this] { form.MoveToRowClick(); });
  EXPECT_TRUE(platform.numberRequests.empty());
  EXPECT_FALSE(form.history.CanUndo());

  Show(TForm1::kFavouritesPage);
  // Item 1 of RadioGroup11 is chosen next, and the commands must be enabled again for its rows.
  EXPECT_FALSE(MovesEnabled());  // Fav 1 is empty
  form.Run([this] {
    form.favourites.RadioGroup11.itemIndex = 1;
    form.favourites.RadioGroup11Click();
  });
  EXPECT_TRUE(MovesEnabled());
}

TEST_F(RowCommandsTest, MoveToRowAsksWhereTheWholeBlockCanGoAndMovesItThere) {
  // Channels 5 and 10 are radio, leaving eight TV rows. A two-row block can start at rows 1 to 7
  // (8 - 2 + 1), and the question offers its current top, 2.
  Show(TForm1::kChannelsPage);  // eight TV rows
  form.channels.ChGrid.SelectRows(2, 3);
  form.Run([this] { form.MoveToRowClick(); });  // cancelled
  ASSERT_EQ(platform.numberRequests.size(), 1u);
  const NumberRequest& asked = platform.numberRequests[0];
  EXPECT_EQ(asked.title, "Move To Row");
  EXPECT_EQ(asked.label, "Move the selected rows to row (1 - 7):");
  EXPECT_EQ(asked.minimum, 1);
  EXPECT_EQ(asked.maximum, 7);
  EXPECT_EQ(asked.value, 2);
  EXPECT_FALSE(form.history.CanUndo());

  // Answering 5 moves the block to rows 5 and 6 and keeps it selected there.
  platform.numberAnswer = 5;
  form.Run([this] { form.MoveToRowClick(); });
  EXPECT_EQ(form.StatusBar1.simpleText, "2 channels moved to row 5");
  EXPECT_EQ(Row(5), "Channel 2");
  EXPECT_EQ(Row(6), "Channel 3");
  EXPECT_EQ(form.channels.ChGrid.selection, (StringGrid::Selection{5, 6}));

  // Ctrl+Home brings it back, and one undo takes back one move.
  form.Run([this] { form.MoveSelectionClick(BlockMove::ToTop); });
  EXPECT_EQ(form.StatusBar1.simpleText, "2 channels moved to row 1");
  // Each move is its own undo step: the first undo brings the block back to row 5, and the second
  // to row 2.
  form.Run([this] { form.UndoClick(); });
  EXPECT_EQ(Row(5), "Channel 2");
  form.Run([this] { form.UndoClick(); });
  EXPECT_EQ(Row(2), "Channel 2");
  EXPECT_FALSE(form.history.CanUndo());
}

TEST_F(RowCommandsTest, AMoveOrSortThatChangesNothingLeavesTheStatusAndTheHistory) {
  Show(TForm1::kChannelsPage);
  form.channels.ChGrid.SelectRows(1, 3);
  // The block already starts at row 1, so PageUp does nothing. The sort still reports its status,
  // but records no history because the order is unchanged.
  form.Run([this] { form.MoveSelectionClick(BlockMove::PageUp); });
  form.Run([this] { form.SortSelectionClick(); });  // "Channel 1" .. "Channel 3" are in order
  EXPECT_EQ(form.StatusBar1.simpleText, "3 channels sorted by name");
  EXPECT_FALSE(form.history.CanUndo());
  form.channels.ChGrid.SelectRows(4, 4);
  const std::string before = form.StatusBar1.simpleText;
  // A one-row sort has nothing to do and leaves the status text as it was.
  form.Run([this] { form.SortSelectionClick(); });
  EXPECT_EQ(form.StatusBar1.simpleText, before);
}

}  // namespace
