/*
 * Tests `FindDuplicates` against small hand-built channel lists, one rule per case. It also checks
 * `DefaultDuplicateChoice`, how `RemoveDuplicates` treats a choice of slots, how it carries locks,
 * how it rewrites favourite groups, and the user texts. `List` builds each database: two
 * satellites in use and four transponders, one of them moved to an unused satellite slot, with the
 * listed services appended at consecutive slots. The parameterised tables pair each case's input
 * with its expected groups or removals. Each case's name serves both as its test name and as its
 * printout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "duplicates/duplicate_groups.h"
#include "duplicates/duplicate_texts.h"
#include "duplicates/remove_duplicates.h"
#include "support/channel_file_builder.h"

// The printers stand beside their types, where GoogleTest's lookup finds them.
static void PrintTo(const DuplicateGroup& g, std::ostream* os) {
  *os << (g.kind == DuplicateKind::SameServiceId ? "SameServiceId{" : "SameName{");
  // Prints a group as its kind and members, such as `SameServiceId{0,2,3}`, so a failing
  // comparison shows the slots.
  for (std::size_t i = 0; i < g.copies.size(); ++i) *os << (i ? "," : "") << g.copies[i];
  *os << "}";
}

static void PrintTo(const RemovedDuplicate& r, std::ostream* os) {
  *os << r.slot << "->" << r.keptSlot;
}

namespace {

// Short names keep the group tables in `kFindCases` and `DefaultDuplicateChoice` readable.
constexpr auto kById = DuplicateKind::SameServiceId;
constexpr auto kByName = DuplicateKind::SameName;

// Satellites 0 and 1 are in use. Transponders 0 and 2 lie on satellite 0, 1 on satellite 1, and 3
// on slot 7, which is not in use; there are four.
constexpr std::uint16_t kOnUnusedSatellite = 3;
// Equals the transponder count of `List`'s database, so a service pointing here has no transponder
// and must form no group of either kind.
constexpr std::uint16_t kPastTheTransponders = 4;

// One service row for `List`. The type defaults to TV, so only rows that need radio or another
// type give it.
struct Listed {
  std::string_view name;
  std::uint16_t serviceId;
  std::uint16_t tp;
  std::uint8_t type = kServiceTv;
};

// The database starts with no services and four transponders, so every slot and transponder index
// in the cases is fixed by the order of the rows.
std::unique_ptr<ChannelDatabase> List(const std::vector<Listed>& services) {
  auto db = std::make_unique<ChannelDatabase>(
      MakeDatabase({.satellites = 2, .transponders = 4, .services = 0}));
  // Moving transponder 3 to satellite slot 7 gives a transponder that exists but lies on no
  // satellite in use.
  db->Transponders[kOnUnusedSatellite].SetSatIndex(7);
  for (const Listed& l : services) {
    // Each row goes into the next free slot, and `Index` is set to that slot, which the removal
    // tests later expect to be renumbered.
    TService& s = db->Services[db->ServiceCount];
    s.SetIndex(static_cast<std::int16_t>(db->ServiceCount));
    s.SetName(l.name);
    s.SetServiceId(l.serviceId);
    s.SetTpIndex(l.tp);
    s.SetServiceType(l.type);
    ++db->ServiceCount;
  }
  return db;
}

// --- Finding ------------------------------------------------------------------------------------

struct FindCase {
  const char* name;
  std::vector<Listed> services;
  std::vector<DuplicateGroup> expected;
};

// Prints only the case name, so a failure names the rule rather than dumping the service list.
void PrintTo(const FindCase& c, std::ostream* os) {
  *os << c.name;
}

// Each case lists rows as name, service ID, transponder and optional type. ID copies need the same
// radio kind, transponder and ID; any non-radio type counts as TV. Name versions need the same
// kind, a satellite in use, the same name after trailing blanks are cut (letter case and leading
// blanks count), and at least two IDs. Example: "AVersionBeforeTheCopies" gives the name group
// {0,1} before the ID group {1,2}, because groups are ordered by their first slot.
const std::vector<FindCase> kFindCases = {
    {"CopiesOnOneTransponder",
     {{"A", 1, 0}, {"B", 2, 0}, {"A", 1, 0}, {"A", 1, 0}},
     {{kById, {0, 2, 3}}}},
    {"SameIdOnAnotherTransponder", {{"A", 1, 0}, {"A", 1, 2}}, {}},
    {"SameIdOfAnotherKind", {{"A", 1, 0}, {"A", 1, 0, kServiceRadio}}, {}},
    {"AnyTypeButRadioIsTv", {{"A", 1, 0}, {"A", 1, 0, 7}}, {{kById, {0, 1}}}},
    {"VersionsUnderOtherIds", {{"Nova", 1, 0}, {"Nova", 2, 2}}, {{kByName, {0, 1}}}},
    {"VersionsOfOtherKinds", {{"Nova", 1, 0}, {"Nova", 2, 0, kServiceRadio}}, {}},
    {"VersionsOnOtherSatellites", {{"Nova", 1, 0}, {"Nova", 2, 1}}, {}},
    {"NamesInAnotherLetterCase", {{"Nova", 1, 0}, {"NOVA", 2, 0}}, {}},
    {"TrailingBlanksIgnored", {{"Nova  ", 1, 0}, {"Nova", 2, 0}}, {{kByName, {0, 1}}}},
    {"LeadingBlanksCount", {{" Nova", 1, 0}, {"Nova", 2, 0}}, {}},
    {"EmptyNamesMatchNothing", {{"", 1, 0}, {"", 2, 0}, {"  ", 3, 0}}, {}},
    {"NoTransponder",
     {{"A", 1, kNoTransponder}, {"A", 1, kNoTransponder}, {"A", 2, kNoTransponder}},
     {}},
    {"TransponderPastTheList",
     {{"A", 1, kPastTheTransponders},
      {"A", 1, kPastTheTransponders},
      {"A", 2, kPastTheTransponders}},
     {}},
    // The transponder exists, so its copies are copies; it lies on no satellite, so no versions.
    {"TransponderOfAnUnusedSatellite",
     {{"A", 1, kOnUnusedSatellite}, {"A", 2, kOnUnusedSatellite}, {"A", 1, kOnUnusedSatellite}},
     {{kById, {0, 2}}}},
    // The copies stand in the name group by their first alone.
    {"CopiesAndAVersion",
     {{"Nova", 1, 0}, {"Nova", 1, 0}, {"Nova", 2, 2}},
     {{kById, {0, 1}}, {kByName, {0, 2}}}},
    {"AVersionBeforeTheCopies",
     {{"Nova", 2, 2}, {"Nova", 1, 0}, {"Nova", 1, 0}},
     {{kByName, {0, 1}}, {kById, {1, 2}}}},
    {"OneNameUnderSeveralIdsIsOneGroup",
     {{"Nova", 1, 0}, {"Nova", 1, 2}, {"Nova", 2, 0}},
     {{kByName, {0, 1, 2}}}},
    {"GroupsInOrderOfTheirFirstCopy",
     {{"B", 5, 1}, {"A", 1, 0}, {"B", 5, 1}, {"A", 1, 0}},
     {{kById, {0, 2}}, {kById, {1, 3}}}},
};

class FindDuplicatesTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindDuplicatesTest, GroupsAsTheRulesSay) {
  EXPECT_EQ(FindDuplicates(*List(GetParam().services)), GetParam().expected);
}

// The generator turns each case name into the test's name, so a failure reads as
// `Rules/TrailingBlanksIgnored`.
INSTANTIATE_TEST_SUITE_P(Rules, FindDuplicatesTest, ::testing::ValuesIn(kFindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The later members of each ID group are chosen: 2 and 5 from {0,2,5}, and 4 from {1,4}. The name
// group {0,1,3} adds nothing, and the result comes out sorted.
TEST(DefaultDuplicateChoice, LaterCopiesOfEachChannelAndNoVersion) {
  const std::vector<DuplicateGroup> groups = {
      {kById, {0, 2, 5}}, {kByName, {0, 1, 3}}, {kById, {1, 4}}};
  EXPECT_EQ(DefaultDuplicateChoice(groups), (std::vector<int>{2, 4, 5}));
}

// --- Removing -----------------------------------------------------------------------------------

// Three copies of Nova on transponder 0 (slots 0, 2, 4), a version of it on transponder 2 (slot 3)
// and another channel between them (slot 1).
std::unique_ptr<ChannelDatabase> ThreeCopiesAndAVersion() {
  // Gives the groups {0,2,4} by ID and {0,3} by name, which every case in `kChoiceCases` relies
  // on.
  return List({{"Nova", 1, 0}, {"Other", 9, 1}, {"Nova", 1, 0}, {"Nova", 2, 2}, {"Nova", 1, 0}});
}

struct ChoiceCase {
  const char* name;
  std::vector<int> chosen;
  std::vector<RemovedDuplicate> expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

// Each case lists the chosen slots, then the expected removed-to-kept pairs. Examples: {0} keeps
// the next unchosen copy, 2. Choosing {0,2} leaves 4 as the kept copy for both. Choosing {0,3}
// fills the whole name group, so its first slot, 0, is spared and only 3 goes. In the last case,
// -1, 5 (equal to the count) and 4999 fall outside the list, and the repeated 2 is removed once.
const std::vector<ChoiceCase> kChoiceCases = {
    {"LaterCopies", {2, 4}, {{2, 0}, {4, 0}}},
    {"EveryCopyKeepsTheFirst", {4, 0, 2}, {{2, 0}, {4, 0}}},
    {"FirstCopyGoesToTheNext", {0}, {{0, 2}}},
    {"SameChannelBeforeAVersion", {0, 2}, {{0, 4}, {2, 4}}},
    {"VersionToItsFirst", {3}, {{3, 0}}},
    {"BothVersionsKeepTheFirst", {0, 3}, {{3, 0}}},
    {"ServiceInNoGroupStays", {1}, {}},
    {"SlotsPastTheListAndRepeats", {-1, 5, 4999, 2, 2}, {{2, 0}}},
};

class RemoveChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RemoveChoiceTest, RemovesWhatWasChosenAndKeepsOneCopy) {
  const auto db = ThreeCopiesAndAVersion();
  const std::vector<DuplicateGroup> groups = FindDuplicates(*db);
  // The assertion stops the case if the groups differ, since every expected pair depends on these
  // exact slots.
  ASSERT_EQ(groups, (std::vector<DuplicateGroup>{{kById, {0, 2, 4}}, {kByName, {0, 3}}}));
  const std::vector<RemovedDuplicate> removed = RemoveDuplicates(*db, groups, GetParam().chosen);
  EXPECT_EQ(removed, GetParam().expected);
  // Each removed pair is one service fewer out of the five.
  EXPECT_EQ(static_cast<std::size_t>(db->ServiceCount), 5 - removed.size());
}

INSTANTIATE_TEST_SUITE_P(Choices, RemoveChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The default choice removes slots 2 and 4. A, B and C close up to slots 0 to 2, and each `Index`
// equals its new slot. The "copy" provider on slot 2 shows that the first A stayed, not its copy.
// The freed slot 3 must match a free slot exactly.
TEST(RemoveDuplicates, OthersKeepTheirOrderAndIndexIsSlot) {
  const auto db = List({{"A", 1, 0}, {"B", 2, 0}, {"A", 1, 0}, {"C", 3, 1}, {"A", 1, 0}});
  db->Services[2].SetProvider("copy");
  const std::vector<DuplicateGroup> groups = FindDuplicates(*db);
  RemoveDuplicates(*db, groups, DefaultDuplicateChoice(groups));
  ASSERT_EQ(db->ServiceCount, 3);
  for (int slot = 0; slot < 3; ++slot) {
    // `"ABC"[slot]` gives the one-letter name expected at each slot.
    EXPECT_EQ(db->Services[slot].Name(), std::string(1, "ABC"[slot]));
    EXPECT_EQ(db->Services[slot].Index(), slot);
    EXPECT_NE(db->Services[slot].Provider(), "copy");
  }
  EXPECT_EQ(db->Services[3], FreeServiceSlot());
}

// The groups are A {0,1} and B {2,3}, and the default choice removes slots 1 and 3. The lock on
// slot 1 passes to A at slot 0. B's own lock at slot 2 moves with it to slot 1. C, now at slot 2,
// stays unlocked.
TEST(RemoveDuplicates, KeptCopyIsLockedWhenAnyCopyWas) {
  const auto db = List({{"A", 1, 0}, {"A", 1, 0}, {"B", 2, 0}, {"B", 2, 0}, {"C", 3, 0}});
  db->Services[1].SetLocked(true);
  db->Services[2].SetLocked(true);
  const std::vector<DuplicateGroup> groups = FindDuplicates(*db);
  RemoveDuplicates(*db, groups, DefaultDuplicateChoice(groups));
  ASSERT_EQ(db->ServiceCount, 3);
  EXPECT_TRUE(db->Services[0].Locked());   // A took its copy's lock
  EXPECT_TRUE(db->Services[1].Locked());   // B kept its own
  EXPECT_FALSE(db->Services[2].Locked());  // C had nothing to take
}

std::vector<std::int16_t> Members(const ChannelDatabase& db, int g) {
  const TFavGroup& group = db.Config.FavGroups[static_cast<std::size_t>(g)];
  std::vector<std::int16_t> members;
  for (int i = 0; i < group.Count(); ++i) members.push_back(group.Entry(i));
  return members;
}

void SetMembers(ChannelDatabase& db, int g, const std::vector<std::int16_t>& members) {
  TFavGroup& group = db.Config.FavGroups[static_cast<std::size_t>(g)];
  for (std::size_t i = 0; i < members.size(); ++i) group.SetEntry(static_cast<int>(i), members[i]);
  group.SetCount(static_cast<int>(members.size()));
}

TEST(RemoveDuplicates, KeptCopyTakesTheRemovedCopiesPlacesInTheGroups) {
  // A at 0 with its copies at 2 and 4; X at 1 and Y at 3. After the removal A, X, Y are 0, 1, 2.
  const auto db = List({{"A", 1, 0}, {"X", 2, 1}, {"A", 1, 0}, {"Y", 3, 1}, {"A", 1, 0}});
  SetMembers(*db, 0, {1, 2, 3});  // a copy alone: the kept copy takes its place
  SetMembers(*db, 1, {0, 3, 2});  // the kept copy before a copy: the copy's entry goes
  SetMembers(*db, 2, {2, 1, 0});  // the kept copy after a copy: it keeps its own place
  SetMembers(*db, 3, {4, 3, 2});  // two copies: the first one's place, once
  SetMembers(*db, 4, {3});        // no copy: nothing changes
  const std::vector<DuplicateGroup> groups = FindDuplicates(*db);
  RemoveDuplicates(*db, groups, DefaultDuplicateChoice(groups));
  // Entries are rewritten, then renumbered after slots 2 and 4 go: X stays 1 and Y moves from 3 to
  // 2. Example: group 0 {1,2,3} becomes {1,0,3} and then {1,0,2}. Group 3 {4,3,2} becomes {0,3},
  // because 2 is dropped once 0 is present, and then {0,2}.
  EXPECT_EQ(Members(*db, 0), (std::vector<std::int16_t>{1, 0, 2}));
  EXPECT_EQ(Members(*db, 1), (std::vector<std::int16_t>{0, 2}));
  EXPECT_EQ(Members(*db, 2), (std::vector<std::int16_t>{1, 0}));
  EXPECT_EQ(Members(*db, 3), (std::vector<std::int16_t>{0, 2}));
  EXPECT_EQ(Members(*db, 4), (std::vector<std::int16_t>{2}));
}

// Only slot 0 is chosen, so the copy at slot 2 is kept. It takes slot 0's lock and, after the
// removal, sits at slot 1. Group 0 {0,1} becomes {2,1} and then {1,0}. In group 1 {1,2,0}, the 0
// is dropped because 2 is already there, leaving {1,2}, which becomes {0,1}.
TEST(RemoveDuplicates, KeptCopyLaterInTheListTakesTheFirstCopysPlaces) {
  const auto db = List({{"A", 1, 0}, {"X", 2, 1}, {"A", 1, 0}});
  db->Services[0].SetLocked(true);
  SetMembers(*db, 0, {0, 1});
  SetMembers(*db, 1, {1, 2, 0});
  RemoveDuplicates(*db, FindDuplicates(*db), std::vector<int>{0});
  ASSERT_EQ(db->ServiceCount, 2);  // X, then the copy of A
  EXPECT_TRUE(db->Services[1].Locked());
  EXPECT_EQ(Members(*db, 0), (std::vector<std::int16_t>{1, 0}));
  EXPECT_EQ(Members(*db, 1), (std::vector<std::int16_t>{0, 1}));
}

// --- Texts --------------------------------------------------------------------------------------

TEST(DuplicateTexts, CountInWords) {
  // The singular is used only for a count of one; zero takes the plural.
  EXPECT_EQ(DuplicatesRemovedText(0), "0 duplicates removed");
  EXPECT_EQ(DuplicatesRemovedText(1), "1 duplicate removed");
  EXPECT_EQ(DuplicatesRemovedText(3), "3 duplicates removed");
}

TEST(DuplicateTexts, RemovedCopyBySlotNameAndKind) {
  // The stored name's high bytes appear in the line as different, longer byte sequences, so the
  // text converts the name rather than copying it. The line gives the removed slot, the quoted
  // name, the kind and the kept slot.
  const auto db =
      List({{"Radio \xE9t\xE9", 1, 0, kServiceRadio}, {"Radio \xE9t\xE9", 1, 0, kServiceRadio}});
  EXPECT_EQ(RemovedDuplicateLine(*db, {1, 0}),
            "duplicate removed: slot 1 \"Radio \xC3\xA9t\xC3\xA9\" radio, slot 0 kept");
}

}  // namespace
