/*
 * Drives the channel page through its event handlers the way a user would, and checks the grid,
 * the filter boxes and the edit panel against a small database built for each test. Each test
 * fills db with services through Add and calls RefreshChannelPage to build the view. It then uses
 * the fixture's helpers, which set a control's index or text and call the matching handler. A
 * ChGridDrawCell often follows, because the panel only loads from the current row on a repaint.
 * The page keeps a reference to *db, so tests edit services in place and read results back from
 * db->Services.
 */
#include "channels/channel_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "database/fav_groups.h"
#include "support/case_names.h"
#include "support/channel_file_builder.h"
#include "support/fake_platform.h"
#include "ui/integer_text.h"

namespace {

// Fields a test may set for one service; anything left out gives a free-to-air TV service from
// provider "Sky" in language "eng" on transponder 0, which SetUp places on "Sat 1".
struct NewService {
  std::string name;
  std::uint16_t tp = 0;
  bool radio = false;
  bool scrambled = false;
  std::string provider = "Sky";
  std::string language = "eng";
  std::vector<std::uint8_t> caSystems = {};
};

class ChannelPageTest : public ::testing::Test {
 protected:
  // Three satellites ("Sat 1" at 13.0 E, "Sat 2" at 14.0 W, "Sat 3" at 15.0 E) and six
  // transponders, transponder t on satellite t % 3; no services yet.
  void SetUp() override { *db = MakeDatabase({.satellites = 3, .transponders = 6, .services = 0}); }

  // Writes a service into the next free slot, db->Services[ServiceCount], and then bumps the
  // count, so list order is the order of the Add calls. The returned reference points into db,
  // which lets a test alter bytes that NewService cannot express.
  TService& Add(const NewService& fields) {
    TService& service = db->Services[db->ServiceCount];
    // Clears the slot first, so only the fields set below carry the test's values.
    service = TService{};
    service.SetIndex(static_cast<std::int16_t>(db->ServiceCount));
    service.SetName(fields.name);
    service.SetProvider(fields.provider);
    service.SetLanguage(fields.language);
    service.SetServiceType(fields.radio ? kServiceRadio : kServiceTv);
    service.SetTpIndex(fields.tp);
    service.SetScrambled(fields.scrambled);
    // Only as many CA slots as the vector holds are written; the others keep the cleared values.
    for (std::size_t i = 0; i < fields.caSystems.size(); ++i) {
      service.SetCaSystem(static_cast<int>(i), fields.caSystems[i]);
    }
    // IDs and PIDs derive from the slot index, so the service at index 1 gets service ID 1001,
    // video PID 101, audio PID 201 and PCR PID 301; tests rely on index 0 showing 1000, 100, 200
    // and 300.
    service.SetServiceId(static_cast<std::uint16_t>(1000 + db->ServiceCount));
    service.SetVideoPid(static_cast<std::uint16_t>(100 + db->ServiceCount));
    service.SetAudioPid(static_cast<std::uint16_t>(200 + db->ServiceCount));
    service.SetPcrPid(static_cast<std::uint16_t>(300 + db->ServiceCount));
    ++db->ServiceCount;
    return service;
  }
  void AddTv(std::initializer_list<const char*> names) {
    for (const char* name : names) Add({.name = name});
  }

  // The grid's name column, rows 1 and on.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    // Row 0 is the header, so the names are rows 1 to View().count; grid rows past the view's
    // count are never read.
    for (int r = 1; r <= page.View().count; ++r) names.push_back(page.ChGrid.Cell(1, r));
    return names;
  }
  // A mode's numeric value doubles as its RadioGroup8 item index; the click handler then rebuilds
  // the view.
  void Sort(ChannelSortMode mode) {
    page.RadioGroup8.itemIndex = static_cast<int>(mode);
    page.RadioGroup8Click();
  }
  // ASSERT_NE only returns from this helper, so a missing caption marks the test failed while the
  // caller goes on with the old itemIndex.
  void Pick(ComboBox& box, const std::string& caption) {
    const auto at = std::find(box.items.begin(), box.items.end(), caption);
    ASSERT_NE(at, box.items.end()) << caption;
    box.itemIndex = static_cast<int>(at - box.items.begin());
  }
  void PickSatellite(const std::string& caption) {
    Pick(page.ComboBox2, caption);
    page.ComboBox2Change();
  }
  void PickAdditional(const std::string& caption) {
    Pick(page.ComboBox3, caption);
    page.ComboBox3Change();
  }
  // Item 0 lists TV services and item 1 radio services, as the tests below use it.
  void ChooseKind(int item) {
    page.RadioGroup7.itemIndex = item;
    page.RadioGroup7Click();
  }
  // The user moves to row r; the grid then repaints.
  void MoveTo(int r) {
    page.ChGridSelectCell(1, r);
    page.ChGrid.SelectRow(r);
    page.ChGridDrawCell();
  }
  // "Apply Changes", then the repaint that follows it.
  void Apply() {
    page.SpeedButton8Click();
    page.ChGridDrawCell();
  }

