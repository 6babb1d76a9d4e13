// The channel page's row operations: insert through the chooser, lock, favourites, delete and
// dragging a block of rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channels/channel_page.h"
#include "database/fav_groups.h"
#include "operations/chooser.h"
#include "support/channel_file_builder.h"
#include "support/fake_platform.h"

namespace {

using Names = std::vector<std::string>;

// A channel page over a database and a fake platform, whose modal dialogs are answered by
// modalAnswer.
class ChannelOperationsTest : public ::testing::Test {
 protected:
  // Services named A, B, C, ... of the given kinds ('t' TV, 'r' radio), on transponder 0 of
  // satellite 0 (a second satellite has transponder 1).
  void Make(const std::string& kinds) {
    *db = MakeDatabase({.satellites = 2, .transponders = 2, .services = 0});
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      TService& s = db->Services[i];
      // Reset to a default record first, so only index, name and type are set.
      s = TService{};
      s.SetIndex(static_cast<std::int16_t>(i));
      s.SetName(std::string(1, static_cast<char>('A' + i)));
      s.SetServiceType(kinds[i] == 'r' ? kServiceRadio : kServiceTv);
    }
    db->ServiceCount = static_cast<std::uint16_t>(kinds.size());
    // The grid reflects the list only after a refresh.
    page.RefreshChannelPage();
  }
  Names Rows() const {
    Names names;
    // Rows are counted from 1; the first two characters of each cell in column 1 are dropped to
    // leave the name.
    for (int r = 1; r <= page.View().count; ++r) names.push_back(page.ChGrid.Cell(1, r).substr(2));
    return names;
  }
  Names List() const {
    Names names;
    for (int s = 0; s < db->ServiceCount; ++s) names.push_back(db->Services[s].Name());
    return names;
  }
  // A selection made with the mouse, as the grid shows it.
  void Select(int top, int bottom) { page.ChGrid.SelectRows(top, bottom); }
  // The chooser answered: the first transponder of the first satellite, confirmed.
  void ConfirmChooser() {
    // Counts the dialogs opened, so tests can tell whether the chooser appeared.
    platform.modalAnswer = [this](ModalDialog& dialog) {
      ++dialogs;
      auto& chooser = dynamic_cast<TForm2&>(dialog);
      chooser.SpeedButton1Click();
      // Returns the result the chooser set for itself on confirming.
      return chooser.ModalResult;
    };
  }

  // db and platform are declared before page, and members are built in declaration order, so the
  // page receives objects already constructed.
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  FakePlatform platform;
  ChannelPage page{*db, platform};
  int dialogs = 0;
};

TEST_F(ChannelOperationsTest, InsertAddsANonameServiceOfTheKindShownAsTheLastRow) {
  Make("trtt");
  // Item 1 of RadioGroup7 selects the radio view; the click handler must be called to apply it.
  page.RadioGroup7.itemIndex = 1;
  page.RadioGroup7Click();
  ConfirmChooser();
  page.ChGridKeyDown(kKeyInsert);
  EXPECT_EQ(dialogs, 1);
  ASSERT_EQ(db->ServiceCount, 5);
  const TService& added = db->Services[4];
  EXPECT_EQ(added.Name(), "Noname");
  EXPECT_EQ(added.Provider(), "Noname");
  EXPECT_EQ(added.ServiceType(), kServiceRadio);
  // The confirmed chooser gave transponder 0.
  EXPECT_EQ(added.TpIndex(), 0);
  // In "trtt" only B is radio, so the new service becomes the second radio row and the cursor goes
  // there.
  EXPECT_EQ(Rows(), (Names{"B", "Noname"}));
  EXPECT_EQ(page.ChGrid.row, 2);
  EXPECT_TRUE(page.ChGrid.takesFocus);
}

TEST_F(ChannelOperationsTest, InsertIntoAnEmptyListOfTheKindMakesRowOne) {
  Make("tt");
  page.RadioGroup7.itemIndex = 1;
  page.RadioGroup7Click();
  ConfirmChooser();
  page.ChGridKeyDown(kKeyInsert, {.shift = true});  // Shift+Insert is Insert
  EXPECT_EQ(Rows(), (Names{"Noname"}));
  EXPECT_EQ(page.ChGrid.row, 1);
}

