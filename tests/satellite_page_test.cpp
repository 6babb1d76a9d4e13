/*
 * Checks the satellite page against the satellites of a built database: the grid lists the first
 * satelliteCount slots, and the panel shows the selected slot. SpeedButton1 writes the panel back
 * into that slot, SpeedButton2 shows the stored record again, and SpeedButton3 or Insert copies
 * the selected satellite into the next slot. The fixture keeps one ChannelDatabase that the page
 * is built on, so replacing its contents and calling FillSatelliteList stands for opening a file.
 * Select repeats a click's order of handlers, because the panel must be read from the old row
 * before the grid moves. Parameterised cases trace stored values to their shown texts, and typed
 * texts to stored values or errors.
 */
#include "satellites/satellite_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "record_texts/satellite_texts.h"
#include "support/case_names.h"
#include "support/channel_file_builder.h"
#include "ui/integer_text.h"

namespace {

// The port captions the panel offers: DiSEqC type 1 gets the two-port list, and every other type
// gets the four-port list, as the type-choice test checks.
const std::vector<std::string> kFourPorts{"Port A", "Port B", "Port C", "Port D"};
const std::vector<std::string> kTwoPorts{"Port A", "Port B"};

// Everything the panel shows, as one value that compares and prints.
auto Panel(const SatellitePage& p) {
  // Takes the texts, enabled states, choices and port list of the panel as one tuple, so a whole
  // panel can be compared with one earlier or with a fresh page's.
  return std::make_tuple(p.Edit1.text, p.MaskEdit1.text, p.RadioGroup1.itemIndex,
                         p.RadioGroup2.itemIndex, p.MaskEdit2.text, p.MaskEdit2.enabled,
                         p.MaskEdit3.text, p.MaskEdit3.enabled, p.RadioGroup3.itemIndex,
                         p.RadioGroup4.items, p.RadioGroup4.enabled, p.RadioGroup4.itemIndex);
}

// Changes every field of the panel away from what the built satellites hold, as a user would.
void EditEverything(SatellitePage& p) {
  // "77,7" is read as 777 tenths, and flipping RadioGroup1 between 0 and 1 changes the orientation
  // whatever it was.
  p.Edit1.text = "Edited";
  p.MaskEdit1.text = "77,7";
  p.RadioGroup1.itemIndex = 1 - p.RadioGroup1.itemIndex;
  // The click handlers run after setting the choices, as a user's click would: choosing kLnbUser
  // enables the frequency boxes, and type item 1 rebuilds the port list to two ports, so port item
  // 1 stays within it.
  p.RadioGroup2.itemIndex = kLnbUser;
  p.RadioGroup2Click();
  p.MaskEdit2.text = "01000";
  p.MaskEdit3.text = "02000";
  p.RadioGroup3.itemIndex = 1;
  p.RadioGroup3Click();
  p.RadioGroup4.itemIndex = 1;
}

class SatellitePageTest : public ::testing::Test {
 protected:
  // What opening a file does to the page: the database is overwritten, then the page is shown.
  void Open(int satellites) {
    *db = MakeDatabase({.satellites = satellites});
    // FillSatelliteList is what rereads the database; changing *db alone does not update the grid
    // or the panel.
    page.FillSatelliteList();
  }
  // A click on a row: the selection handler runs on the old row, the grid moves, then repaints.
  void Select(int row) {
    // The selection handler runs while the grid is still on the old row, so the panel's edits are
    // dealt with before the row changes.
    page.SatGridSelectCell(0, row);
    page.SatGrid.SelectRow(row);
    page.SatGridDrawCell();
  }
  // Returns a reference into the database the page works on, so changes made through it are what
  // the page reads on its next fill or apply.
  TSatellite& Slot(int i) { return db->Config.Satellites[static_cast<std::size_t>(i)]; }

  // db must be declared before page, because page is built on *db; Open and the tests overwrite
  // *db in place so that the same page sees each new file.
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  SatellitePage page{*db};
};

// --- The list and the panel ---

TEST_F(SatellitePageTest, ListsEverySatelliteInUseWithIndexNameAndPosition) {
  // Header texts are written by their own call; FillSatelliteList alone is not relied on to write
  // row 0.
  page.WriteHeaderTexts();
  Open(3);

  // One header row plus one row per satellite: 1 + 3 = 4.
  ASSERT_EQ(page.SatGrid.RowCount(), 4);
  const std::vector<std::vector<std::string>> expected{{"Index", "Sat Name", "Position"},
                                                       {"1", "Sat 1", "13.0  E"},
                                                       {"2", "Sat 2", "14.0  W"},
                                                       {"3", "Sat 3", "15.0  E"}};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col)
      EXPECT_EQ(page.SatGrid.Cell(col, row), expected[row][col]) << col << "," << row;
  EXPECT_EQ(page.satelliteCount, 3);
  EXPECT_TRUE(page.GroupBox1.enabled);
  EXPECT_TRUE(page.SpeedButton3.enabled);
  EXPECT_EQ(page.Edit1.text, "Sat 1");
  // The panel edits a copy of the selected slot, so editCopy must equal slot 0 after the fill
  // until something is applied.
  EXPECT_EQ(page.editCopy, Slot(0));
}