  // Held on the heap and declared before page, so the database exists when page binds to it; SetUp
  // assigns into *db instead of replacing the pointer, which keeps that binding valid.
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  FakePlatform platform;
  ChannelPage page{*db, platform};
};

using Texts = std::vector<std::string>;

// A refresh shows only the current kind, here the two TV services, and prefixes the scrambled one
// with "$ ". It puts the current row back to 1 although row 2 was selected, and it enables editing
// because the list is in natural order.
TEST_F(ChannelPageTest, RefreshListsTheKindInListOrderWithNumbersAndScrambledMarks) {
  Add({.name = "One"});
  Add({.name = "Radio", .radio = true});
  Add({.name = "Two", .scrambled = true});
  page.ChGrid.SelectRow(2);
  page.RefreshChannelPage();

  // RowCount includes the header, so two listed services give 3.
  EXPECT_EQ(page.ChGrid.RowCount(), 3);
  EXPECT_EQ(page.ChGrid.Cell(0, 2), "2");
  EXPECT_EQ(Rows(), (Texts{"  One", "$ Two"}));
  EXPECT_EQ(page.ChGrid.row, 1);
  EXPECT_TRUE(page.View().naturalOrder);
  EXPECT_TRUE(page.ChGrid.rowMoving);
  EXPECT_TRUE(page.GroupBox7.enabled);
  EXPECT_TRUE(page.SpeedButton8.enabled);
  EXPECT_TRUE(page.Lock.enabled && page.DeleteCh.enabled && page.Fav[4].enabled);
  EXPECT_EQ(page.RadioGroup7.itemIndex, 0);
  // Only satellites that carry a listed service appear; every service here is on transponder 0,
  // hence "Sat 1" alone.
  EXPECT_EQ(page.ComboBox2.items, (Texts{"All Satellites", "Sat 1"}));
  EXPECT_EQ(page.ComboBox2.itemIndex, 0);
  EXPECT_EQ(page.RadioGroup8.itemIndex, 0);
  // In list order the additional box has nothing to offer and stays disabled.
  EXPECT_TRUE(page.ComboBox3.items.empty());
  EXPECT_FALSE(page.ComboBox3.enabled);

  // The repaint after the refresh loads the panel from row 1.
  page.ChGridDrawCell();
  // Service 0 shows the IDs and PIDs that Add derives from index 0, and the values the database
  // builder gives satellite 0 and transponder 0.
  EXPECT_EQ(page.chName.text, "One");
  EXPECT_EQ(page.proName.text, "Sky");
  EXPECT_EQ(page.serID.text, "1000");
  EXPECT_EQ(page.vPid.text, "100");
  EXPECT_EQ(page.aPid.text, "200");
  EXPECT_EQ(page.pcrPid.text, "300");
  EXPECT_EQ(page.RadioGroup9.itemIndex, 0);
  EXPECT_EQ(page.RadioGroup10.itemIndex, 0);
  EXPECT_EQ(page.StaticText3.caption, "Sat 1  13.0  E");
  EXPECT_EQ(page.StaticText4.caption, "10700     H     27500");
}

