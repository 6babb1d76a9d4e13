/*
 * Tests the service list operations on a ChannelDatabase: single and block moves, deletion,
 * adding, and the lock and favourite toggles. Block moves and deletions are checked in two ways.
 * Fixed cases pin the results, and the reference forms in the literal namespace, which move or
 * remove one record at a time, are run on hundreds of random lists and selections. The shipped
 * operations must leave the whole database equal to what those forms leave.
 */
#include "operations/channel_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "database/fav_groups.h"

namespace {

// The step-by-step forms the shipped operations must agree with, written as plainly as they are
// described: one record at a time, the whole tail moving each time.
namespace literal {

void MoveService(ChannelDatabase& db, int a, int b) {
  // Slots at or past ServiceCount and a move onto itself do nothing; negative slots are not
  // checked, so callers give only non-negative ones.
  if (a >= db.ServiceCount || b >= db.ServiceCount || a == b) return;
  // Saved first because the shifting loops overwrite slot a.
  const TService moving = db.Services[static_cast<std::size_t>(a)];
  if (a > b) {
    // Moving up shifts b..a-1 one slot later and moving down shifts a+1..b one slot earlier; the
    // saved record then lands at b.
    for (int s = a; s > b; --s) db.Services[s] = db.Services[s - 1];
  } else {
    for (int s = a; s < b; ++s) db.Services[s] = db.Services[s + 1];
  }
  db.Services[static_cast<std::size_t>(b)] = moving;
}

void MoveServiceBlock(ChannelDatabase& db, const std::vector<int>& slots, int target,
                      BlockDirection direction) {
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    if (direction == BlockDirection::Up) {
      // Up: the moved records take slots target, target+1, ... in selection order.
      literal::MoveService(db, slots[i], target + i);
    } else {
      // Down: each earlier move took a selected record from below the rest, so slots[i] has slid i
      // places earlier, and every record goes to target. For A B C D E with slots {0,1} and target
      // 3: A to 3 gives B C D A E, then slot 0 (B) to 3 gives C D A B E.
      literal::MoveService(db, slots[i] - i, target);
    }
  }
}

void DeleteServices(ChannelDatabase& db, std::vector<int> slots) {
  // Highest slot first, so a removal never shifts a slot still waiting; after sorting, duplicates
  // sit together and unique drops them.
  std::sort(slots.rbegin(), slots.rend());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  for (int slot : slots) RemoveService(db, slot);
}

}  // namespace literal

// Services named "A", "B", ... of the given kinds ('t' TV, 'r' radio), Index = slot.
std::unique_ptr<ChannelDatabase> Services(const std::string& kinds) {
  auto db = std::make_unique<ChannelDatabase>();
  // Cleared first so every slot past the named ones holds a free record.
  ClearServices(*db);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    TService& s = db->Services[i];
    s.SetIndex(static_cast<std::int16_t>(i));
    s.SetName(std::string(1, static_cast<char>('A' + i)));
    s.SetServiceType(kinds[i] == 'r' ? kServiceRadio : kServiceTv);
  }
  db->ServiceCount = static_cast<std::uint16_t>(kinds.size());
  return db;
}

std::string Names(const ChannelDatabase& db) {
  std::string names;
  for (int i = 0; i < db.ServiceCount; ++i) names += db.Services[i].Name();
  return names;
}

std::vector<int> GroupEntries(const ChannelDatabase& db, int g) {
  const TFavGroup& group = db.Config.FavGroups[static_cast<std::size_t>(g)];
  std::vector<int> entries;
  for (int i = 0; i < group.Count(); ++i) entries.push_back(group.Entry(i));
  return entries;
}

struct BlockCase {
  const char* name;
  std::string kinds;
  std::vector<int> slots;
  int target;
  BlockDirection direction;
  std::string after;
};

class MoveBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(MoveBlock, EndsAsTheStepByStepMovesLeaveIt) {
  const BlockCase& c = GetParam();
  auto db = Services(c.kinds);
  MoveServiceBlock(*db, c.slots, c.target, c.direction);
  EXPECT_EQ(Names(*db), c.after);
}

constexpr auto kUp = BlockDirection::Up;
constexpr auto kDown = BlockDirection::Down;

