/*
 * Drives the transponder page's logic the way its form would, by calling the change, cell, draw,
 * key and button handlers directly. The tests check the satellite choice, the grid, the edit
 * panel, the two counters, which controls are enabled and what each action does to the database.
 * The fixture owns one ChannelDatabase that the page holds by reference. Each Open overwrites that
 * object in place, compacts its transponders and refills the page, so a test must fill the page
 * before choosing a satellite. In the shapes used here, transponder slot t belongs to satellite t
 * mod the satellite count and shows 10700 + t MHz.
 */
#include "transponders/transponder_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "database/fav_groups.h"
#include "support/channel_file_builder.h"
#include "ui/integer_text.h"

namespace {

using Row = std::vector<std::string>;

// The caption prefixes exactly as the page writes them, spacing and case included. Tests append
// "count/limit", or ".../..." and "..../...." when there is nothing to count.
const std::string kSatelliteCount = "Number Of Transponders In The current Satellite : ";
const std::string kTableCount = "Number Of Transponders In The Whole Data Base   : ";

// Everything the panel shows.
auto Panel(const TransponderPage& p) {
  // Frequency text, symbol-rate text, polarity item (0 for H, 1 for V) and FEC item, in that
  // order.
  return std::make_tuple(p.MaskEdit4.text, p.MaskEdit5.text, p.RadioGroup5.itemIndex,
                         p.RadioGroup6.itemIndex);
}

// Whether the choice, the panel, "Add Transponder" and "Delete Selected" can be used.
auto Enabled(const TransponderPage& p) {
  return std::make_tuple(p.ComboBox1.enabled, p.GroupBox4.enabled, p.SpeedButton6.enabled,
                         p.SpeedButton7.enabled);
}

// What the panel shows with no transponder to load: both boxes zero-padded to five digits and
// neither radio group set.
const auto kBlankPanel = std::make_tuple(std::string("00000"), std::string("00000"), -1, -1);

class TransponderPageTest : public ::testing::Test {
 protected:
  // The header row is written once here, so GridRow(0) holds the column titles before any file is
  // opened.
  TransponderPageTest() { page.WriteHeaderTexts(); }

  // What opening a file does to the page: the database is overwritten, then the page is shown.
  void Open(const DatabaseShape& shape) {
    *db = MakeDatabase(shape);
    // After an open the slots past the transponders in use hold 0xFF, as every compaction leaves
    // them.
    CompactTransponders(*db);
    // Refilling rebuilds the satellite choice from the new file; a chosen satellite survives only
    // if the file still has that slot.
    page.FillTransponderPage();
  }
  void Choose(int satellite) {
    // itemIndex is set first because the change handler reads the choice from it.
    page.ComboBox1.itemIndex = satellite;
    page.ComboBox1Change();
  }
  // A click on a row: the selection handler runs on the old row, the grid moves, then repaints.
  void Select(int row) {
    // Because this handler sees the row before the move, clicking another row reloads the panel
    // from the row that was current.
    page.TpGridSelectCell(0, row);
    page.TpGrid.SelectRow(row);
    page.TpGridDrawCell();
  }
  // A drag from row top to row bottom.
  void SelectRange(int top, int bottom) {
    Select(top);
    // The drag fires no handlers: only the selection and current row are set, so bottom becomes
    // current while top was the last row loaded.
    page.TpGrid.selection = {top, bottom};
    page.TpGrid.row = bottom;
  }
  void EditPanel() {
    page.MaskEdit4.text = "12345";
    page.MaskEdit5.text = "22000";
    // Each of the four panel values is changed, so a reload that restores the stored values is
    // visible.
    page.RadioGroup5.itemIndex = 1 - page.RadioGroup5.itemIndex;
    page.RadioGroup6.itemIndex = 5;
  }
  Row GridRow(int row) const {
    Row cells;
    // The four columns: frequency in MHz, polarity, symbol rate and FEC.
    for (int col = 0; col < 4; ++col) cells.push_back(page.TpGrid.Cell(col, row));
    return cells;
  }
  // The grid's frequencies, top to bottom.
  std::vector<std::string> Frequencies() const {
    std::vector<std::string> shown;
    // Row 0 is the header, so data rows start at 1.
    for (int row = 1; row < page.TpGrid.RowCount(); ++row)
      shown.push_back(page.TpGrid.Cell(0, row));
    return shown;
  }
  // A default ShiftState means no modifier is held.
  void Key(int key, ShiftState shift = {}) { page.TpGridKeyDown(key, shift); }