// Switching to radio leaves no service of that kind, so the view empties while naturalOrder stays
// true; row moving is still off because there is no row to move.
TEST_F(ChannelPageTest, AnEmptyViewClearsThePanelAndDisablesEditingButKeepsNaturalOrder) {
  AddTv({"One", "Two"});
  page.RefreshChannelPage();
  page.ChGridDrawCell();
  ASSERT_EQ(page.chName.text, "One");

  ChooseKind(1);  // no radio service in the list
  EXPECT_EQ(page.View().count, 0);
  EXPECT_TRUE(page.View().naturalOrder);
  EXPECT_FALSE(page.ChGrid.rowMoving);
  // The grid keeps one blank row under the header instead of shrinking to the header alone.
  EXPECT_EQ(page.ChGrid.RowCount(), 2);
  for (int col = 0; col < 8; ++col) EXPECT_EQ(page.ChGrid.Cell(col, 1), "");
  EXPECT_EQ(page.ComboBox2.items, (Texts{"All Satellites"}));
  const std::vector<std::string> panel = {
      page.chName.text, page.proName.text, page.StaticText3.caption, page.StaticText4.caption,
      page.pcrPid.text, page.serID.text,   page.vPid.text,           page.aPid.text};
  // The PID boxes keep zero-filled placeholders instead of blanks: four digits for each PID and
  // five for the service ID.
  EXPECT_EQ(panel, (Texts{"", "", "", "", "0000", "00000", "0000", "0000"}));
  EXPECT_EQ(page.RadioGroup9.itemIndex, -1);
  EXPECT_EQ(page.RadioGroup10.itemIndex, -1);
  EXPECT_FALSE(page.GroupBox7.enabled);
  EXPECT_FALSE(page.SpeedButton8.enabled);
  EXPECT_FALSE(page.Lock.enabled);
  EXPECT_FALSE(page.DeleteCh.enabled);
  for (const MenuItem& item : page.Fav) EXPECT_FALSE(item.enabled);

  // Nothing reads a row the view does not fill.
  page.ChGridDrawCell();
  // Ticks, Apply and the repaint all ignore row 1 because the view's count is 0, so service 0 is
  // left untouched.
  EXPECT_FALSE(page.ChGridCellTicked(2, 1));
  const TService before = db->Services[0];
  page.SpeedButton8Click();
  EXPECT_EQ(db->Services[0], before);
  EXPECT_EQ(page.chName.text, "");
}

// One additional-list scenario: the sort that opens ComboBox3, the services to add, an optional
// caption to pick, the expected box entries with the "All ..." entry first, and the expected grid
// names.
struct AdditionalListCase {
  const char* name;
  ChannelSortMode mode;
  std::vector<NewService> services;
  const char* picked;  // nothing: the list's first entry stays chosen
  Texts items;
  Texts rows;
};

class AdditionalList : public ChannelPageTest,
                       public ::testing::WithParamInterface<AdditionalListCase> {};

// After the sort, ComboBox3 starts on its first entry; picking an entry rebuilds the view, and the
// last checks confirm that the box still points at that caption afterwards.
TEST_P(AdditionalList, ListsTheCollectedValuesAndKeepsThePickSelectedAfterTheRefresh) {
  const AdditionalListCase& c = GetParam();
  for (const NewService& fields : c.services) Add(fields);
  page.RefreshChannelPage();
  Sort(c.mode);
  EXPECT_TRUE(page.ComboBox3.enabled);
  EXPECT_EQ(page.ComboBox3.items, c.items);
  EXPECT_EQ(page.ComboBox3.itemIndex, 0);
  if (c.picked) PickAdditional(c.picked);
  EXPECT_EQ(Rows(), c.rows);
  ASSERT_GE(page.ComboBox3.itemIndex, 0);
  EXPECT_EQ(page.ComboBox3.items[static_cast<std::size_t>(page.ComboBox3.itemIndex)],
            c.picked ? c.picked : c.items[0]);
  EXPECT_TRUE(page.ChGrid.takesFocus);
}

// The CA box lists each distinct nonzero code in the order first met, including the code of the
// free "Free" service, while the ByCaSystem view drops free services; Tps's zero code is never
// listed and Three's second code repeats Free's.
const std::vector<NewService> kScrambledMix = {
    {.name = "Free", .caSystems = {5}},  // listed, yet free to air
    {.name = "Tps", .scrambled = true, .caSystems = {0, 254}},
    {.name = "Three", .scrambled = true, .caSystems = {3, 5}},
};
// Providers that are empty or start with a non-letter are filed under "Others", as is the literal
// "Others". Languages that are empty or start with a non-letter become "aud", and languages keep
// their case, so "eng" and "ENG" are separate entries.
const std::vector<NewService> kOddProviders = {
    {.name = "Empty", .provider = "", .language = ""},
    {.name = "Digit", .provider = "7TV", .language = "1ab"},
    {.name = "Named", .provider = "Others", .language = "eng"},
    {.name = "Sky", .provider = "Sky", .language = "ENG"},
};