TEST_F(ChannelOperationsTest, InsertShowsNoChooserUnlessTheListIsShownWholeAndHasRoom) {
  const std::vector<std::function<void()>> refusals = {
      [this] {
        page.RadioGroup8.itemIndex = 1;  // "A - Z"
        page.RadioGroup8Click();
      },
      [this] {
        page.ComboBox2.itemIndex = 1;  // a satellite
        page.ComboBox2Change();
      },
      [this] { db->ServiceCount = kServiceCapacity; },
  };
  // Each case starts from a fresh list. A sorted view, a satellite filter or a full list must each
  // keep the chooser closed and the database unchanged.
  for (const auto& refuse : refusals) {
    Make("ttt");
    ConfirmChooser();
    refuse();
    const auto before = std::make_unique<ChannelDatabase>(*db);
    page.ChGridKeyDown(kKeyInsert);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(*db == *before);
  }
  Make("ttt");
  // Cancelling the chooser adds nothing and records no choice.
  platform.modalAnswer = [](ModalDialog& dialog) {
    dynamic_cast<TForm2&>(dialog).SpeedButton2Click();
    return kModalCancel;
  };
  page.ChGridKeyDown(kKeyInsert);
  EXPECT_EQ(db->ServiceCount, 3);
  EXPECT_EQ(page.ChooserResult, kNoChoice);
}

TEST_F(ChannelOperationsTest, CtrlASelectsEveryRowAndOnlyWithCtrl) {
  Make("ttrt");
  // Plain A leaves a selection of one row.
  page.ChGridKeyDown(kKeyA);
  EXPECT_EQ(page.ChGrid.selection.bottom, 1);
  page.ChGridKeyDown(kKeyA, {.ctrl = true});
  EXPECT_EQ(page.ChGrid.selection.top, 1);
  // "ttrt" shows three TV rows, so Ctrl+A selects rows 1 to 3.
  EXPECT_EQ(page.ChGrid.selection.bottom, 3);
  page.ChGridKeyDown(kKeyInsert, {.ctrl = true});  // Ctrl with another key: nothing
  EXPECT_EQ(db->ServiceCount, 4);
}

TEST_F(ChannelOperationsTest, LockFlipsEachSelectedServiceAndKeepsTheRowsSelected) {
  Make("tttt");
  db->Services[1].SetLocked(true);
  db->Services[3].SetLocked(true);
  // The view holds only TV services here, so rows 2-4 are slots 1-3.
  Select(2, 4);
  page.LockClick();
  EXPECT_FALSE(db->Services[1].Locked());
  EXPECT_TRUE(db->Services[2].Locked());
  EXPECT_FALSE(db->Services[3].Locked());
  // Slot 0 lies outside the selection and keeps its lock state.
  EXPECT_FALSE(db->Services[0].Locked());
  EXPECT_EQ(page.ChGrid.selection.top, 2);
  EXPECT_EQ(page.ChGrid.selection.bottom, 4);
  EXPECT_EQ(page.ChGrid.row, 2);
  EXPECT_TRUE(page.ChGridCellTicked(2, 3));
}

TEST_F(ChannelOperationsTest, FavouriteToggleOverMixedRowsAndAGroupWithOneFreePlace) {
  Make("tttt");
  AddToFavGroup(*db, 1, 0);
  Select(1, 3);
  // Rows 1-3 are slots 0-2: slots 0 and 2 join, and slot 1 leaves.
  page.FavClick(0);
  std::vector<int> members;
  for (int i = 0; i < db->Config.FavGroups[0].Count(); ++i) {
    members.push_back(db->Config.FavGroups[0].Entry(i));
  }
  EXPECT_EQ(members, (std::vector<int>{0, 2}));

  // Duplicate entries count towards the 200 places, leaving one free.
  for (int i = 0; i < 199; ++i) AddToFavGroup(*db, 3, 1);  // the same member, 199 times
  // Refresh so the page sees the group change made behind its back.
  page.RefreshChannelPage();
  Select(1, 3);
  page.FavClick(1);
  EXPECT_EQ(db->Config.FavGroups[1].Count(), 200);
  EXPECT_TRUE(IsInFavGroup(*db, 0, 1));
  // Slot 0 took the last place and slot 1 was refused.
  EXPECT_FALSE(IsInFavGroup(*db, 1, 1));
}