TEST_F(SatellitePageTest, KeepsTheCurrentRowWithinTheRowsOfANewFile) {
  Open(3);
  Select(3);
  // Row 3 does not exist in a two-satellite file, so the current row is pulled back to the last
  // row, 2, and the panel follows it.
  Open(2);
  EXPECT_EQ(page.SatGrid.row, 2);
  EXPECT_EQ(page.Edit1.text, "Sat 2");
}

TEST_F(SatellitePageTest, CountsSlotsBehindAGapButListsTheFirstSlots) {
  *db = MakeDatabase({.satellites = 6});
  Slot(2).SetInUse(false);
  Slot(2).SetName("Out of use");
  page.FillSatelliteList();

  // Slot 2 is out of use, so only five of the six slots are counted. The grid then lists slots 0
  // to 4 as rows 1 to 5, including the out-of-use slot 2 as row 3, while slot 5 is not shown.
  EXPECT_EQ(page.satelliteCount, 5);
  ASSERT_EQ(page.SatGrid.RowCount(), 6);
  EXPECT_EQ(page.SatGrid.Cell(1, 3), "Out of use");
  EXPECT_EQ(page.SatGrid.Cell(1, 5), "Sat 5");
}

TEST_F(SatellitePageTest, AFileWithoutSatellitesShowsOneEmptyRowAndADisabledPanel) {
  const auto expectEmptyPage = [&] {
    // With no satellites, the grid still keeps a header row and one blank row. The panel is
    // disabled, but Add stays enabled so the table can be started.
    ASSERT_EQ(page.SatGrid.RowCount(), 2);
    for (int col = 0; col < 3; ++col) EXPECT_EQ(page.SatGrid.Cell(col, 1), "");
    EXPECT_FALSE(page.GroupBox1.enabled);
    EXPECT_TRUE(page.SpeedButton3.enabled);
  };
  Open(0);
  expectEmptyPage();
  const auto emptyPanel = Panel(page);
  // The emptied panel must match a freshly constructed page's panel, both at first and after a
  // file with satellites was shown before; nothing from the earlier file may linger.
  EXPECT_EQ(emptyPanel, Panel(SatellitePage(*db)));
  Open(3);
  Open(0);
  expectEmptyPage();
  EXPECT_EQ(Panel(page), emptyPanel);

  // The first satellite added to an empty table can be edited at once.
  page.SpeedButton3Click();
  // Adding to an empty table reuses the blank row as row 1, for slot 0, and enables the panel.
  EXPECT_EQ(page.SatGrid.RowCount(), 2);
  EXPECT_EQ(page.SatGrid.Cell(0, 1), "1");
  EXPECT_TRUE(page.GroupBox1.enabled);
  EXPECT_TRUE(Slot(0).InUse());
}

TEST_F(SatellitePageTest, AFullTableDisablesAddUntilAFileWithFewerSatellites) {
  // Eighty slots fill the table, which takes 81 grid rows with the header, and Add is disabled
  // until a file with fewer satellites is opened.
  Open(80);
  EXPECT_EQ(page.SatGrid.RowCount(), 81);
  EXPECT_EQ(page.SatGrid.Cell(0, 80), "80");
  EXPECT_FALSE(page.SpeedButton3.enabled);
  Open(5);
  EXPECT_TRUE(page.SpeedButton3.enabled);
}

struct PositionShown {
  // The stored position is in tenths of a degree, so 192 is shown as "19.2" in the grid and as
  // "19,2" in the masked panel box.
  std::uint16_t position;
  unsigned orientation;
  const char* gridText;
  const char* panelText;
  // 0 stands for West and 1 for East; -1 means no choice, which a page shows for an orientation it
  // does not know if it has shown nothing before.
  int orientationItem;  // on a page that has shown nothing before
};

class SatellitePositionShown : public SatellitePageTest,
                               public ::testing::WithParamInterface<PositionShown> {};

TEST_P(SatellitePositionShown, InGridAndPanelAndReadsBackUnchanged) {
  const PositionShown& c = GetParam();
  *db = MakeDatabase({.satellites = 1});
  Slot(0).SetPosition(c.position);
  Slot(0).SetOrientation(c.orientation);
  page.FillSatelliteList();

  EXPECT_EQ(page.SatGrid.Cell(2, 1), c.gridText);
  EXPECT_EQ(page.MaskEdit1.text, c.panelText);
  EXPECT_EQ(page.RadioGroup1.itemIndex, c.orientationItem);

  // An edit of something else stores the position whole, as it was.
  TSatellite expected = Slot(0);
  expected.SetName("Renamed");
  page.Edit1.text = "Renamed";
  page.SpeedButton1Click();
  EXPECT_EQ(Slot(0), expected);
}