// Picking the code that only Free and Three carry shows Three alone, since the free service is
// removed first; picking "Others" or "aud" shows every service filed under it, not only literal
// matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdditionalList,
    ::testing::Values(
        AdditionalListCase{"CaSystemsAllDropsFreeToAir", ChannelSortMode::ByCaSystem, kScrambledMix,
                           nullptr, Texts{"All Systems", "Viaccess", "TPS Crypt 2", "CaID 3"},
                           Texts{"$ Tps", "$ Three"}},
        AdditionalListCase{"TpsCrypt2", ChannelSortMode::ByCaSystem, kScrambledMix, "TPS Crypt 2",
                           Texts{"All Systems", "Viaccess", "TPS Crypt 2", "CaID 3"},
                           Texts{"$ Tps"}},
        AdditionalListCase{"ListedCodeOfAFreeService", ChannelSortMode::ByCaSystem, kScrambledMix,
                           "Viaccess", Texts{"All Systems", "Viaccess", "TPS Crypt 2", "CaID 3"},
                           Texts{"$ Three"}},
        AdditionalListCase{"OthersKeepsWhatTheListFilesUnderIt", ChannelSortMode::ByProvider,
                           kOddProviders, "Others", Texts{"All Providers", "Others", "Sky"},
                           Texts{"  Empty", "  Digit", "  Named"}},
        AdditionalListCase{"AudKeepsWhatTheListFilesUnderIt", ChannelSortMode::ByLanguage,
                           kOddProviders, "aud", Texts{"All Languages", "aud", "eng", "ENG"},
                           Texts{"  Empty", "  Digit"}},
        AdditionalListCase{"LanguagesDifferInCase", ChannelSortMode::ByLanguage, kOddProviders,
                           "ENG", Texts{"All Languages", "aud", "eng", "ENG"}, Texts{"  Sky"}}),
    [](const ::testing::TestParamInfo<AdditionalListCase>& info) { return info.param.name; });

// Transponders 1 and 4 both sit on satellite 1 ("Sat 2"), so choosing it keeps B and C. The
// satellite box still lists all three satellites, while the provider and language lists only
// collect from services on the chosen one.
TEST_F(ChannelPageTest, AChosenSatelliteRestrictsTheOtherListsButNotSatSort) {
  Add({.name = "A", .tp = 0, .provider = "Alpha", .language = "deu"});
  Add({.name = "B", .tp = 1, .provider = "Beta", .language = "fra"});
  Add({.name = "C", .tp = 4, .provider = "Gamma", .language = "ita"});  // satellite 2 too
  Add({.name = "D", .tp = 2, .provider = "Delta", .language = "spa"});
  page.RefreshChannelPage();
  PickSatellite("Sat 2");

  EXPECT_EQ(page.ComboBox2.items, (Texts{"All Satellites", "Sat 1", "Sat 2", "Sat 3"}));
  EXPECT_EQ(page.ComboBox2.itemIndex, 2);
  EXPECT_EQ(Rows(), (Texts{"  B", "  C"}));
  // A chosen satellite makes the order non-natural, which turns off row moving.
  EXPECT_FALSE(page.View().naturalOrder);
  EXPECT_FALSE(page.ChGrid.rowMoving);
  EXPECT_TRUE(page.ChGrid.takesFocus);

  Sort(ChannelSortMode::ByProvider);
  EXPECT_EQ(page.ComboBox3.items, (Texts{"All Providers", "Beta", "Gamma"}));
  Sort(ChannelSortMode::ByLanguage);
  EXPECT_EQ(page.ComboBox3.items, (Texts{"All Languages", "fra", "ita"}));
  EXPECT_EQ(page.ComboBox2.itemIndex, 2) << "the sort keeps the satellite";
}