  // Declared before page, so the database exists when page binds its reference. Open must assign
  // through *db and not reset the pointer, or the page would refer to a destroyed database.
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  TransponderPage page{*db};
};

// --- The satellite choice, the list and the counters ---

TEST_F(TransponderPageTest, WithoutSatellitesNothingCanBeChosenCountedOrEdited) {
  // Run twice: before any file, and after an empty file replaces one whose satellite 0 was chosen,
  // so the choice and the list slots of the old file must be dropped.
  const auto expectNothingToDo = [&] {
    EXPECT_TRUE(page.ComboBox1.items.empty());
    EXPECT_EQ(Enabled(page), std::make_tuple(false, false, false, false));
    ASSERT_EQ(page.TpGrid.RowCount(), 2);
    EXPECT_EQ(GridRow(1), Row(4, ""));
    EXPECT_EQ(page.StaticText1.caption, kSatelliteCount + ".../...");
    EXPECT_EQ(page.StaticText2.caption, kTableCount + "..../....");
    EXPECT_EQ(Panel(page), kBlankPanel);
    // Nothing of the file before may be left to delete: its slots mean nothing now.
    EXPECT_EQ(page.listCount, 0);
    EXPECT_FALSE(page.listFilled);
  };
  expectNothingToDo();  // before any file
  Open({.satellites = 3});
  Choose(0);
  Open({.satellites = 0, .transponders = 0, .services = 0});
  expectNothingToDo();
  const ChannelDatabase before = *db;
  // Insert and Delete must then change nothing.
  Key(kKeyInsert);
  Key(kKeyDelete);
  EXPECT_TRUE(*db == before);
}

TEST_F(TransponderPageTest, AfterAnOpenTheSatellitesAreOfferedAndNothingElseCanBeUsed) {
  Open({.satellites = 3, .transponders = 10});
  // Each entry is the satellite's name, its position in degrees to one decimal and its side.
  EXPECT_EQ(page.ComboBox1.items,
            (std::vector<std::string>{"Sat 1  13.0  E", "Sat 2  14.0  W", "Sat 3  15.0  E"}));
  EXPECT_EQ(page.ComboBox1.itemIndex, -1);
  EXPECT_EQ(Enabled(page), std::make_tuple(true, false, false, false));
  EXPECT_EQ(page.StaticText1.caption, kSatelliteCount + ".../...");
  // The whole-table count is shown before any satellite is chosen: 10 in use of 3500 slots.
  EXPECT_EQ(page.StaticText2.caption, kTableCount + "10/3500");
  EXPECT_EQ(GridRow(1), Row(4, ""));

  const ChannelDatabase before = *db;
  Key(kKeyInsert);
  Key(kKeyDelete);
  // Apply with no satellite chosen stores nothing either.
  page.SpeedButton5Click();
  EXPECT_TRUE(*db == before);
}

TEST_F(TransponderPageTest, ChoosingASatelliteListsItsTransponders) {
  Open({.satellites = 3, .transponders = 10});
  Choose(1);  // slots 1, 4 and 7

  EXPECT_EQ(page.chosenSatellite, 1);
  EXPECT_EQ(page.ComboBox1.itemIndex, 1);
  ASSERT_EQ(page.TpGrid.RowCount(), 4);
  EXPECT_EQ(GridRow(0), (Row{"Frequency", "Polarity", "Symbol Rate", "F.E.C"}));
  EXPECT_EQ(GridRow(1), (Row{"10701", "V", "27500", "1/2"}));
  EXPECT_EQ(GridRow(2), (Row{"10704", "H", "27500", "5/6"}));
  EXPECT_EQ(GridRow(3), (Row{"10707", "V", "27500", "Auto"}));
  // The list holds the chosen satellite's transponder slots, with kNoTransponder after the last
  // one.
  EXPECT_EQ(page.listCount, 3);
  EXPECT_EQ(page.SatelliteTransponderList[2], 7);
  EXPECT_EQ(page.SatelliteTransponderList[3], kNoTransponder);
  EXPECT_TRUE(page.listFilled);
  // The first row is made current and loaded into the panel: polarity item 1 for V and FEC item 1
  // for "1/2".
  EXPECT_EQ(page.TpGrid.row, 1);
  // Three listed against the 200 per satellite the editor adds up to.
  EXPECT_EQ(page.StaticText1.caption, kSatelliteCount + "3/200");
  EXPECT_EQ(page.StaticText2.caption, kTableCount + "10/3500");
  EXPECT_EQ(Enabled(page), std::make_tuple(true, true, true, true));
  EXPECT_EQ(Panel(page), std::make_tuple(std::string("10701"), std::string("27500"), 1, 1));
}

TEST_F(TransponderPageTest, ASatelliteWithoutTranspondersShowsOneEmptyRowAndCanOnlyAdd) {
  // Two satellites share one transponder slot, so satellite 1 has none.
  Open({.satellites = 2, .transponders = 1});
  Choose(1);
  ASSERT_EQ(page.TpGrid.RowCount(), 2);
  EXPECT_EQ(GridRow(1), Row(4, ""));
  EXPECT_EQ(page.StaticText1.caption, kSatelliteCount + "0/200");
  // Only the choice and Add are usable: there is no panel to edit and no row to delete.
  EXPECT_EQ(Enabled(page), std::make_tuple(true, false, true, false));
  EXPECT_FALSE(page.listFilled);

  // Nothing to show or delete: the handlers leave everything as it is.
  page.MaskEdit4.text = "12345";
  // Drawing, Cancel, Down and Delete must all leave the typed text and the database alone.
  page.TpGridDrawCell();
  page.SpeedButton4Click();
  Key(kKeyDown);
  Key(kKeyDelete);
  EXPECT_EQ(page.MaskEdit4.text, "12345");
  EXPECT_EQ(db->TransponderCount, 1);
}

struct SatelliteSize {
  int transponders;
  bool canAdd;
};

class TransponderPageSize : public TransponderPageTest,
                            public ::testing::WithParamInterface<SatelliteSize> {};

// A file may give a satellite more than the 200 the editor adds: they are all listed, the count
// says so, and no more can be added.
TEST_P(TransponderPageSize, ListsEveryTransponderAndAddsOnlyBelowTheLimit) {
  const SatelliteSize& c = GetParam();
  // With one satellite, every transponder is its own.
  Open({.satellites = 1, .transponders = c.transponders, .services = 0});
  Choose(0);
  const std::string count = std::to_string(c.transponders);
  ASSERT_EQ(page.TpGrid.RowCount(), c.transponders + 1);
  // The last row shows 10700 + n − 1 MHz, e.g. 10929 for 230.
  EXPECT_EQ(page.TpGrid.Cell(0, c.transponders), std::to_string(10700 + c.transponders - 1));
  EXPECT_EQ(page.StaticText1.caption, kSatelliteCount + count + "/200");
  EXPECT_EQ(page.SpeedButton6.enabled, c.canAdd);
  // Deleting stays possible at any size.
  EXPECT_TRUE(page.SpeedButton7.enabled);

  // At 199 the first Insert makes 200 and disables Add, and at 200 or more it does nothing. The
  // second Insert never adds in any case.
  Key(kKeyInsert);
  EXPECT_EQ(db->TransponderCount, c.transponders + (c.canAdd ? 1 : 0));
  EXPECT_FALSE(page.SpeedButton6.enabled);
  Key(kKeyInsert);
  EXPECT_EQ(db->TransponderCount, c.transponders + (c.canAdd ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(TransponderPage, TransponderPageSize,
                         ::testing::Values(SatelliteSize{199, true}, SatelliteSize{200, false},
                                           SatelliteSize{230, false}),
                         [](const auto& info) {
                           return std::to_string(info.param.transponders) + "Transponders";
                         });

// The stored values, and the grid row, panel texts and FEC item they must show.
struct TransponderShown {
  std::uint32_t frequency;  // kHz
  unsigned polarity;
  std::uint16_t symbolRate;
  unsigned fec;
  Row row;
  std::string frequencyBox;
  std::string symbolRateBox;
  int fecItem;
};

class TransponderPageShows : public TransponderPageTest,
                             public ::testing::WithParamInterface<TransponderShown> {};

TEST_P(TransponderPageShows, TheStoredValuesInGridAndPanel) {
  const TransponderShown& c = GetParam();
  *db = MakeDatabase({.satellites = 1, .transponders = 1, .services = 0});
  TTransponder& t = db->Transponders[0];
  t.SetFrequency(c.frequency);
  t.SetPolarity(c.polarity);
  t.SetSymbolRate(c.symbolRate);
  t.SetFec(c.fec);
  // The transponder is edited before the page is filled, so the fill and the choice read the new
  // values.
  page.FillTransponderPage();
  Choose(0);

  EXPECT_EQ(GridRow(1), c.row);
  EXPECT_EQ(Panel(page), std::make_tuple(c.frequencyBox, c.symbolRateBox,
                                         static_cast<int>(c.polarity), c.fecItem));
}

// The frequency is shown in whole MHz, cut and not rounded (999 kHz shows 0, 3700500 kHz shows
// 3700), and padded to five digits in the box. FEC values 6 and 7 both show as Auto with item 6.
INSTANTIATE_TEST_SUITE_P(
    TransponderPage, TransponderPageShows,
    ::testing::Values(
        TransponderShown{
            11778000, 1, 27500, 3, {"11778", "V", "27500", "3/4"}, "11778", "27500", 3},
        TransponderShown{999, 0, 0, 0, {"0", "H", "0", "None"}, "00000", "00000", 0},
        TransponderShown{3700500, 0, 1, 7, {"3700", "H", "1", "Auto"}, "03700", "00001", 6},
        TransponderShown{
            99999000, 1, 65535, 6, {"99999", "V", "65535", "Auto"}, "99999", "65535", 6}),
    [](const auto& info) {
      return std::string("Frequency") + std::to_string(info.param.frequency) + "Fec" +
             std::to_string(info.param.fec);
    });

TEST_F(TransponderPageTest, TheChoiceIsKeptForAFileWithThatSatelliteAndDroppedOtherwise) {
  Open({.satellites = 3, .transponders = 10});
  Choose(2);
  // Satellite 2 of the new file owns slots 2 and 5, so its rows become 10702 and 10705.
  Open({.satellites = 3, .transponders = 6});
  EXPECT_EQ(page.chosenSatellite, 2);
  EXPECT_EQ(page.ComboBox1.itemIndex, 2);
  EXPECT_EQ(Frequencies(), (std::vector<std::string>{"10702", "10705"}));

  // With two satellites, slot 2 no longer exists, so the choice, the list and the counter are
  // reset.
  Open({.satellites = 2, .transponders = 6});
  EXPECT_EQ(page.chosenSatellite, -1);
  EXPECT_EQ(page.ComboBox1.itemIndex, -1);
  EXPECT_EQ(page.listCount, 0);
  EXPECT_EQ(GridRow(1), Row(4, ""));
  EXPECT_EQ(page.StaticText1.caption, kSatelliteCount + ".../...");
  EXPECT_EQ(Enabled(page), std::make_tuple(true, false, false, false));
}

// --- The panel ---

TEST_F(TransponderPageTest, GridMovesAndCancelDropUnappliedEdits) {
  Open({.satellites = 1, .transponders = 3});
  Choose(0);
  const auto stored = Panel(page);
  // Cancel, a redraw, the wheel, a click (whose handler still sees row 1), Up on the first row and
  // Shift+Down. Each must bring back row 1's stored values.
  const std::vector<std::function<void()>> reloads = {[&] { page.SpeedButton4Click(); },
                                                      [&] { page.TpGridDrawCell(); },
                                                      [&] { page.TpGridMouseWheelDown(); },
                                                      [&] { page.TpGridSelectCell(0, 2); },
                                                      [&] { Key(kKeyUp); },
                                                      [&] { Key(kKeyDown, {.shift = true}); }};
  for (std::size_t i = 0; i < reloads.size(); ++i) {
    EditPanel();
    reloads[i]();
    // i names the action that failed.
    EXPECT_EQ(Panel(page), stored) << i;
  }
}

TEST_F(TransponderPageTest, ApplyWritesThePanelIntoTheCurrentRowsTransponderOnly) {
  Open({.satellites = 1, .transponders = 4});
  Choose(0);
  SelectRange(1, 3);
  // The current row is moved to 2 inside the selection; Apply writes that row's slot (transponder
  // 1) only, and row 1 stays as it was.
  page.TpGrid.row = 2;
  ChannelDatabase expected = *db;
  TTransponder& edited = expected.Transponders[1];
  // The 12345 typed in MHz is stored as 12345000 kHz.
  edited.SetFrequency(12345000);
  edited.SetSymbolRate(65535);
  edited.SetPolarity(1);
  edited.SetFec(3);

  page.MaskEdit4.text = " 12345";  // a leading blank is read past
  page.MaskEdit5.text = "65535";
  page.RadioGroup5.itemIndex = 1;
  page.RadioGroup6.itemIndex = 3;
  page.SpeedButton5Click();

  EXPECT_TRUE(*db == expected);
  EXPECT_EQ(GridRow(2), (Row{"12345", "V", "65535", "3/4"}));
  EXPECT_EQ(GridRow(1), (Row{"10700", "H", "27500", "None"}));
}

struct RefusedApply {
  std::string frequency;
  std::string symbolRate;
  std::string message;
};

TEST_F(TransponderPageTest, ApplyRefusesANumberItCannotReadOrStoreAndStoresNothing) {
  Open({.satellites = 1, .transponders = 2});
  Choose(0);
  const ChannelDatabase before = *db;
  const Row shown = GridRow(1);
  // A blank symbol rate is read as '' with its blanks dropped. 65536 is one past the 16-bit symbol
  // rate, and the frequency is limited to five digits.
  const RefusedApply cases[] = {
      {"", "27500", "'' is not a valid integer value"},
      {"12a45", "27500", "'12a45' is not a valid integer value"},
      {"11778", "  ", "'' is not a valid integer value"},
      {"11778", "65536", "Symbol Rate 65536 is out of range: enter a number from 0 to 65535"},
      {"11778", "99999", "Symbol Rate 99999 is out of range: enter a number from 0 to 65535"},
      {"-1", "27500", "Frequency -1 is out of range: enter a number from 0 to 99999"},
  };
  for (const RefusedApply& c : cases) {
    page.MaskEdit4.text = c.frequency;
    page.MaskEdit5.text = c.symbolRate;
    // A changed polarity shows that a refused Apply writes no field at all, not even the ones that
    // parse.
    page.RadioGroup5.itemIndex = 1;
    try {
      page.SpeedButton5Click();
      // Every case must throw; reaching here means a value was stored.
      ADD_FAILURE() << "stored " << c.frequency << ", " << c.symbolRate;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_TRUE(*db == before) << c.message;
    EXPECT_EQ(GridRow(1), shown);
  }
}

// --- Adding ---

TEST_F(TransponderPageTest, AddMakesABlankTransponderOfTheSatelliteFromTheFreeSlot) {
  Open({.satellites = 2, .transponders = 4});
  Choose(1);
  Select(2);
  // Satellite 1 owns slots 1 and 3. The new transponder goes into slot 4, the first past those in
  // use, whichever row is selected.
  page.SpeedButton6Click();

  // The whole 12-byte record is compared, not just the fields the page shows.
  const std::array<std::uint8_t, 12> expected = {1, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0xFF};
  EXPECT_EQ(db->Transponders[4].Bytes, expected);
  EXPECT_EQ(db->TransponderCount, 5);
  EXPECT_EQ(page.TpGrid.RowCount(), 4);
  // The new row is appended after the satellite's rows and made current, with its blank values in
  // the panel.
  EXPECT_EQ(page.TpGrid.row, 3);
  EXPECT_EQ(GridRow(3), (Row{"0", "H", "0", "None"}));
  EXPECT_EQ(Panel(page), std::make_tuple(std::string("00000"), std::string("00000"), 0, 0));
  EXPECT_EQ(page.StaticText1.caption, kSatelliteCount + "3/200");
  EXPECT_EQ(page.StaticText2.caption, kTableCount + "5/3500");

  // Bits 6 and 7 of the flags come from the slot.
  db->Transponders[5].SetTpFlags(0x4F);
  // Shift+Insert adds as the button does, here into slot 5: 0x4F & 0xC0 keeps 0x40, and the add
  // sets the rest to give 0x70.
  Key(kKeyInsert, {.shift = true});
  EXPECT_EQ(db->Transponders[5].TpFlags(), 0x70);
}

TEST_F(TransponderPageTest, AddToASatelliteWithoutTranspondersMakesItEditable) {
  Open({.satellites = 2, .transponders = 1});
  Choose(1);
  // Add is the only way to give this satellite a row; after it, the panel and Delete become
  // usable.
  page.SpeedButton6Click();
  ASSERT_EQ(page.TpGrid.RowCount(), 2);
  EXPECT_EQ(GridRow(1), (Row{"0", "H", "0", "None"}));
  EXPECT_EQ(Enabled(page), std::make_tuple(true, true, true, true));
  EXPECT_TRUE(page.listFilled);
}

TEST_F(TransponderPageTest, AddDoesNothingWhenTheTableIsFull) {
  *db = MakeDatabase({.satellites = 2, .transponders = 3500, .services = 0});
  // Every slot from 10 on moves to satellite 0. Satellite 1 keeps its five odd slots 1 to 9 while
  // the table holds all 3500.
  for (int t = 10; t < 3500; ++t) db->Transponders[t].SetSatIndex(0);
  page.FillTransponderPage();
  Choose(1);
  EXPECT_EQ(page.listCount, 5);
  // The table is full, so nothing is added and the list keeps its five entries.
  page.SpeedButton6Click();
  EXPECT_EQ(db->TransponderCount, 3500);
  EXPECT_EQ(page.listCount, 5);
}

// --- Deleting ---

struct Deletion {
  // Rows top to bottom are deleted; left lists the frequencies that remain, and current is the row
  // that must be current afterwards.
  int top;
  int bottom;
  std::vector<std::string> left;  // frequencies
  int current;
};

class TransponderPageDeletes : public TransponderPageTest,
                               public ::testing::WithParamInterface<Deletion> {};

TEST_P(TransponderPageDeletes, TheSelectedRowsAndMakesTheRowAfterThemCurrent) {
  const Deletion& c = GetParam();
  Open({.satellites = 1, .transponders = 10, .services = 0});
  Choose(0);
  SelectRange(c.top, c.bottom);
  page.SpeedButton7Click();

  EXPECT_EQ(Frequencies(), c.left);
  EXPECT_EQ(page.TpGrid.row, c.current);
  EXPECT_EQ(page.TpGrid.selection.top, c.current);
  // Rows count from 1, so the current row's frequency is entry current − 1 of left.
  EXPECT_EQ(page.MaskEdit4.text, c.left[static_cast<std::size_t>(c.current - 1)]);
  EXPECT_EQ(page.StaticText1.caption, kSatelliteCount + std::to_string(c.left.size()) + "/200");
}

// E.g. deleting rows 3 to 5 (10702 to 10704) moves 10705 up to row 3. Deleting the last three rows
// makes the new last row, 7, current.
INSTANTIATE_TEST_SUITE_P(
    TransponderPage, TransponderPageDeletes,
    ::testing::Values(
        Deletion{3, 5, {"10700", "10701", "10705", "10706", "10707", "10708", "10709"}, 3},
        Deletion{8, 10, {"10700", "10701", "10702", "10703", "10704", "10705", "10706"}, 7},
        Deletion{2, 8, {"10700", "10708", "10709"}, 2},
        Deletion{5,
                 5,
                 {"10700", "10701", "10702", "10703", "10705", "10706", "10707", "10708", "10709"},
                 5},
        Deletion{10,
                 10,
                 {"10700", "10701", "10702", "10703", "10704", "10705", "10706", "10707", "10708"},
                 9}),
    [](const auto& info) {
      return std::string("Rows") + std::to_string(info.param.top) + "To" +
             std::to_string(info.param.bottom);
    });

TEST_F(TransponderPageTest, DeletingTheOnlyRowLeavesAnEmptyRowAndAddEnabled) {
  Open({.satellites = 2, .transponders = 3, .services = 0});
  Choose(1);
  // Satellite 1 owns only slot 1; Shift+Delete deletes as the button does.
  Key(kKeyDelete, {.shift = true});
  EXPECT_EQ(db->TransponderCount, 2);
  ASSERT_EQ(page.TpGrid.RowCount(), 2);
  EXPECT_EQ(GridRow(1), Row(4, ""));
  // Back to the empty-satellite state: only the choice and Add are enabled.
  EXPECT_EQ(Enabled(page), std::make_tuple(true, false, true, false));
  EXPECT_EQ(Panel(page), kBlankPanel);
}

TEST_F(TransponderPageTest, DeletingATransponderTakesItsServicesAndKeepsTheRestInLine) {
  // Transponder 5 carries services 5, 45 and 85 of 100; group 1 lists services 10, 45 and 90.
  Open({.satellites = 1, .transponders = 40, .services = 100});
  ClearFavGroup(*db, 1);
  for (int service : {10, 45, 90}) AddToFavGroup(*db, service, 1);
  const ChannelDatabase before = *db;
  Choose(0);
  // Row 6 shows slot 5, since on a lone satellite row r shows slot r − 1.
  Select(6);
  page.SpeedButton7Click();

  ASSERT_EQ(db->ServiceCount, 97);
  EXPECT_EQ(db->TransponderCount, 39);
  int slot = 0;
  for (int old = 0; old < 100; ++old) {
    // The services of slot 5 are skipped. The rest must keep their order, with Index renumbered
    // and TpIndex following the moved transponders.
    if (old % 40 == 5) continue;
    const TService& s = db->Services[slot];
    ASSERT_EQ(s.Name(), before.Services[old].Name()) << slot;
    EXPECT_EQ(s.Index(), slot);
    EXPECT_EQ(db->Transponders[s.TpIndex()].Frequency(),
              before.Transponders[before.Services[old].TpIndex()].Frequency());
    ++slot;
  }
  EXPECT_TRUE(db->Services[97] == FreeServiceSlot());
  // Reconciled at once: a save now writes the groups the receiver expects.
  EXPECT_EQ(db->Config.FavGroups[1].Count(), 2);
  EXPECT_EQ(db->Config.FavGroups[1].Entry(0), 9);
  EXPECT_EQ(db->Config.FavGroups[1].Entry(1), 87);
}

TEST_F(TransponderPageTest, CtrlASelectsEveryRowAndDeleteThenTakesTheWholeSatellite) {
  Open({.satellites = 3, .transponders = 30, .services = 100});
  // Satellite 1 owns the ten slots 1, 4, ..., 28.
  Choose(1);
  Key(kKeyA, {.ctrl = true});
  EXPECT_EQ(page.TpGrid.selection.top, 1);
  EXPECT_EQ(page.TpGrid.selection.bottom, 10);
  EXPECT_EQ(page.TpGrid.row, 10);

  Key(kKeyDelete);
  // With service s on slot s mod 30, 30 services below 90 go, plus 91, 94 and 97, leaving 67 of
  // 100.
  EXPECT_EQ(db->TransponderCount, 20);
  EXPECT_EQ(db->ServiceCount, 67);  // the services of transponders 1, 4, ..., 28 are gone
  for (int s = 0; s < db->ServiceCount; ++s) {
    ASSERT_NE(db->Transponders[db->Services[s].TpIndex()].SatIndex(), 1) << s;
  }
  EXPECT_EQ(GridRow(1), Row(4, ""));
  // Satellite 2 still lists all ten of its transponders after the slots behind them moved.
  Choose(2);
  EXPECT_EQ(page.listCount, 10);
}

TEST_F(TransponderPageTest, WithCtrlHeldNoOtherKeyDoesAnything) {
  Open({.satellites = 1, .transponders = 5});
  Choose(0);
  Select(3);
  EditPanel();
  const ChannelDatabase before = *db;
  const auto panel = Panel(page);
  // Ctrl with Numpad 1, Delete, Insert, Up, Down or the key after A. Only Ctrl+A acts, as the test
  // above shows.
  for (const int key : {kKeyNumpad0 + 1, kKeyDelete, kKeyInsert, kKeyUp, kKeyDown, kKeyA + 1}) {
    Key(key, {.ctrl = true});
    EXPECT_TRUE(*db == before) << key;
    EXPECT_EQ(Panel(page), panel) << key;
    // The selection stays on row 3.
    EXPECT_EQ(page.TpGrid.selection.top, 3) << key;
    EXPECT_EQ(page.TpGrid.selection.bottom, 3) << key;
  }
}

}  // namespace