TEST_F(ChannelOperationsTest, DeleteRemovesTheServicesShownInTheRowsWhateverTheOrder) {
  Make("tttttt");
  db->Services[0].SetName("F");
  db->Services[5].SetName("A");  // list F B C D E A; in "A - Z": A B C D E F
  AddToFavGroup(*db, 2, 4);
  AddToFavGroup(*db, 4, 4);
  page.RadioGroup8.itemIndex = 1;
  page.RadioGroup8Click();
  // In the sorted view, rows 2-4 are B, C and D, which sit at slots 1-3 in the list.
  Select(2, 4);  // B C D
  page.DeleteChClick();
  // The list keeps its own order after the removal, whatever order the view shows.
  EXPECT_EQ(List(), (Names{"F", "E", "A"}));
  EXPECT_EQ(Rows(), (Names{"A", "E", "F"}));
  EXPECT_EQ(page.ChGrid.row, 2);
  EXPECT_EQ(db->Config.FavGroups[4].Count(), 1);
  EXPECT_EQ(db->Config.FavGroups[4].Entry(0), 1);  // E, renumbered to its new slot
  // A moved from slot 5 to slot 2 and its index follows.
  EXPECT_EQ(db->Services[2].Index(), 2);

  // The sorted rows are now A E F, so rows 2-3 are E and F.
  Select(2, 3);  // the last two rows
  page.DeleteChClick();
  EXPECT_EQ(Rows(), (Names{"A"}));
  Select(1, 1);
  page.DeleteChClick();
  EXPECT_EQ(db->ServiceCount, 0);
  // With the list empty, Delete is disabled and group 4 has lost its last member.
  EXPECT_FALSE(page.DeleteCh.enabled);
  EXPECT_EQ(db->Config.FavGroups[4].Count(), 0);
}

struct Drag {
  const char* name;
  std::string kinds;
  int top, bottom, from, to;
  Names list;
};

class ChannelDrag : public ChannelOperationsTest, public ::testing::WithParamInterface<Drag> {};

TEST_P(ChannelDrag, MovesTheRecordedSelectionOntoTheDropRow) {
  const Drag& d = GetParam();
  Make(d.kinds);
  // A's membership in group 3 must follow it to its new slot.
  AddToFavGroup(*db, 0, 3);  // A, wherever it goes
  Select(d.top, d.bottom);
  // from is the dragged row and to the drop row; the rows moved are the recorded selection
  // top..bottom.
  page.ChGridRowMoved(d.from, d.to);
  EXPECT_EQ(List(), d.list);
  EXPECT_EQ(page.ChGrid.row, d.to);
  EXPECT_TRUE(platform.messages.empty());
  const int slotOfA =
      static_cast<int>(std::find(d.list.begin(), d.list.end(), "A") - d.list.begin());
  EXPECT_TRUE(IsInFavGroup(*db, slotOfA, 3));
}

// Rows are rows of the TV view. In "trtt", rows 1-2 are A and C and row 3 is D, which gives B D A
// C as the matching block move does; FirstOfTwoOntoTheSecond leaves the list unchanged.
INSTANTIATE_TEST_SUITE_P(
    ChannelOperations, ChannelDrag,
    ::testing::Values(Drag{"TwoDown", "ttttt", 1, 2, 1, 4, {"C", "D", "A", "B", "E"}},
                      Drag{"TwoUp", "ttttt", 4, 5, 5, 1, {"D", "E", "A", "B", "C"}},
                      Drag{"PastARadioService", "trtt", 1, 2, 1, 3, {"B", "D", "A", "C"}},
                      Drag{"FirstOfThreeOntoTheSecond", "tttt", 1, 3, 1, 2, {"B", "A", "C", "D"}},
                      Drag{"FirstOfTwoOntoTheSecond", "tttt", 1, 2, 1, 2, {"A", "B", "C", "D"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannelOperationsTest, DraggingARowOutsideTheRecordedSelectionMovesNothing) {
  Make("ttttt");
  Select(1, 2);
  // Row 4 lies outside the selected rows 1-2, so a message is shown instead and the cursor stays
  // on row 1.
  page.ChGridRowMoved(4, 1);
  EXPECT_EQ(List(), (Names{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(page.ChGrid.row, 1);
  EXPECT_EQ(
      platform.messages,
      (std::vector<ShownMessage>{{"You must move Selection.", "Move Error", MessageIcon::None}}));
}

}  // namespace