// B and A share transponder 1, and R is the only radio service, on transponder 2 ("Sat 3").
TEST_F(ChannelPageTest, KindAndSatelliteResetTheSortAndTheSortDropsTheAdditionalChoice) {
  Add({.name = "B", .tp = 1, .provider = "Beta"});
  Add({.name = "A", .tp = 1, .provider = "Alpha"});
  Add({.name = "R", .tp = 2, .radio = true});
  page.RefreshChannelPage();
  PickSatellite("Sat 2");
  Sort(ChannelSortMode::ByProvider);
  PickAdditional("Alpha");
  ASSERT_EQ(Rows(), (Texts{"  A"}));

  // Changing the sort clears the additional choice but keeps the satellite; only "Sat 2" carries
  // TV services, so it sits at index 1.
  Sort(ChannelSortMode::NameAscending);
  EXPECT_TRUE(page.channelFilter.additionalChoice.Empty());
  EXPECT_EQ(Rows(), (Texts{"  A", "  B"}));
  EXPECT_EQ(page.ComboBox2.itemIndex, 1);

  // Choosing a satellite entry resets the sort to list order; over all satellites the list order
  // B, A returns and is natural again.
  PickSatellite("All Satellites");
  EXPECT_EQ(page.RadioGroup8.itemIndex, 0);
  EXPECT_EQ(Rows(), (Texts{"  B", "  A"}));
  EXPECT_TRUE(page.View().naturalOrder);

  PickSatellite("Sat 2");
  Sort(ChannelSortMode::NameDescending);
  // Changing the kind resets both the satellite filter and the sort, and rebuilds the satellite
  // box from radio services only.
  ChooseKind(1);
  EXPECT_FALSE(page.channelFilter.satelliteChosen);
  EXPECT_EQ(page.channelFilter.satellite, kNoSatellite);
  EXPECT_EQ(page.channelFilter.kind, ChannelFilter::kRadio);
  EXPECT_EQ(page.ComboBox2.items, (Texts{"All Satellites", "Sat 3"}));
  EXPECT_EQ(page.ComboBox2.itemIndex, 0);
  EXPECT_EQ(page.RadioGroup8.itemIndex, 0);
  EXPECT_EQ(Rows(), (Texts{"  R"}));
}

// Renaming B's provider to Gamma through Apply removes the chosen "Beta" from the rebuilt provider
// list, so ComboBox3 has no selection, the view is empty and Apply is disabled.
TEST_F(ChannelPageTest, AChoiceThatNoLongerOccursLeavesItsBoxWithoutSelectionAndTheViewEmpty) {
  Add({.name = "A", .provider = "Alpha"});
  Add({.name = "B", .provider = "Beta"});
  page.RefreshChannelPage();
  Sort(ChannelSortMode::ByProvider);
  PickAdditional("Beta");
  page.ChGridDrawCell();
  page.proName.text = "Gamma";
  Apply();
  EXPECT_EQ(db->Services[1].Provider(), "Gamma");
  EXPECT_EQ(page.ComboBox3.items, (Texts{"All Providers", "Alpha", "Gamma"}));
  EXPECT_EQ(page.ComboBox3.itemIndex, -1);
  EXPECT_EQ(page.View().count, 0);
  EXPECT_FALSE(page.SpeedButton8.enabled);
}

// Each service fails the location lookup in a different way: the no-transponder marker, a
// transponder index equal to the count in use, and a transponder that names satellite slot 80. All
// three still appear in the grid, and none adds a satellite entry.
TEST_F(ChannelPageTest, ServicesWithoutASatelliteAreListedButLocatedNowhere) {
  db->Transponders[5].SetSatIndex(80);  // past the satellite table
  Add({.name = "Nowhere", .tp = kNoTransponder});
  Add({.name = "Past", .tp = 6});  // past the transponders in use
  Add({.name = "Lost", .tp = 5});
  page.RefreshChannelPage();
  EXPECT_EQ(page.ComboBox2.items, (Texts{"All Satellites"}));
  for (int r = 1; r <= 3; ++r) {
    MoveTo(r);
    EXPECT_EQ(page.StaticText3.caption, "") << r;
    EXPECT_EQ(page.StaticText4.caption, "") << r;
  }
}

// Raw satellite and transponder fields written into satellite 1 and transponder 1, with the
// captions the panel should show for them.
struct LocationCase {
  unsigned orientation;
  std::uint16_t position;
  std::uint32_t frequency;
  unsigned polarity;
  std::uint16_t symbolRate;
  const char* satellite;
  const char* transponder;
};