// The grid text is the position with one decimal, two spaces and the letter. An unknown
// orientation leaves the letter out: 192 with orientation 3 gives "19.2  " and item -1.
INSTANTIATE_TEST_SUITE_P(
    SatellitePage, SatellitePositionShown,
    ::testing::Values(PositionShown{0, kOrientationWest, "0.0  W", "00,0", 0},
                      PositionShown{5, kOrientationEast, "0.5  E", "00,5", 1},
                      PositionShown{192, kOrientationEast, "19.2  E", "19,2", 1},
                      PositionShown{1800, kOrientationEast, "180.0  E", "180,0", 1},
                      PositionShown{65535, kOrientationWest, "6553.5  W", "6553,5", 0},
                      PositionShown{192, 0, "19.2  ", "19,2", -1},
                      PositionShown{192, 3, "19.2  ", "19,2", -1}),
    [](const auto& info) {
      return std::string("Position") + std::to_string(info.param.position) + "Orientation" +
             std::to_string(info.param.orientation);
    });

// Slot 2 has orientation 0, which is unknown. Row 2, slot 1, shows West (item 0), and row 3 keeps
// that choice because it has none of its own. Applying then stores West into slot 2.
TEST_F(SatellitePageTest, AnUnknownOrientationKeepsTheChoiceShownBeforeAndApplyWritesIt) {
  *db = MakeDatabase({.satellites = 3});
  Slot(2).SetOrientation(0);
  page.FillSatelliteList();
  Select(2);  // West
  Select(3);
  EXPECT_EQ(page.RadioGroup1.itemIndex, 0);
  page.SpeedButton1Click();
  EXPECT_EQ(Slot(2).Orientation(), kOrientationWest);
}

struct LnbShown {
  unsigned type;
  std::uint16_t low;
  std::uint16_t high;
  int item;
  const char* lowText;
  const char* highText;
  bool editable;
  // The pair the page holds for the type, offered when User is chosen next. For Normal this is the
  // type's own 5150/5750, not the stored pair.
  std::uint16_t heldLow;
  std::uint16_t heldHigh;
};

class SatelliteLnbShown : public SatellitePageTest,
                          public ::testing::WithParamInterface<LnbShown> {};

TEST_P(SatelliteLnbShown, ShowsTheStoredPairAndHoldsThePairOfTheType) {
  const LnbShown& c = GetParam();
  *db = MakeDatabase({.satellites = 1});
  Slot(0).SetLnbType(c.type);
  Slot(0).SetLnbLowFreq(c.low);
  Slot(0).SetLnbHighFreq(c.high);
  page.FillSatelliteList();

  EXPECT_EQ(page.RadioGroup2.itemIndex, c.item);
  EXPECT_EQ(page.MaskEdit2.text, c.lowText);
  EXPECT_EQ(page.MaskEdit3.text, c.highText);
  EXPECT_EQ(page.MaskEdit2.enabled, c.editable);
  EXPECT_EQ(page.MaskEdit3.enabled, c.editable);
  EXPECT_EQ(page.heldLnbLow, c.heldLow);
  EXPECT_EQ(page.heldLnbHigh, c.heldHigh);
}

// Every type shows its stored pair, zero-padded to five digits, but only User and the unknown type
// 3 show as item 2 with editable boxes. Normal stored as 1234/5678 is still shown as
// "01234"/"05678".
INSTANTIATE_TEST_SUITE_P(
    SatellitePage, SatelliteLnbShown,
    ::testing::Values(LnbShown{kLnbUniversal, 9750, 10600, 0, "09750", "10600", false, 9750, 10600},
                      LnbShown{kLnbNormal, 1234, 5678, 1, "01234", "05678", false, 5150, 5750},
                      LnbShown{kLnbUser, 9000, 10000, 2, "09000", "10000", true, 9000, 10000},
                      LnbShown{3, 9100, 10100, 2, "09100", "10100", true, 9100, 10100}),
    [](const auto& info) { return std::string("LnbType") + std::to_string(info.param.type); });

struct DiseqcShown {
  unsigned type;
  unsigned port;
  int item;
  std::vector<std::string> ports;
  bool portsEnabled;
  int portItem;
};

class SatelliteDiseqcShown : public SatellitePageTest,
                             public ::testing::WithParamInterface<DiseqcShown> {};

