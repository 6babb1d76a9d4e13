/*
 * Tests how BuildChannelView turns a ChannelDatabase and a ChannelFilter into a ChannelView. It
 * checks which service slots are listed and in what order under each sort mode, when naturalOrder
 * is set, and the satellite, provider, language and CA-system choice lists built alongside the
 * entries. The fixture makes a database with MakeDatabase and appends services through Add. A test
 * then sets filter fields and calls Build, and reads the view back as slots or names. The last
 * tests call RemoveFromView directly on a hand-filled view: later entries move up and the freed
 * slot is marked kFreeViewEntry.
 */
#include "channels/channel_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "channels/build_channel_view.h"
#include "support/channel_file_builder.h"

namespace {

// prefix and n as one name. Appended rather than added to a literal: GCC 12 at -O3 takes
// "..." + std::string for an overlapping copy (-Wrestrict, a false positive of that compiler).
std::string Numbered(const char* prefix, int n) {
  std::string name = prefix;
  name += std::to_string(n);
  return name;
}

class ChannelViewTest : public ::testing::Test {
 protected:
  // Three satellites and six transponders, transponder t on satellite t % 3; no services yet.
  void SetUp() override { *db = MakeDatabase({.satellites = 3, .transponders = 6, .services = 0}); }

  // Appends a free-to-air TV service on transponder tp, provider "Sky", language "eng".
  TService& Add(std::string_view name, std::uint16_t tp = 0) {
    // Writes the next free slot and resets it to a default TService first, so nothing left in that
    // slot leaks into the new service. The reference is returned so a caller can override any
    // field in one line, as in Add("x").SetServiceType(type).
    TService& service = db->Services[db->ServiceCount];
    service = TService{};
    // The stored index equals the slot, so slot numbers in the expectations are also service
    // indices.
    service.SetIndex(static_cast<std::int16_t>(db->ServiceCount));
    service.SetName(name);
    service.SetProvider("Sky");
    service.SetLanguage("eng");
    service.SetServiceType(kServiceTv);
    service.SetTpIndex(tp);
    // The count grows only after the fields are set; the next Add writes the following slot.
    ++db->ServiceCount;
    return service;
  }
  // Numbered is evaluated before Add increments ServiceCount, so the service in slot 2 is named
  // "S2". codes[i] goes to CA position i, so {0, 0, 254, 3} fills positions 0 to 3 with 0 in the
  // first two.
  TService& AddScrambled(std::vector<std::uint8_t> codes) {
    TService& service = Add(Numbered("S", db->ServiceCount));
    service.SetScrambled(true);
    for (std::size_t i = 0; i < codes.size(); ++i)
      service.SetCaSystem(static_cast<int>(i), codes[i]);
    return service;
  }

  // Only the sort mode and the choice text are set here; kind and satellite set earlier on the
  // member filter stay in force. The same view object is rebuilt each time, which lets tests check
  // that a rebuild replaces everything.
  void Build(ChannelSortMode mode, std::string_view choice = {}) {
    filter.sortMode = mode;
    filter.additionalChoice = ChoiceText(choice);
    BuildChannelView(*db, filter, *view);
  }
  // Both the flag and the number are needed; the choice lasts for every later Build until changed.
  void ChooseSatellite(std::uint8_t satellite) {
    filter.satelliteChosen = true;
    filter.satellite = satellite;
  }

  std::vector<int> Slots() const {
    // The first count entries are the listed service slots in view order; entries past count are
    // not part of the result.
    return {view->entries.begin(), view->entries.begin() + view->count};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Maps each listed slot back to its service's name, so order tests can compare readable
    // strings.
    for (int slot : Slots()) names.push_back(db->Services[static_cast<std::size_t>(slot)].Name());
    return names;
  }
  std::vector<int> Satellites() const {
    return {view->SatelliteChoices.Listed().begin(), view->SatelliteChoices.Listed().end()};
  }
  std::vector<int> CaSystems() const {
    return {view->CaSystemChoices.Listed().begin(), view->CaSystemChoices.Listed().end()};
  }
  template <typename List>
  static std::vector<std::string> Texts(const List& list) {
    std::vector<std::string> texts;
    // View() of each listed choice, so the lists compare as plain strings.
    for (const auto& text : list.Listed()) texts.emplace_back(text.View());
    return texts;
  }
  // Every slot past the used ones is free, as the grid and the row operations expect.
  void ExpectCompact() const {
    for (std::size_t p = 0; p < view->entries.size(); ++p) {
      // A slot must hold kFreeViewEntry exactly when it lies at or past count. ASSERT stops at the
      // first mismatch instead of reporting every later slot.
      ASSERT_EQ(view->entries[p] == kFreeViewEntry, p >= view->count) << "slot " << p;
    }
  }