class PanelLocation : public ChannelPageTest, public ::testing::WithParamInterface<LocationCase> {};

// Transponder 1 lies on satellite 1, which the database names "Sat 2", so a service on it shows
// the edited values.
TEST_P(PanelLocation, ShowsTheSatelliteAndTheTransponder) {
  const LocationCase& c = GetParam();
  TSatellite& satellite = db->Config.Satellites[1];
  satellite.SetOrientation(c.orientation);
  satellite.SetPosition(c.position);
  TTransponder& transponder = db->Transponders[1];
  transponder.SetFrequency(c.frequency);
  transponder.SetPolarity(c.polarity);
  transponder.SetSymbolRate(c.symbolRate);
  Add({.name = "X", .tp = 1});
  page.RefreshChannelPage();
  page.ChGridDrawCell();
  EXPECT_EQ(page.StaticText3.caption, c.satellite);
  EXPECT_EQ(page.StaticText4.caption, c.transponder);
}

// Position 192 reads 19.2. Orientation 2 gives E and 1 gives W, while 0 and 3 give no letter.
// Frequency 11778000 shows 11778, and 999 truncates to 0. Polarity 0 shows H and 1 shows V. The
// symbol rate prints as stored, up to 65535.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelLocation,
    ::testing::Values(
        LocationCase{2, 192, 11778000, 1, 27500, "Sat 2  19.2  E", "11778     V     27500"},
        LocationCase{1, 300, 12345678, 0, 22000, "Sat 2  30.0  W", "12345     H     22000"},
        LocationCase{0, 5, 999, 0, 0, "Sat 2  0.5  ", "0     H     0"},
        LocationCase{3, 1800, 1000, 1, 65535, "Sat 2  180.0  ", "1     V     65535"}),
    [](const auto& info) {
      // Names read like "Orientation2Position192"; the pair of orientation and position differs in
      // every case.
      return std::string("Orientation") + std::to_string(info.param.orientation) + "Position" +
             std::to_string(info.param.position);
    });

// Service 1 is locked and belongs to favourite groups 0 and 2; before a refresh no row is filled,
// so nothing is ticked.
TEST_F(ChannelPageTest, TicksMarkLockedServicesAndFavouriteMembersOnly) {
  AddTv({"Plain", "Marked"});
  db->Services[1].SetLocked(true);
  for (int g : {0, 2}) AddToFavGroup(*db, 1, g);
  EXPECT_FALSE(page.ChGridCellTicked(2, 2)) << "nothing before the grid is filled";
  page.RefreshChannelPage();

  const std::vector<bool> plain = {false, false, false, false, false, false, false, false};
  // Row 2 ticks columns 2, 3 and 5, one for the lock and one for each of its two groups; header
  // row 0 and row 3, past the view, tick nothing.
  const std::vector<bool> marked = {false, false, true, true, false, true, false, false};
  for (int row = 0; row <= 3; ++row) {
    std::vector<bool> ticks;
    for (int col = 0; col < 8; ++col) ticks.push_back(page.ChGridCellTicked(col, row));
    EXPECT_EQ(ticks, row == 2 ? marked : plain) << "row " << row;
  }
}

// The panel only holds a copy: the mouse-wheel repaint reloads row 1 and discards the typed name,
// and nothing reaches the database without Apply.
TEST_F(ChannelPageTest, TheRepaintDropsUnappliedEditsAndAMoveShowsTheNewRow) {
  AddTv({"One", "Two"});
  page.RefreshChannelPage();
  page.ChGridDrawCell();
  page.chName.text = "Not applied";
  page.ChGridMouseWheelDown();
  EXPECT_EQ(page.chName.text, "One");
  MoveTo(2);
  EXPECT_EQ(page.chName.text, "Two");
  EXPECT_EQ(db->Services[0].Name(), "One");
}