// Each satellite is shown after a ToneBurst one, so the port list must be rebuilt, not kept.
TEST_P(SatelliteDiseqcShown, SelectsTypeAndRebuildsThePortList) {
  const DiseqcShown& c = GetParam();
  *db = MakeDatabase({.satellites = 2});
  Slot(0).SetDiseqcType(1);
  Slot(0).SetDiseqcPort(1);
  Slot(1).SetDiseqcType(c.type);
  Slot(1).SetDiseqcPort(c.port);
  page.FillSatelliteList();
  Select(2);

  EXPECT_EQ(page.RadioGroup3.itemIndex, c.item);
  EXPECT_EQ(page.RadioGroup4.items, c.ports);
  EXPECT_EQ(page.RadioGroup4.enabled, c.portsEnabled);
  EXPECT_EQ(page.RadioGroup4.itemIndex, c.portItem);
}

// Types 1 to 3 enable the ports and show the stored port. Types 0 and 4 show four ports disabled
// at port item 0. Type 9 shows as item 5, also disabled at port item 0.
INSTANTIATE_TEST_SUITE_P(SatellitePage, SatelliteDiseqcShown,
                         ::testing::Values(DiseqcShown{0, 2, 0, kFourPorts, false, 0},
                                           DiseqcShown{1, 3, 1, kTwoPorts, true, 1},
                                           DiseqcShown{2, 3, 2, kFourPorts, true, 3},
                                           DiseqcShown{3, 2, 3, kFourPorts, true, 2},
                                           DiseqcShown{4, 3, 4, kFourPorts, false, 0},
                                           DiseqcShown{9, 2, 5, kFourPorts, false, 0}),
                         [](const auto& info) {
                           return std::string("DiseqcType") + std::to_string(info.param.type) +
                                  "Port" + std::to_string(info.param.port);
                         });

// --- Choices that reshape the panel ---

TEST_F(SatellitePageTest, ChoosingADiseqcTypeRebuildsThePortsWithPortASelected) {
  Open(1);
  const TConfigBlock before = db->Config;
  for (int type = 0; type <= 5; ++type) {
    SCOPED_TRACE(type);
    // Port item 1 is chosen before each type click to check that the click resets it to port A.
    page.RadioGroup4.itemIndex = 1;
    page.RadioGroup3.itemIndex = type;
    page.RadioGroup3Click();
    EXPECT_EQ(page.RadioGroup4.items, type == 1 ? kTwoPorts : kFourPorts);
    EXPECT_EQ(page.RadioGroup4.enabled, type >= 1 && type <= 3);
    EXPECT_EQ(page.RadioGroup4.itemIndex, 0);
  }
  page.RadioGroup4.itemIndex = 1;
  // Item -1, no type chosen, leaves the port list and its choice alone.
  page.RadioGroup3.itemIndex = -1;
  page.RadioGroup3Click();
  EXPECT_EQ(page.RadioGroup4.itemIndex, 1);
  // Choosing types only reshapes the panel; nothing reaches the database until Apply.
  EXPECT_TRUE(db->Config == before);
}

TEST_F(SatellitePageTest, SwitchingToUserOffersThePairHeldLast) {
  Open(1);  // Universal
  const TConfigBlock before = db->Config;
  const auto choose = [&](int item) {
    page.RadioGroup2.itemIndex = item;
    page.RadioGroup2Click();
    return std::make_tuple(page.MaskEdit2.text, page.MaskEdit3.text, page.MaskEdit2.enabled,
                           page.MaskEdit3.enabled);
  };
  // Slot 0 is Universal, so User first offers 09750/10600. After Normal, User offers Normal's
  // 05150/05750, the pair held last, rather than the stored one.
  EXPECT_EQ(choose(kLnbUser), std::make_tuple("09750", "10600", true, true));
  EXPECT_EQ(choose(kLnbNormal), std::make_tuple("05150", "05750", false, false));
  EXPECT_EQ(choose(kLnbUser), std::make_tuple("05150", "05750", true, true));
  EXPECT_TRUE(db->Config == before);
}

// --- Apply Changes ---

struct PositionTyped {
  const char* text;
  std::optional<std::uint16_t> stored;  // nothing: the text is refused
  bool outOfRange = false;              // refused as a number past 180 degrees
};

class SatellitePositionTyped : public SatellitePageTest,
                               public ::testing::WithParamInterface<PositionTyped> {};

TEST_P(SatellitePositionTyped, IsStoredAsTenthsOrRefusedBeforeAnythingIsStored) {
  const PositionTyped& c = GetParam();
  SCOPED_TRACE(c.text);
  Open(1);
  const TConfigBlock before = db->Config;
  page.Edit1.text = "Renamed";
  page.MaskEdit1.text = c.text;

  // A stored value must also redraw the grid's position text from the slot. A refused text must
  // leave the whole config unchanged, including the new name that was typed with it.
  if (c.stored) {
    page.SpeedButton1Click();
    EXPECT_EQ(Slot(0).Position(), *c.stored);
    EXPECT_EQ(page.SatGrid.Cell(2, 1), PositionText(Slot(0)));
  } else {
    if (c.outOfRange) {
      EXPECT_THROW(page.SpeedButton1Click(), RangeError);
    } else {
      EXPECT_THROW(page.SpeedButton1Click(), ConversionError);
    }
    EXPECT_TRUE(db->Config == before);
    EXPECT_EQ(page.SatGrid.Cell(1, 1), "Sat 1");
  }
}