  // SetUp assigns into *db, so the pointer stays the same while the contents are replaced.
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  std::unique_ptr<ChannelView> view = std::make_unique<ChannelView>();
  ChannelFilter filter;
};

struct NamePair {
  std::string earlier;
  std::string later;
  std::string why;
};

// Combines the fixture with a NamePair parameter, so each case runs against a fresh database.
class NameOrderTest : public ChannelViewTest, public ::testing::WithParamInterface<NamePair> {};

TEST_P(NameOrderTest, AscendingPutsTheEarlierFirstAndDescendingTheLater) {
  const NamePair& pair = GetParam();
  // Each pair is added in both orders, so the expected order cannot come from list order alone.
  // SetUp runs again each time because Add appends to whatever the database already holds.
  for (const bool earlierFirstInList : {true, false}) {
    SetUp();
    Add(earlierFirstInList ? pair.earlier : pair.later);
    Add(earlierFirstInList ? pair.later : pair.earlier);
    Build(ChannelSortMode::NameAscending);
    EXPECT_EQ(Names(), (std::vector<std::string>{pair.earlier, pair.later}));
    Build(ChannelSortMode::NameDescending);
    EXPECT_EQ(Names(), (std::vector<std::string>{pair.later, pair.earlier}));
  }
}

// Tests are named Case0, Case1 and so on by index, because the pair strings hold spaces and high
// bytes that GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameOrderTest,
    ::testing::Values(NamePair{"abc", "ABD", "letters compare without case"},
                      NamePair{"BBC", "BBC ONE", "a name that begins a longer one comes first"},
                      NamePair{"", "A", "an empty name first"},
                      NamePair{" Z", "1 TV", "a leading space belongs to the key"},
                      NamePair{"1 TV", "ALPHA", "digits before letters"},
                      NamePair{"a", "_", "a to z are upper-cased before comparing"},
                      NamePair{"A[", "a{", "only a to z are upper-cased"},
                      NamePair{"ZULU", "\xC4RA", "bytes of the upper half come after letters"},
                      NamePair{"\xC4X",
                               "\xE4"
                               "A",
                               "upper-half bytes are never upper-cased"}),
    [](const ::testing::TestParamInfo<NamePair>& info) {
      return std::string("Case") + std::to_string(info.index);
    });

// "bbc" and "BBC" have one key after upper-casing, so they stay in list order whichever way the
// sort runs. Ascending gives abc, bbc, BBC; descending gives bbc, BBC, abc rather than BBC, bbc. A
// sort by name is never natural order.
TEST_F(ChannelViewTest, EqualNameKeysKeepListOrderInBothDirections) {
  Add("bbc");
  Add("BBC");
  Add("abc");
  Build(ChannelSortMode::NameAscending);
  EXPECT_EQ(Names(), (std::vector<std::string>{"abc", "bbc", "BBC"}));
  Build(ChannelSortMode::NameDescending);
  EXPECT_EQ(Names(), (std::vector<std::string>{"bbc", "BBC", "abc"}));
  EXPECT_FALSE(view->naturalOrder);
}

TEST_F(ChannelViewTest, ListOrderTakesEveryServiceOfTheKind) {
  // Types 1, 2, 0, 3, 2, 7 land in slots 0 to 5. Under the default kind, slots 0, 2, 3 and 5 are
  // listed (types 1, 0, 3 and 7); kRadio takes slots 1 and 4, the two of type 2.
  for (const std::uint8_t type : {1, 2, 0, 3, 2, 7}) Add("x").SetServiceType(type);
  Build(ChannelSortMode::ListOrder);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 2, 3, 5}));
  EXPECT_TRUE(view->naturalOrder);
  filter.kind = ChannelFilter::kRadio;
  Build(ChannelSortMode::ListOrder);
  EXPECT_EQ(Slots(), (std::vector<int>{1, 4}));
  ExpectCompact();
}

TEST_F(ChannelViewTest, NaturalOrderOnlyInListOrderWithoutASatellite) {
  Add("x");
  for (const bool chosen : {false, true}) {
    // Walks modes 0 to 7 by cast. Only mode 0 is expected to report natural order, and only while
    // no satellite is chosen.
    for (int mode = 0; mode < 8; ++mode) {
      filter.satelliteChosen = chosen;
      Build(static_cast<ChannelSortMode>(mode));
      EXPECT_EQ(view->naturalOrder, mode == 0 && !chosen) << "mode " << mode << ", " << chosen;
    }
  }
}