// With rows 1 to 3 selected and row 2 current, Apply writes only service 1. Typed numbers are
// trimmed, so " 17 " stores 17, and 0, 8191 and 65535 are all accepted.
TEST_F(ChannelPageTest, ApplyWritesThePanelIntoTheCurrentRowsServiceOnly) {
  Add({.name = "One"});
  Add({.name = "Two"});
  Add({.name = "Three"});
  db->Services[1].SetLocked(true);
  page.RefreshChannelPage();
  page.ChGrid.SelectRows(1, 3);
  page.ChGrid.row = 2;
  page.ChGridDrawCell();
  page.chName.text = "Second";
  page.proName.text = "Prov";
  page.serID.text = "65535";
  page.vPid.text = " 17 ";
  page.aPid.text = "0";
  page.pcrPid.text = "8191";
  // Item 1 of RadioGroup10 sets the scrambled flag, which shows as the "$ " prefix after the
  // refresh.
  page.RadioGroup10.itemIndex = 1;
  Apply();

  const TService& s = db->Services[1];
  EXPECT_EQ(s.Name(), "Second");
  EXPECT_EQ(s.Provider(), "Prov");
  EXPECT_EQ(s.ServiceId(), 65535);
  EXPECT_EQ(s.VideoPid(), 17);
  EXPECT_EQ(s.AudioPid(), 0);
  EXPECT_EQ(s.PcrPid(), 8191);
  EXPECT_TRUE(s.Scrambled());
  // The lock is not in the panel, so Apply leaves it set.
  EXPECT_TRUE(s.Locked());
  EXPECT_EQ(Rows(), (Texts{"  One", "$ Second", "  Three"}));
  EXPECT_EQ(db->Services[0].Name(), "One");
  EXPECT_EQ(db->Services[2].Name(), "Three");
  // The refresh after Apply keeps row 2 current and the grid focused.
  EXPECT_EQ(page.ChGrid.row, 2);
  EXPECT_TRUE(page.ChGrid.takesFocus);
  EXPECT_EQ(page.serID.text, "65535");
}

struct PidCase {
  const char* typed;
  int stored;
};

class VideoPid : public ChannelPageTest, public ::testing::WithParamInterface<PidCase> {};