// TargetInsideABlockOfThree traced: with A B C D, slots {0,1,2} and target 1, A to 1 gives B A C
// D, B (now slot 0) to 1 gives A B C D, and C (now slot 0) to 1 gives B A C D. Target 9 is past
// the list, so each step is refused.
INSTANTIATE_TEST_SUITE_P(
    ChannelOperations, MoveBlock,
    ::testing::Values(
        // Rows 1-2 of A B C D E dragged onto row 4, and rows 4-5 onto row 1.
        BlockCase{"TwoDownOntoD", "ttttt", {0, 1}, 3, kDown, "CDABE"},
        BlockCase{"TwoUpOntoA", "ttttt", {3, 4}, 0, kUp, "DEABC"},
        // A, r, B, C: A and B dragged onto C; the radio service keeps its place before them.
        BlockCase{"PastAServiceOfTheOtherKind", "trtt", {0, 2}, 3, kDown, "BDAC"},
        // The first of three dragged onto the second swaps the first two; of two, nothing moves.
        BlockCase{"TargetInsideABlockOfThree", "tttt", {0, 1, 2}, 1, kDown, "BACD"},
        BlockCase{"TargetInsideABlockOfTwo", "tttt", {0, 1}, 1, kDown, "ABCD"},
        BlockCase{"OneServiceToTheEnd", "tttt", {0}, 3, kDown, "BCDA"},
        BlockCase{"TargetPastTheList", "tttt", {0, 1}, 9, kDown, "ABCD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelOperations, AddServiceWritesAWholeNonameRecordAndRefusesAFullList) {
  auto db = Services("tt");
  db->Services[2].Bytes.fill(0x5A);  // whatever the free slot held is overwritten
  ASSERT_TRUE(AddService(*db, 7, kServiceRadio));
  TService expected;
  expected.SetIndex(2);
  expected.SetTpIndex(7);
  expected.SetName("Noname");
  expected.SetProvider("Noname");
  expected.SetServiceType(kServiceRadio);
  // The whole record must equal a default TService with only index, transponder, both names and
  // type set.
  EXPECT_EQ(db->Services[2], expected);
  EXPECT_EQ(db->ServiceCount, 3);

  // A count at capacity leaves no free slot.
  db->ServiceCount = kServiceCapacity;
  EXPECT_FALSE(AddService(*db, 7, kServiceTv));
  EXPECT_EQ(db->ServiceCount, kServiceCapacity);
}

TEST(ChannelOperations, LockFlipsOnlyTheLockedBit) {
  auto db = Services("tt");
  // 0xFE to 0xFF and back shows that only bit 0 is the lock and that the other bits stay as they
  // were.
  db->Services[1].Bytes[136] = 0xFE;  // scrambled and every kept bit set, unlocked
  ToggleLock(*db, 1);
  EXPECT_EQ(db->Services[1].Bytes[136], 0xFF);
  ToggleLock(*db, 1);
  EXPECT_EQ(db->Services[1].Bytes[136], 0xFE);
  // Slot 2 equals ServiceCount, so it is a free slot and stays zero.
  ToggleLock(*db, 2);  // a free slot: nothing
  EXPECT_EQ(db->Services[2].Bytes[136], 0);
}

TEST(ChannelOperations, FavouriteToggleJoinsAtTheEndLeavesAndRespectsAFullGroup) {
  auto db = Services("ttt");
  AddToFavGroup(*db, 1, 0);
  // Slot 0 joins at the end, slot 1 was a member and leaves, and slot 2 joins after 0.
  for (int slot : {0, 1, 2}) ToggleFavourite(*db, slot, 0);
  EXPECT_EQ(GroupEntries(*db, 0), (std::vector<int>{0, 2}));

  ClearFavGroup(*db, 1);
  // 199 entries naming slots past the list leave one free place of 200.
  for (int i = 0; i < 199; ++i) AddToFavGroup(*db, 1000 + i, 1);
  // Slot 0 takes the last place, and slots 1 and 2 are refused because the group is full.
  for (int slot : {0, 1, 2}) ToggleFavourite(*db, slot, 1);
  EXPECT_EQ(db->Config.FavGroups[1].Count(), 200);
  EXPECT_TRUE(IsInFavGroup(*db, 0, 1));
  EXPECT_FALSE(IsInFavGroup(*db, 1, 1));
}

TEST(ChannelOperations, DeletingEveryServiceClearsTheList) {
  auto db = Services("trt");
  const std::vector<int> all = {2, 0, 1};
  // The slots are given out of order; the result must not depend on it.
  DeleteServices(*db, all);
  EXPECT_EQ(db->ServiceCount, 0);
  TService free;
  // A cleared slot equals a default record with index -1.
  free.SetIndex(-1);
  EXPECT_TRUE(std::all_of(db->Services.begin(), db->Services.end(),
                          [&](const TService& s) { return s == free; }));
}

// Random lists of TV and radio services with recognisable bytes, and random selections: the blocks
// and deletions the page makes (rows of one kind, contiguous in the view) and arbitrary ones.
class ChannelOperationsRandomized : public ::testing::Test {
 protected:
  // A fixed seed makes a failing round repeatable.
  std::mt19937 random{20261212};

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  std::unique_ptr<ChannelDatabase> RandomList() {
    auto db = std::make_unique<ChannelDatabase>();
    ClearServices(*db);
    // 38 of the 41 outcomes give a short list of 1 to 40 services; the other three give 1000 to
    // 5000.
    const int n = Between(0, 40) < 38 ? Between(1, 40) : Between(1000, 5000);
    for (int i = 0; i < n; ++i) {
      TService& s = db->Services[static_cast<std::size_t>(i)];
      // Random bytes in every field make a record that lands in the wrong slot very unlikely to
      // compare equal.
      for (auto& byte : s.Bytes) byte = static_cast<std::uint8_t>(Between(0, 255));
      s.SetIndex(static_cast<std::int16_t>(i));
      s.SetServiceType(Between(0, 3) == 0 ? kServiceRadio : kServiceTv);
    }
    db->ServiceCount = static_cast<std::uint16_t>(n);
    return db;
  }

  // Ascending slots: a run of rows of the view of one kind, or any subset of slots.
  std::vector<int> RandomSelection(const ChannelDatabase& db) {
    std::vector<int> slots;
    if (Between(0, 1) == 0) {
      const bool radio = Between(0, 1) == 1;
      std::vector<int> view;
      for (int i = 0; i < db.ServiceCount; ++i) {
        // view holds the slots of one kind in list order, so a run of its rows can be spread out
        // in the list.
        if (db.Services[i].IsRadio() == radio) view.push_back(i);
      }
      if (view.empty()) return slots;
      const int top = Between(0, static_cast<int>(view.size()) - 1);
      const int bottom = Between(top, static_cast<int>(view.size()) - 1);
      slots.assign(view.begin() + top, view.begin() + bottom + 1);
    } else {
      for (int i = 0; i < db.ServiceCount; ++i) {
        // Each slot is taken with one chance in four; the selection may be empty.
        if (Between(0, 3) == 0) slots.push_back(i);
      }
    }
    return slots;
  }
};

TEST_F(ChannelOperationsRandomized, BlockMovesAgreeWithTheStepByStepMoves) {
  for (int round = 0; round < 400; ++round) {
    auto shipped = RandomList();
    const std::vector<int> slots = RandomSelection(*shipped);
    // target may equal ServiceCount, one past the last slot.
    const int target = Between(0, shipped->ServiceCount);
    const BlockDirection direction = Between(0, 1) ? kUp : kDown;
    auto expected = std::make_unique<ChannelDatabase>(*shipped);
    literal::MoveServiceBlock(*expected, slots, target, direction);
    MoveServiceBlock(*shipped, slots, target, direction);
    ASSERT_TRUE(*shipped == *expected) << "round " << round;
  }
}

TEST_F(ChannelOperationsRandomized, SingleMovesAgreeWithTheStepByStepMove) {
  for (int round = 0; round < 100; ++round) {
    auto shipped = RandomList();
    // -1 and ServiceCount are both out of range; the reference form is not given negatives, so a
    // move with one must leave the list unchanged.
    const int from = Between(-1, shipped->ServiceCount);
    const int to = Between(-1, shipped->ServiceCount);
    auto expected = std::make_unique<ChannelDatabase>(*shipped);
    if (from >= 0 && to >= 0) literal::MoveService(*expected, from, to);
    MoveService(*shipped, from, to);
    ASSERT_TRUE(*shipped == *expected) << "round " << round;
  }
}

TEST_F(ChannelOperationsRandomized, DeletionsAgreeWithRemovingOneByOne) {
  for (int round = 0; round < 300; ++round) {
    auto shipped = RandomList();
    std::vector<int> slots = RandomSelection(*shipped);
    if (Between(0, 4) == 0) slots.push_back(shipped->ServiceCount + 3);  // not in use: ignored
    // Shuffled so that the shipped deletion must not rely on sorted input.
    std::shuffle(slots.begin(), slots.end(), random);
    auto expected = std::make_unique<ChannelDatabase>(*shipped);
    literal::DeleteServices(*expected, slots);
    DeleteServices(*shipped, slots);
    ASSERT_TRUE(*shipped == *expected) << "round " << round;
  }
}

}  // namespace