// The first build lists the ten TV services with providers P0 to P9. The radio rebuild must then
// show only slot 10, provider "Sky" and satellite 1, since transponder 1 is on satellite 1. Any
// P-provider or satellite 0 left over would show a stale list.
TEST_F(ChannelViewTest, ARebuildLeavesNothingOfTheLastOne) {
  for (int i = 0; i < 10; ++i) Add("tv").SetProvider(Numbered("P", i));
  Add("radio", 1).SetServiceType(kServiceRadio);
  Build(ChannelSortMode::ListOrder);
  ASSERT_EQ(view->count, 10);
  filter.kind = ChannelFilter::kRadio;
  Build(ChannelSortMode::ByProvider);
  EXPECT_EQ(Slots(), (std::vector<int>{10}));
  EXPECT_EQ(Texts(view->ProviderChoices), (std::vector<std::string>{"Sky"}));
  EXPECT_EQ(Satellites(), (std::vector<int>{1}));
  ExpectCompact();
}

TEST_F(ChannelViewTest, ProvidersThatDoNotBeginWithALetterAreFiledAndChosenAsOthers) {
  const std::string twentyOne = "Twentyone characters";  // 20 letters, then no terminator
  // Slots 0 to 6 get these providers in order. Slots 1 to 5 are filed under "Others": empty,
  // digit, space and high-byte starts, and the literal "Others". "Sky" and "sky" stay separate
  // choices, listed in order of first appearance.
  for (const std::string provider : {"Sky", "", "7TV", " Sky", "\xE9tv", "Others", "sky"}) {
    Add("x").SetProvider(provider);
  }
  TService& full = Add("x");
  // The 20 letters go straight into Bytes from offset 6, with 'X' at offset 26. The expected
  // provider is the 20 letters alone, so the field is read as at most 20 bytes and the 'X' is not
  // part of it.
  std::copy(twentyOne.begin(), twentyOne.end(), full.Bytes.begin() + 6);
  full.Bytes[26] = 'X';

  Build(ChannelSortMode::ByProvider);
  EXPECT_EQ(Texts(view->ProviderChoices),
            (std::vector<std::string>{"Sky", "Others", "sky", "Twentyone characters"}));
  EXPECT_EQ(view->count, 8);
  // Choosing "Others" selects every slot filed under it, not only the one whose provider is
  // literally "Others".
  Build(ChannelSortMode::ByProvider, "Others");
  EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 3, 4, 5}));
  Build(ChannelSortMode::ByProvider, "Sky");
  EXPECT_EQ(Slots(), (std::vector<int>{0}));
  Build(ChannelSortMode::ByProvider, twentyOne);
  EXPECT_EQ(Slots(), (std::vector<int>{7}));
  // A choice that no service carries leaves the view empty and still compact.
  Build(ChannelSortMode::ByProvider, "Nobody");
  EXPECT_EQ(view->count, 0);
  ExpectCompact();
}

TEST_F(ChannelViewTest, LanguagesThatDoNotBeginWithALetterAreFiledAndChosenAsAud) {
  // Slots 0 to 5 get these languages. Slots 1, 3, 4 and 5 are filed under "aud": empty, digit and
  // high-byte starts, and the literal "aud". "eng" and "ENG" stay separate.
  for (const std::string language : {"eng", "", "ENG", "1ab", "\xE9ng", "aud"}) {
    Add("x").SetLanguage(language);
  }
  TService& fourBytes = Add("x");  // no terminator in the field
  // The four bytes "engl" fill the field from offset 121 with no terminator. The test expects slot
  // 6 under "eng", so only the first three bytes make the language.
  for (int i = 0; i < 4; ++i) fourBytes.Bytes[121 + static_cast<std::size_t>(i)] = "engl"[i];

  Build(ChannelSortMode::ByLanguage);
  EXPECT_EQ(Texts(view->LanguageChoices), (std::vector<std::string>{"eng", "aud", "ENG"}));
  Build(ChannelSortMode::ByLanguage, "aud");
  EXPECT_EQ(Slots(), (std::vector<int>{1, 3, 4, 5}));
  Build(ChannelSortMode::ByLanguage, "eng");
  EXPECT_EQ(Slots(), (std::vector<int>{0, 6}));
  Build(ChannelSortMode::ByLanguage, "ENG");
  EXPECT_EQ(Slots(), (std::vector<int>{2}));
}