// Spaces around the text are allowed, and "19" and "19," both give 190. More than one decimal, an
// inner space, a dot, a sign or a missing integer part is refused. "180,1" (1801) is past 1800 and
// is a range error. "6553,6", one tenth past what 16 bits hold, is refused as a conversion error,
// not a range error.
INSTANTIATE_TEST_SUITE_P(
    SatellitePage, SatellitePositionTyped,
    ::testing::Values(
        PositionTyped{"19,2", 192}, PositionTyped{" 5,0", 50}, PositionTyped{"00,0", 0},
        PositionTyped{"180,0", 1800}, PositionTyped{"180,1", std::nullopt, true},
        PositionTyped{"999,9", std::nullopt, true}, PositionTyped{"4519,2", std::nullopt, true},
        PositionTyped{"19,", 190}, PositionTyped{"19", 190}, PositionTyped{" 19,2 ", 192},
        PositionTyped{"6553,5", std::nullopt, true}, PositionTyped{"", std::nullopt},
        PositionTyped{"   ", std::nullopt}, PositionTyped{"abc", std::nullopt},
        PositionTyped{"19,2,1", std::nullopt}, PositionTyped{"1 9,2", std::nullopt},
        PositionTyped{"19, 2", std::nullopt}, PositionTyped{"19,25", std::nullopt},
        PositionTyped{"19.2", std::nullopt}, PositionTyped{"-5,0", std::nullopt},
        PositionTyped{"+5,0", std::nullopt}, PositionTyped{",5", std::nullopt},
        PositionTyped{"6553,6", std::nullopt}, PositionTyped{"99999999999,0", std::nullopt}),
    [](const auto& info) { return std::string("Typed") + Spelled(info.param.text); });

TEST_F(SatellitePageTest, ARefusedPositionNamesTheTextAsRead) {
  Open(1);
  page.MaskEdit1.text = " 1 9,2 ";
  try {
    page.SpeedButton1Click();
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    // The message quotes the text with its outer spaces removed and its inner space kept.
    EXPECT_STREQ(e.what(), "'1 9,2' is not a valid floating point value");
  }
}

struct UserLnbTyped {
  const char* low;
  const char* high;
  unsigned storedType;
  std::uint16_t storedLow;
  std::uint16_t storedHigh;
};

class SatelliteUserLnbTyped : public SatellitePageTest,
                              public ::testing::WithParamInterface<UserLnbTyped> {};

// After Apply, the panel shows what was stored. A refused User pair falls back to Universal with
// 09750/10600 in disabled boxes and no error raised.
TEST_P(SatelliteUserLnbTyped, IsStoredWithinTheLimitsAndSilentlyUniversalOtherwise) {
  const UserLnbTyped& c = GetParam();
  SCOPED_TRACE(std::string(c.low) + " / " + c.high);
  Open(1);
  page.RadioGroup2.itemIndex = kLnbUser;
  page.RadioGroup2Click();
  page.MaskEdit2.text = c.low;
  page.MaskEdit3.text = c.high;
  page.SpeedButton1Click();

  EXPECT_EQ(Slot(0).LnbType(), c.storedType);
  EXPECT_EQ(Slot(0).LnbLowFreq(), c.storedLow);
  EXPECT_EQ(Slot(0).LnbHighFreq(), c.storedHigh);
  const bool user = c.storedType == kLnbUser;
  EXPECT_EQ(page.RadioGroup2.itemIndex, user ? 2 : 0);
  EXPECT_EQ(page.MaskEdit2.enabled, user);
  EXPECT_EQ(page.MaskEdit3.enabled, user);
  if (!user) {
    EXPECT_EQ(page.MaskEdit2.text, "09750");
    EXPECT_EQ(page.MaskEdit3.text, "10600");
  }
}

