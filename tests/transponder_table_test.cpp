/*
 * Checks that ListSatelliteTransponders reports one satellite's transponders into a fixed slot
 * array. It also checks that DeleteTransponders, run on seeded random databases, leaves exactly
 * the same database as deleting each slot in turn with the literal helper. A hand-built case
 * covers deleting the last service.
 */
#include "transponders/transponder_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "support/channel_file_builder.h"
#include "support/literal_transponder_deletion.h"

namespace {

TEST(ListSatelliteTransponders, ListsTheSatellitesSlotsInTableOrderAndFillsTheRest) {
  auto db = std::make_unique<ChannelDatabase>(MakeDatabase({.satellites = 3, .transponders = 10}));
  db->Transponders[4].SetSatIndex(kDeletedSatIndex);
  TransponderSlots slots;
  // Starting from 7 shows that every slot past the returned count is overwritten with
  // kNoTransponder rather than left as it was.
  slots.fill(7);

  ASSERT_EQ(ListSatelliteTransponders(*db, 1, slots), 2);
  EXPECT_EQ(slots[0], 1);
  EXPECT_EQ(slots[1], 7);
  for (std::size_t i = 2; i < slots.size(); ++i) ASSERT_EQ(slots[i], kNoTransponder) << i;
  EXPECT_EQ(ListSatelliteTransponders(*db, 3, slots), 0);
}

// Services on a few transponders, so that deletions hit many of them, with here and there a
// service marked free inside the list and a transponder index that points nowhere; past the
// list, sometimes bytes that are not a free slot.
std::unique_ptr<ChannelDatabase> RandomDatabase(std::mt19937& random) {
  auto db = std::make_unique<ChannelDatabase>(MakeDatabase({.satellites = 2, .transponders = 12}));
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  db->ServiceCount = static_cast<std::uint16_t>(pick(0, 120));
  for (int i = 0; i < db->ServiceCount; ++i) {
    TService& s = db->Services[i];
    s.SetName("Service " + std::to_string(i));
    // About one service in twenty gets index -1, which puts a free-marked entry inside the list.
    s.SetIndex(static_cast<std::int16_t>(pick(0, 19) == 0 ? -1 : i));
    // About one in thirty gets kNoTransponder, and values run 0 to 12, so 12 points one past the
    // twelve transponders.
    s.SetTpIndex(static_cast<std::uint16_t>(pick(0, 29) == 0 ? kNoTransponder : pick(0, 12)));
  }
  // In about one database in four, the entry just past ServiceCount holds a name, so it is not a
  // free slot.
  if (pick(0, 3) == 0) db->Services[db->ServiceCount].SetName("Left past the list");
  return db;
}

std::vector<std::uint16_t> RandomSlots(std::mt19937& random) {
  // Lists of one to five slots drawn from 0 to 12 can repeat a slot or name one past the table.
  std::vector<std::uint16_t> slots(std::uniform_int_distribution<std::size_t>(1, 5)(random));
  for (std::uint16_t& slot : slots) {
    slot = static_cast<std::uint16_t>(std::uniform_int_distribution<int>(0, 12)(random));
  }
  return slots;
}

TEST(DeleteTransponders, EndsExactlyAsDeletingEachSlotInTurnLiterally) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::mt19937 random(seed);
    const std::unique_ptr<ChannelDatabase> shipped = RandomDatabase(random);
    const std::vector<std::uint16_t> slots = RandomSlots(random);
    // The copy is taken before either deletion runs, so both paths start from identical bytes.
    auto literal = std::make_unique<ChannelDatabase>(*shipped);

    DeleteTransponders(*shipped, slots);
    for (const std::uint16_t slot : slots) DeleteTransponderLiterally(*literal, slot);
    ASSERT_TRUE(*shipped == *literal) << "seed " << seed;
  }
}

TEST(DeleteTransponders, TakingTheLastServiceLeavesEverySlotFree) {
  auto db = std::make_unique<ChannelDatabase>(
      MakeDatabase({.satellites = 1, .transponders = 2, .services = 1}));
  // Index 3 lies past the one-service list, so clearing it shows that deletion also resets
  // leftovers.
  db->Services[3].SetName("Left past the list");
  const std::uint16_t slot = 0;
  DeleteTransponders(*db, {&slot, 1});

  EXPECT_EQ(db->ServiceCount, 0);
  for (const TService& s : db->Services) ASSERT_TRUE(s == FreeServiceSlot());
  TTransponder deleted;
  // A deleted transponder reads as all 0xFF bytes.
  deleted.Bytes.fill(0xFF);
  EXPECT_EQ(db->Transponders[0], deleted);
  EXPECT_EQ(db->TransponderCount, 2);  // until the compaction
}

}  // namespace