// Video PIDs up to 8191 are stored, while 8192 and above leave the old value 100 without any
// exception; the repaint then shows whichever value is stored.
TEST_P(VideoPid, IsStoredUpTo8191AndKeepsItsOldValueAboveWithoutAMessage) {
  Add({.name = "One"});  // video PID 100
  page.RefreshChannelPage();
  page.ChGridDrawCell();
  page.vPid.text = GetParam().typed;
  Apply();
  EXPECT_EQ(db->Services[0].VideoPid(), GetParam().stored);
  EXPECT_EQ(page.vPid.text, std::to_string(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoPid,
                         ::testing::Values(PidCase{"8191", 8191}, PidCase{"8192", 100},
                                           PidCase{"9999", 100}, PidCase{"0", 0}),
                         [](const auto& info) {
                           // The typed text passes through Spelled to form part of the parameter
                           // name.
                           return std::string("Typed") + Spelled(info.param.typed);
                         });

// Panel texts that make Apply throw, the message expected, and whether the exception is a
// RangeError rather than a ConversionError.
struct RefusedApplyCase {
  const char* name;
  const char* serID;
  const char* vPid;
  const char* aPid;
  const char* pcrPid;
  const char* message;
  bool rangeError;
};

class RefusedApply : public ChannelPageTest,
                     public ::testing::WithParamInterface<RefusedApplyCase> {};

// Boxes are checked in the order service ID, video, audio, PCR, and the first failure throws
// before anything is written. The new name and service type set here therefore never reach the
// service, and no refresh runs.
TEST_P(RefusedApply, ReportsTheFirstFailingBoxInOrderAndWritesNothing) {
  const RefusedApplyCase& c = GetParam();
  Add({.name = "One"});
  page.RefreshChannelPage();
  page.ChGridDrawCell();
  const TService before = db->Services[0];
  page.chName.text = "Renamed";
  page.RadioGroup9.itemIndex = 1;
  page.serID.text = c.serID;
  page.vPid.text = c.vPid;
  page.aPid.text = c.aPid;
  page.pcrPid.text = c.pcrPid;
  try {
    page.SpeedButton8Click();
    // Reaching this line means Apply accepted the texts.
    ADD_FAILURE() << "applied";
  } catch (const ConversionError& e) {
    EXPECT_FALSE(c.rangeError);
    EXPECT_EQ(std::string(e.what()), c.message);
  } catch (const RangeError& e) {
    EXPECT_TRUE(c.rangeError);
    EXPECT_EQ(std::string(e.what()), c.message);
  }
  EXPECT_EQ(db->Services[0], before);
  EXPECT_EQ(Rows(), (Texts{"  One"})) << "no refresh";
}

// Messages quote the text without its surrounding blanks, so " x " becomes 'x', while a blank
// between digits still fails; the last case shows that the service ID's range check comes before
// the empty video PID is converted.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedApply,
    ::testing::Values(
        RefusedApplyCase{"EmptyServiceId", "", "1", "2", "3", "'' is not a valid integer value",
                         false},
        RefusedApplyCase{"BlankBetweenDigits", "1 2", "1", "2", "3",
                         "'1 2' is not a valid integer value", false},
        RefusedApplyCase{"VideoBeforeAudio", "5", " x ", "", "3",
                         "'x' is not a valid integer value", false},
        RefusedApplyCase{"AudioBeforePcr", "5", "1", "a1", "", "'a1' is not a valid integer value",
                         false},
        RefusedApplyCase{"PcrLast", "5", "1", "2", "", "'' is not a valid integer value", false},
        RefusedApplyCase{"ServiceIdPast16Bits", "65536", "1", "2", "3",
                         "Service ID 65536 is out of range: enter a number from 0 to 65535", true},
        RefusedApplyCase{"ServiceIdRefusedBeforeAnEmptyPid", "99999", "", "2", "3",
                         "Service ID 99999 is out of range: enter a number from 0 to 65535", true}),
    [](const ::testing::TestParamInfo<RefusedApplyCase>& info) { return info.param.name; });

// In name order Bravo is row 2; renamed to Zulu it sorts last, and row 2 stays current, now
// showing Charlie.
TEST_F(ChannelPageTest, RenamingInNameOrderMovesTheServiceAndTheRowNumberStaysCurrent) {
  AddTv({"Delta", "Bravo", "Alpha", "Charlie"});
  page.RefreshChannelPage();
  Sort(ChannelSortMode::NameAscending);
  MoveTo(2);
  ASSERT_EQ(page.chName.text, "Bravo");
  page.chName.text = "Zulu";
  Apply();
  EXPECT_EQ(Rows(), (Texts{"  Alpha", "  Charlie", "  Delta", "  Zulu"}));
  EXPECT_EQ(page.ChGrid.row, 2);
  EXPECT_EQ(page.chName.text, "Charlie");
}

// Turning the current service into radio removes it from the TV view. The row number stays when a
// row remains there, otherwise the last row becomes current. The final removal empties the view
// and clears the panel.
TEST_F(ChannelPageTest, AServiceLeavingTheListLeavesTheSameRowNumberOrTheLastRowCurrent) {
  AddTv({"One", "Two", "Three"});
  page.RefreshChannelPage();
  MoveTo(3);
  page.RadioGroup9.itemIndex = 1;  // "Radio"
  Apply();
  EXPECT_EQ(db->Services[2].ServiceType(), kServiceRadio);
  EXPECT_EQ(Rows(), (Texts{"  One", "  Two"}));
  EXPECT_EQ(page.ChGrid.row, 2);
  EXPECT_EQ(page.chName.text, "Two");

  // RadioGroup9 is set again because each repaint reloads it from the new current service.
  page.RadioGroup9.itemIndex = 1;
  Apply();
  EXPECT_EQ(Rows(), (Texts{"  One"}));
  EXPECT_EQ(page.ChGrid.row, 1);
  page.RadioGroup9.itemIndex = 1;
  Apply();
  EXPECT_EQ(page.View().count, 0);
  EXPECT_EQ(page.chName.text, "");
}

// Fills the whole name field with 'N' bytes, leaving no terminator inside it; the panel reads 31
// characters, and applying only the video PID keeps the name reading as those same 31 characters.
TEST_F(ChannelPageTest, ANameFillingItsWholeFieldIsKeptWhenAnotherBoxIsApplied) {
  TService& full = Add({.name = "x"});
  std::fill_n(full.Bytes.begin() + service_layout::Name.offset, service_layout::Name.size, 'N');
  page.RefreshChannelPage();
  page.ChGridDrawCell();
  ASSERT_EQ(page.chName.text, std::string(31, 'N'));
  page.vPid.text = "42";
  Apply();
  EXPECT_EQ(db->Services[0].Name(), std::string(31, 'N'));
  EXPECT_EQ(db->Services[0].VideoPid(), 42);
}

}  // namespace