// A pair is kept only when low is below high and high is at most 10750. So 10749/10750 is kept,
// while 10750/10750, a reversed pair and 10751 all fall back. 76136 does not wrap to 10600, and
// "-1" also falls back.
INSTANTIATE_TEST_SUITE_P(
    SatellitePage, SatelliteUserLnbTyped,
    ::testing::Values(UserLnbTyped{"09750", "10600", kLnbUser, 9750, 10600},
                      UserLnbTyped{" 10749", "10750 ", kLnbUser, 10749, 10750},
                      UserLnbTyped{"00000", "00001", kLnbUser, 0, 1},
                      UserLnbTyped{"10750", "10750", kLnbUniversal, 9750, 10600},
                      UserLnbTyped{"10600", "09750", kLnbUniversal, 9750, 10600},
                      UserLnbTyped{"09750", "10751", kLnbUniversal, 9750, 10600},
                      UserLnbTyped{"10751", "10752", kLnbUniversal, 9750, 10600},
                      // 76136 is 65536 + 10600
                      UserLnbTyped{"09750", "76136", kLnbUniversal, 9750, 10600},
                      UserLnbTyped{"-1", "10600", kLnbUniversal, 9750, 10600}),
    [](const auto& info) {
      return std::string("Low") + Spelled(info.param.low) + "High" + Spelled(info.param.high);
    });

TEST_F(SatellitePageTest, AUserFrequencyThatIsNotANumberStopsApplyAndStoresNothing) {
  // Each text that is not a whole number stops Apply with a message naming it trimmed, as for "
  // 12a ". An empty box is quoted as ''.
  const std::vector<std::tuple<const char*, const char*, const char*>> cases{
      {"abc", "10600", "'abc' is not a valid integer value"},
      {"09750", " 12a ", "'12a' is not a valid integer value"},
      {"", "10600", "'' is not a valid integer value"}};
  Open(1);
  const TConfigBlock before = db->Config;
  for (const auto& [low, high, message] : cases) {
    SCOPED_TRACE(message);
    page.Edit1.text = "Renamed";
    page.RadioGroup2.itemIndex = kLnbUser;
    page.MaskEdit2.text = low;
    page.MaskEdit3.text = high;
    try {
      page.SpeedButton1Click();
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
      EXPECT_STREQ(e.what(), message);
    }
    // Nothing is stored, not even the name typed before the failing box was read.
    EXPECT_TRUE(db->Config == before);
  }
}

TEST_F(SatellitePageTest, UniversalAndNormalStoreTheirPairWhateverTheBoxesShow) {
  *db = MakeDatabase({.satellites = 1});
  Slot(0).SetLnbType(kLnbUser);
  Slot(0).SetLnbLowFreq(9000);
  Slot(0).SetLnbHighFreq(10000);
  page.FillSatelliteList();
  // Universal and Normal store their own fixed pairs without reading the boxes, so "abc" and "xyz"
  // raise no error.
  const std::vector<std::tuple<int, std::uint16_t, std::uint16_t>> cases{
      {kLnbUniversal, 9750, 10600}, {kLnbNormal, 5150, 5750}};
  for (const auto& [item, low, high] : cases) {
    SCOPED_TRACE(item);
    page.RadioGroup2.itemIndex = item;
    page.MaskEdit2.text = "abc";
    page.MaskEdit3.text = "xyz";
    page.SpeedButton1Click();
    EXPECT_EQ(Slot(0).LnbType(), static_cast<unsigned>(item));
    EXPECT_EQ(Slot(0).LnbLowFreq(), low);
    EXPECT_EQ(Slot(0).LnbHighFreq(), high);
  }
}

struct DiseqcChosen {
  int typeItem;
  int portItem;
  unsigned storedType;
  unsigned storedPort;
};

class SatelliteDiseqcChosen : public SatellitePageTest,
                              public ::testing::WithParamInterface<DiseqcChosen> {};

TEST_P(SatelliteDiseqcChosen, StoresThePortOnlyForTypesThatAddressOne) {
  const DiseqcChosen& c = GetParam();
  *db = MakeDatabase({.satellites = 1});
  // Starts from type 2 with port 3 stored, so a kept port and a zeroed port can be told apart.
  Slot(0).SetDiseqcType(2);  // Switch 1.0, Port D
  Slot(0).SetDiseqcPort(3);
  page.FillSatelliteList();
  page.RadioGroup3.itemIndex = c.typeItem;
  page.RadioGroup3Click();
  page.RadioGroup4.itemIndex = c.portItem;
  page.SpeedButton1Click();

  EXPECT_EQ(Slot(0).DiseqcType(), c.storedType);
  EXPECT_EQ(Slot(0).DiseqcPort(), c.storedPort);
}

// Types 1 to 3 store the chosen port. Types 0, 4 and 5 store port 0. Item -1 keeps the stored type
// 2 and port 3 and ignores port item 1.
INSTANTIATE_TEST_SUITE_P(SatellitePage, SatelliteDiseqcChosen,
                         ::testing::Values(DiseqcChosen{3, 2, 3, 2}, DiseqcChosen{1, 1, 1, 1},
                                           DiseqcChosen{2, 1, 2, 1}, DiseqcChosen{4, 3, 4, 0},
                                           DiseqcChosen{5, 2, 5, 0}, DiseqcChosen{0, 1, 0, 0},
                                           DiseqcChosen{-1, 1, 2, 3}),
                         [](const auto& info) {
                           return std::string("TypeItem") +
                                  Spelled(std::to_string(info.param.typeItem)) + "PortItem" +
                                  std::to_string(info.param.portItem);
                         });