TEST_F(ChannelViewTest, CaSystemListAndTheScrambledFilters) {
  // The five slots are: 0, free with 5 at position 0; 1, scrambled with 254 and 3 after two zeros;
  // 2, scrambled with none; 3, free with 9 at position 3; 4, scrambled with 3 and 5.
  Add("free").SetCaSystem(0, 5);
  AddScrambled({0, 0, 254, 3});
  AddScrambled({});
  Add("free").SetCaSystem(3, 9);
  AddScrambled({3, 5});

  Build(ChannelSortMode::ByCaSystem);
  // The list gathers codes from free services too, in order of first appearance, and skips 0.
  EXPECT_EQ(CaSystems(), (std::vector<int>{5, 254, 3, 9})) << "0 is never listed";
  EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 4})) << "all systems still drops free-to-air";

  struct Case {
    std::uint8_t code;
    std::vector<int> slots;
  };
  // Code 5 selects only slot 4, because slot 0 is free-to-air. Code 9 selects nothing, because its
  // only carrier, slot 3, is free-to-air.
  for (const Case& c : {Case{3, {1, 4}}, Case{5, {4}}, Case{254, {1}}, Case{9, {}}}) {
    // The choice text is built from the code and the view is rebuilt directly, so the ByCaSystem
    // mode from the last Build stays.
    filter.additionalChoice = CaSystemChoiceText(c.code);
    BuildChannelView(*db, filter, *view);
    EXPECT_EQ(Slots(), c.slots) << "code " << int{c.code};
  }
  Build(ChannelSortMode::FreeToAirOnly);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 3}));
  Build(ChannelSortMode::ScrambledOnly);
  EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 4}));
  ExpectCompact();
}

TEST_F(ChannelViewTest, AChosenSatelliteRestrictsEveryListButTheSatelliteList) {
  // Slot 0 is on transponder 1, satellite 1; slot 1 is on transponder 0, satellite 0; the radio in
  // slot 2 is on satellite 2. The satellite list is {1, 0}: in order of first appearance, and
  // without satellite 2 because only TV is listed.
  Add("one", 1).SetProvider("B");
  db->Services[0].SetLanguage("deu");
  db->Services[0].SetCaSystem(0, 6);
  Add("zero", 0).SetProvider("A");
  db->Services[1].SetCaSystem(0, 5);
  Add("radio", 2).SetServiceType(kServiceRadio);

  Build(ChannelSortMode::ByProvider);
  EXPECT_EQ(Satellites(), (std::vector<int>{1, 0}));
  // With satellite 1 chosen, the satellite list stays whole so another can be picked. The other
  // lists hold only slot 0's provider, language and CA system.
  ChooseSatellite(1);
  Build(ChannelSortMode::ByProvider);
  EXPECT_EQ(Satellites(), (std::vector<int>{1, 0}));
  EXPECT_EQ(Slots(), (std::vector<int>{0}));
  EXPECT_EQ(Texts(view->ProviderChoices), (std::vector<std::string>{"B"}));
  EXPECT_EQ(Texts(view->LanguageChoices), (std::vector<std::string>{"deu"}));
  EXPECT_EQ(CaSystems(), (std::vector<int>{6}));
  EXPECT_FALSE(view->naturalOrder);

  // Choosing satellite 2 empties the view, since its only service is radio, and the satellite list
  // still offers 1 and 0.
  ChooseSatellite(2);  // only a radio service there
  Build(ChannelSortMode::ListOrder);
  EXPECT_EQ(view->count, 0);
  EXPECT_EQ(Satellites(), (std::vector<int>{1, 0}));
}

TEST_F(ChannelViewTest, ServicesWithoutASatelliteAreListedButNeverOnOne) {
  // Transponder 4 points past the three satellites, and transponder 5 at the deleted marker.
  db->Transponders[4].SetSatIndex(80);
  db->Transponders[5].SetSatIndex(kDeletedSatIndex);
  Add("on satellite 0", 0);
  Add("no transponder", kNoTransponder);
  // 6 equals the number of transponders made in SetUp, so this index is the first one past the
  // table.
  Add("just past the transponders", 6);
  Add("far past the transponders", kTransponderCapacity - 1);
  Add("satellite slot 80", 4);
  Add("deleted transponder", 5);

  Build(ChannelSortMode::ListOrder);
  // All six services are listed when no satellite is chosen, but only satellite 0 reaches the
  // satellite list.
  EXPECT_EQ(view->count, 6);
  EXPECT_EQ(Satellites(), (std::vector<int>{0}));
  ChooseSatellite(0);
  Build(ChannelSortMode::ListOrder);
  EXPECT_EQ(Slots(), (std::vector<int>{0}));
  // Choosing 80 or kNoSatellite must not gather the services that lack a real satellite.
  for (const std::uint8_t satellite : {std::uint8_t{80}, kNoSatellite}) {
    ChooseSatellite(satellite);
    Build(ChannelSortMode::ListOrder);
    EXPECT_EQ(view->count, 0) << int{satellite};
    EXPECT_EQ(Satellites(), (std::vector<int>{0}));
  }
}

TEST_F(ChannelViewTest, ChoiceListsStopAtTheirCapacitiesAndTheViewKeepsEveryService) {
  *db = MakeDatabase({.satellites = 80, .transponders = 80, .services = 0});
  for (int i = 0; i < 600; ++i) {
    // Slot i gets CA code 1 + i % 60 and transponder 79 - i % 80, so slot 0 is on satellite 79,
    // which heads the satellite list. Codes 1 to 60, 600 providers and 600 distinct two-letter
    // languages all overflow their lists: the CA list stops at 50 codes ending with 50, and
    // providers and languages stop at 500, the last provider being P499.
    TService& service = AddScrambled({static_cast<std::uint8_t>(1 + i % 60)});
    service.SetTpIndex(static_cast<std::uint16_t>(79 - i % 80));
    service.SetProvider(Numbered("P", i));
    const std::string language = {static_cast<char>('a' + i / 26 % 26),
                                  static_cast<char>('a' + i % 26), 'x'};
    service.SetLanguage(language);
  }
  Build(ChannelSortMode::ByCaSystem);
  EXPECT_EQ(view->count, 600);
  EXPECT_EQ(view->SatelliteChoices.count, 80);
  EXPECT_EQ(view->SatelliteChoices.entries.front(), 79);
  EXPECT_EQ(view->CaSystemChoices.count, 50);
  EXPECT_EQ(view->CaSystemChoices.entries.back(), 50);
  EXPECT_EQ(view->ProviderChoices.count, 500);
  EXPECT_EQ(view->ProviderChoices.entries.back().View(), "P499");
  EXPECT_EQ(view->LanguageChoices.count, 500);

  // P550 never made the capped list, yet choosing its text still selects slot 550.
  Build(ChannelSortMode::ByProvider, "P550");  // not listed, still chosen by its text
  EXPECT_EQ(Slots(), (std::vector<int>{550}));
}

// Uses no fixture; each case fills its own view.
class RemoveFromFullViewTest : public ::testing::TestWithParam<int> {};

TEST_P(RemoveFromFullViewTest, LaterEntriesMoveUpAndTheLastSlotIsFreed) {
  const int p = GetParam();
  auto view = std::make_unique<ChannelView>();
  // Each slot holds its own index, so after removing position p slot i must hold i below p and i +
  // 1 from p on. For p = 2500, slot 2500 holds 2501.
  for (int i = 0; i < kServiceCapacity; ++i) view->entries[static_cast<std::size_t>(i)] = i;
  view->count = kServiceCapacity;
  RemoveFromView(*view, p);
  EXPECT_EQ(view->count, kServiceCapacity - 1);
  for (int i = 0; i < kServiceCapacity - 1; ++i) {
    ASSERT_EQ(view->entries[static_cast<std::size_t>(i)], i < p ? i : i + 1) << "slot " << i;
  }
  EXPECT_EQ(view->entries.back(), kFreeViewEntry);
}

// Covers the first slot, a middle one, and the last two, where at most one entry moves.
INSTANTIATE_TEST_SUITE_P(Positions, RemoveFromFullViewTest, ::testing::Values(0, 2500, 4998, 4999),
                         [](const auto& info) {
                           return std::string("Slot") + std::to_string(info.param);
                         });

TEST(RemoveFromView, OutsideTheSlotsOrOnAFreeSlotTheCountStays) {
  auto view = std::make_unique<ChannelView>();
  view->entries[0] = 7;
  view->entries[1] = 3;
  view->count = 2;
  const auto before = view->entries;
  // -1 and kServiceCapacity lie outside the array, so neither the count nor any entry may change.
  for (const int p : {-1, kServiceCapacity}) {
    RemoveFromView(*view, p);
    EXPECT_EQ(view->count, 2);
    EXPECT_TRUE(view->entries == before);
  }
  // Position 2 is inside the array but past count, a free slot, so nothing is removed. Removing
  // position 0 moves 3 up and frees slot 1.
  RemoveFromView(*view, 2);
  EXPECT_EQ(view->count, 2);
  RemoveFromView(*view, 0);
  EXPECT_EQ(view->count, 1);
  EXPECT_EQ(view->entries[0], 3);
  EXPECT_EQ(view->entries[1], kFreeViewEntry);
}

}  // namespace