TEST_F(SatellitePageTest, TheChosenOrientationEndsTheRowsPositionText) {
  // Each row's letter is flipped: row 1, slot 0, goes from East to West, and row 2, slot 1, goes
  // from West to East. The last character of the grid text must follow.
  Open(2);  // slot 0 East, slot 1 West
  const std::vector<std::tuple<int, int, unsigned, char>> cases{{1, 0, kOrientationWest, 'W'},
                                                                {2, 1, kOrientationEast, 'E'}};
  for (const auto& [row, item, stored, letter] : cases) {
    SCOPED_TRACE(row);
    Select(row);
    page.RadioGroup1.itemIndex = item;
    page.SpeedButton1Click();
    EXPECT_EQ(Slot(row - 1).Orientation(), stored);
    EXPECT_EQ(page.SatGrid.Cell(2, row).back(), letter);
  }
}

TEST_F(SatellitePageTest, ApplyWritesThePanelAndKeepsEveryByteItDoesNotShow) {
  *db = MakeDatabase({.satellites = 3});
  // Marks bytes 26 to 34 and 37 to 39 of slot 0 with values that no panel field writes, so any
  // change to them shows.
  for (std::size_t i = 26; i < 35; ++i) Slot(0).Bytes[i] = static_cast<std::uint8_t>(0x40 + i);
  for (std::size_t i = 37; i < 40; ++i) Slot(0).Bytes[i] = static_cast<std::uint8_t>(0x80 + i);
  Slot(0).Bytes[35] |= 0xF2;  // kept LNB flag bits 1 and 4-7, beside InUse
  const TConfigBlock before = db->Config;
  page.FillSatelliteList();
  EditEverything(page);
  page.SpeedButton1Click();

  const TSatellite& s = Slot(0);
  EXPECT_EQ(s.Name(), "Edited");
  EXPECT_EQ(s.Position(), 777);
  EXPECT_EQ(s.Orientation(), kOrientationWest);
  EXPECT_EQ(s.LnbType(), kLnbUser);
  EXPECT_EQ(s.LnbLowFreq(), 1000);
  EXPECT_EQ(s.LnbHighFreq(), 2000);
  EXPECT_EQ(s.DiseqcType(), 1u);
  EXPECT_EQ(s.DiseqcPort(), 1u);
  EXPECT_EQ(page.SatGrid.Cell(1, 1), "Edited");
  EXPECT_EQ(page.SatGrid.Cell(2, 1), "77.7  W");

  const TSatellite& old = before.Satellites[0];
  for (std::size_t i = 26; i < 35; ++i) EXPECT_EQ(s.Bytes[i], old.Bytes[i]) << i;
  for (std::size_t i = 37; i < 40; ++i) EXPECT_EQ(s.Bytes[i], old.Bytes[i]) << i;
  // Only bits 2 and 3 of byte 35 may differ after Apply; the other bits must be kept.
  EXPECT_EQ(s.Bytes[35] & ~0x0C, old.Bytes[35] & ~0x0C);
  // Apply must leave every other satellite and the rest of the config block as they were.
  TConfigBlock othersUnchanged = before;
  othersUnchanged.Satellites[0] = s;
  EXPECT_EQ(db->Config, othersUnchanged);
}

TEST_F(SatellitePageTest, ALongNameIsCutToNineteenCharactersInsideItsField) {
  Open(1);
  const TSatellite before = Slot(0);
  // Only 19 characters are stored. Byte 19 becomes zero, and the bytes from 20 on, which belong to
  // other fields, are left as they were.
  page.Edit1.text = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
  page.SpeedButton1Click();

  EXPECT_EQ(Slot(0).Name(), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(Slot(0).Bytes[19], 0);
  for (std::size_t i = 20; i < TSatellite::kSize; ++i)
    EXPECT_EQ(Slot(0).Bytes[i], before.Bytes[i]) << i;
  EXPECT_EQ(page.SatGrid.Cell(1, 1), "ABCDEFGHIJKLMNOPQRS");
}

// --- Dropping unapplied edits ---

TEST_F(SatellitePageTest, CancelShowsTheStoredRecordAgain) {
  Open(3);
  Select(2);
  const auto shown = Panel(page);
  const TConfigBlock before = db->Config;
  EditEverything(page);
  // SpeedButton2 brings back the panel shown for row 2 without writing anything.
  page.SpeedButton2Click();
  EXPECT_EQ(Panel(page), shown);
  EXPECT_TRUE(db->Config == before);
}

TEST_F(SatellitePageTest, EveryGridEventDropsUnappliedEdits) {
  // Wheel, arrow keys, repaint and selecting a cell each bring back the stored record. Selecting a
  // cell must also allow the selection.
  const std::vector<std::pair<const char*, std::function<void(SatellitePage&)>>> events{
      {"wheel", [](SatellitePage& p) { p.SatGridMouseWheelDown(); }},
      {"up", [](SatellitePage& p) { p.SatGridKeyDown(kKeyUp); }},
      {"down", [](SatellitePage& p) { p.SatGridKeyDown(kKeyDown); }},
      {"paint", [](SatellitePage& p) { p.SatGridDrawCell(); }},
      {"select", [](SatellitePage& p) { EXPECT_TRUE(p.SatGridSelectCell(1, 3)); }}};
  Open(3);
  Select(2);
  const auto shown = Panel(page);
  const TConfigBlock before = db->Config;
  for (const auto& [name, event] : events) {
    SCOPED_TRACE(name);
    EditEverything(page);
    event(page);
    EXPECT_EQ(Panel(page), shown);
  }
  EditEverything(page);
  // Key code 13 is not one of the handled keys, so the edit stays in the panel.
  page.SatGridKeyDown(13);  // any other key leaves the panel alone
  EXPECT_EQ(page.Edit1.text, "Edited");
  EXPECT_TRUE(db->Config == before);
}

// --- Add satellite ---

TEST_F(SatellitePageTest, AddCopiesTheSatelliteSelectedBeforeIntoTheNextSlot) {
  *db = MakeDatabase({.satellites = 3});
  // Slot 1, shown as row 2, is the model whose fields are copied into slot 3, the next free slot.
  TSatellite& model = Slot(1);
  model.SetName("Astra");
  model.SetPosition(192);
  model.SetOrientation(kOrientationEast);
  model.SetLnbType(kLnbUser);
  model.SetLnbLowFreq(9000);
  model.SetLnbHighFreq(10000);
  model.SetDiseqcType(1);
  model.SetDiseqcPort(1);
  // Marks slot 3's bytes outside the copied fields: Add must keep them and only set InUse and the
  // panel's fields.
  for (std::size_t i = 26; i < 35; ++i) Slot(3).Bytes[i] = static_cast<std::uint8_t>(i);
  Slot(3).Bytes[35] = 0xF2;
  Slot(3).Bytes[39] = 0x77;
  const TSatellite modelBefore = model;
  TSatellite expected = Slot(3);
  expected.SetInUse(true);
  expected.SetName("Astra");
  expected.SetPosition(192);
  expected.SetOrientation(kOrientationEast);
  expected.SetLnbType(kLnbUser);
  expected.SetLnbLowFreq(9000);
  expected.SetLnbHighFreq(10000);
  expected.SetDiseqcType(1);
  expected.SetDiseqcPort(1);
  page.FillSatelliteList();
  Select(2);
  // Add does not apply the panel's edits, so neither the model nor the new slot receives them.
  EditEverything(page);  // lost: neither satellite receives these

  page.SpeedButton3Click();

  EXPECT_EQ(Slot(3), expected);
  EXPECT_EQ(Slot(1), modelBefore);
  EXPECT_EQ(page.satelliteCount, 4);
  ASSERT_EQ(page.SatGrid.RowCount(), 5);
  // The new satellite becomes row 4, selected and shown in the panel, and Add stays enabled
  // because only 4 of 80 slots are used.
  EXPECT_EQ(page.SatGrid.row, 4);
  EXPECT_EQ(page.SatGrid.Cell(0, 4), "4");
  EXPECT_EQ(page.SatGrid.Cell(1, 4), "Astra");
  EXPECT_EQ(page.SatGrid.Cell(2, 4), "19.2  E");
  EXPECT_EQ(page.Edit1.text, "Astra");
  EXPECT_TRUE(page.SpeedButton3.enabled);
}

TEST_F(SatellitePageTest, InsertFillsTheLastSlotThenDoesNothing) {
  Open(79);
  // Insert on the grid adds like SpeedButton3: 79 + 1 fills the table, so Add is disabled.
  page.SatGridKeyDown(kKeyInsert);
  EXPECT_EQ(page.satelliteCount, 80);
  ASSERT_EQ(page.SatGrid.RowCount(), 81);
  EXPECT_EQ(page.SatGrid.row, 80);
  EXPECT_EQ(page.SatGrid.Cell(0, 80), "80");
  EXPECT_TRUE(Slot(79).InUse());
  EXPECT_FALSE(page.SpeedButton3.enabled);

  const TConfigBlock before = db->Config;
  page.SatGridKeyDown(kKeyInsert);
  EXPECT_EQ(page.satelliteCount, 80);
  EXPECT_EQ(page.SatGrid.RowCount(), 81);
  EXPECT_TRUE(db->Config == before);
  // A full table makes AppendSatellite return -1, and changes nothing.
  EXPECT_EQ(page.AppendSatellite(), -1);
}

}  // namespace
