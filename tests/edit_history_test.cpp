/*
 * Tests EditHistory by running a ChannelDatabase through the same edits the pages make and
 * checking what Reset, Record, Undo and Redo give back, compared by whole-database equality. Reset
 * fixes the starting state. Record adds a step only when the database changed and reports whether
 * it did, so the tests keep a snapshot only for accepted steps. The tests also check that
 * HasUnsavedChanges follows MarkSaved through undo, redo and a new edit, that only the newest
 * kStepsKept steps survive, and that Bytes stays under a limit on a full database.
 */
#include "history/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "database/fav_groups.h"
#include "operations/channel_operations.h"
#include "support/channel_file_builder.h"
#include "support/random_database.h"
#include "transponders/transponder_table.h"

namespace {

using Edit = std::function<void(ChannelDatabase&, std::mt19937&)>;

// Gives a uniform value from 0 to below - 1, or 0 when below is zero or negative, so an edit on an
// empty list still gets a slot; for example below 3 gives 0, 1 or 2.
int Pick(std::mt19937& rng, int below) {
  return below <= 0 ? 0 : std::uniform_int_distribution<int>(0, below - 1)(rng);
}

// The edits the pages make, each as the page leaves the database.
const std::vector<Edit> kEdits = {
    [](ChannelDatabase& db, std::mt19937& rng) {
      const int slot = Pick(rng, db.ServiceCount);
      // Near the end of the list slot + 1 and slot + 5 can reach past ServiceCount, so
      // DeleteServices also gets slots beyond the last service.
      const std::vector<int> slots = {slot, slot + 1, slot + 5};
      DeleteServices(db, slots);
      ReconcileFavourites(db);
    },
    [](ChannelDatabase& db, std::mt19937& rng) {
      const int from = Pick(rng, db.ServiceCount);
      std::vector<int> block;
      // Pick runs again on every check of the condition, so the end of the block is drawn anew on
      // each pass and never passes ServiceCount. The first pass always holds because from is below
      // from + draw + 1, so a non-empty list gives at least one slot.
      for (int s = from; s < std::min<int>(db.ServiceCount, from + Pick(rng, 40) + 1); ++s) {
        block.push_back(s);
      }
      // Both the drop slot and the direction are random, so blocks move up and down, onto
      // themselves and to either end.
      MoveServiceBlock(db, block, Pick(rng, db.ServiceCount),
                       Pick(rng, 2) ? BlockDirection::Up : BlockDirection::Down);
      ReconcileFavourites(db);
    },
    [](ChannelDatabase& db, std::mt19937& rng) {
      // The transponder number is drawn below TransponderCount, so the new radio service always
      // names an existing slot unless the table is empty.
      AddService(db, static_cast<std::uint16_t>(Pick(rng, db.TransponderCount)), kServiceRadio);
    },
    [](ChannelDatabase& db, std::mt19937& rng) {
      // The stride is 1 to 3 and is redrawn after every toggle, so a different scattered subset of
      // services is toggled each time.
      for (int s = 0; s < db.ServiceCount; s += 1 + Pick(rng, 3)) ToggleLock(db, s);
    },
    [](ChannelDatabase& db, std::mt19937& rng) {
      ToggleFavourite(db, Pick(rng, db.ServiceCount), Pick(rng, kFavGroupCount));
    },
    [](ChannelDatabase& db, std::mt19937& rng) {
      const std::vector<std::uint16_t> slots = {
          static_cast<std::uint16_t>(Pick(rng, db.TransponderCount))};
      // Deletion, compaction and reconciling run in the same order the page uses, so the history
      // records the database only after all three.
      DeleteTransponders(db, slots);
      CompactTransponders(db);
      ReconcileFavourites(db);
    },
    [](ChannelDatabase& db, std::mt19937& rng) {
      AppendTransponder(db, static_cast<std::uint8_t>(Pick(rng, 8)));
    },
    [](ChannelDatabase& db, std::mt19937& rng) {
      // The same two names are written every time, so repeating this edit can leave the database
      // unchanged; Record then returns false and no snapshot is kept.
      db.Config.Satellites[static_cast<std::size_t>(Pick(rng, 80))].SetName("Renamed");
      db.Config.FavGroups[static_cast<std::size_t>(Pick(rng, 5))].SetName("Group");
    },
};

// Every database in these tests lives on the heap; this copies through the copy constructor into a
// new unique_ptr.
std::unique_ptr<ChannelDatabase> Copy(const ChannelDatabase& db) {
  return std::make_unique<ChannelDatabase>(db);
}

TEST(EditHistory, UndoAndRedoRestoreEveryByteOfEveryStep) {
  // A fixed seed repeats the same 20 rounds on every run, so a failure message names a round that
  // can be replayed.
  std::mt19937 rng(1212);
  for (int round = 0; round < 20; ++round) {
    auto db = std::make_unique<ChannelDatabase>();
    FillRandomDatabase(*db, rng, RandomShapeWithin(rng, {}));
    EditHistory history;
    // The state given to Reset is the base that undo returns to, and it matches states[0].
    history.Reset(*db);
    std::vector<std::unique_ptr<ChannelDatabase>> states;
    states.push_back(Copy(*db));
    for (int step = 0; step < 12; ++step) {
      kEdits[static_cast<std::size_t>(Pick(rng, static_cast<int>(kEdits.size())))](*db, rng);
      // A snapshot is kept only for steps Record accepted, so states[k] is the database after the
      // k-th recorded step.
      if (history.Record(*db)) states.push_back(Copy(*db));
    }
    // Walks back from the last snapshot; each undo from states[s] must give states[s - 1]. For
    // example, with three recorded steps (four snapshots) the undos reach 2, 1 and 0.
    for (std::size_t s = states.size() - 1; s > 0; --s) {
      ASSERT_TRUE(history.Undo(*db));
      ASSERT_TRUE(*db == *states[s - 1]) << "round " << round << ", undo to " << s - 1;
    }
    // At the base state no step is left to undo.
    EXPECT_FALSE(history.Undo(*db));
    // Redo replays the steps in their original order until the last snapshot is reached again.
    for (std::size_t s = 1; s < states.size(); ++s) {
      ASSERT_TRUE(history.Redo(*db));
      ASSERT_TRUE(*db == *states[s]) << "round " << round << ", redo to " << s;
    }
    EXPECT_FALSE(history.Redo(*db));
  }
}

// An unchanged database and one that differs only in Signature and CRC both give no step. That
// makes a save's own fields invisible to the history.
TEST(EditHistory, NothingChangedOrOnlyWhatASaveSetsIsNoStep) {
  auto db = std::make_unique<ChannelDatabase>(MakeDatabase());
  EditHistory history;
  history.Reset(*db);
  EXPECT_FALSE(history.Record(*db));
  db->Config.Signature = {'-', 'C', 'F', 'G'};
  db->Config.SetCrc(0x12345678);
  EXPECT_FALSE(history.Record(*db));
  // Both Record calls returned false, so there is still nothing to undo.
  EXPECT_FALSE(history.CanUndo());

  // Undoing a later step leaves the save's bytes as the save left them.
  ToggleLock(*db, 0);
  ASSERT_TRUE(history.Record(*db));
  ASSERT_TRUE(history.Undo(*db));
  // Undo brings back the lock state but leaves the CRC that was set after Reset in place.
  EXPECT_EQ(db->Config.Crc(), 0x12345678u);
}

TEST(EditHistory, KnowsWhetherTheDatabaseDiffersFromTheLastOpenOrSave) {
  auto db = std::make_unique<ChannelDatabase>(MakeDatabase());
  EditHistory history;
  history.Reset(*db);
  EXPECT_FALSE(history.HasUnsavedChanges());
  const auto edit = [&] {
    ToggleLock(*db, 0);
    ASSERT_TRUE(history.Record(*db));
  };
  edit();
  EXPECT_TRUE(history.HasUnsavedChanges());
  // Undoing the only step returns to the opened state, which is also the saved one, so the list is
  // clean again.
  history.Undo(*db);
  EXPECT_FALSE(history.HasUnsavedChanges());
  history.Redo(*db);
  // After the redo, MarkSaved makes the edited state the saved one, so undoing away from it counts
  // as unsaved.
  history.MarkSaved();
  EXPECT_FALSE(history.HasUnsavedChanges());
  history.Undo(*db);
  EXPECT_TRUE(history.HasUnsavedChanges());
  // A new edit here ends the way back to what was saved: no undo reaches it any more.
  ToggleLock(*db, 3);
  ASSERT_TRUE(history.Record(*db));
  // The undo returns to the opened state, which is now the base and differs from the saved edit.
  // So changes stay unsaved and nothing is left to undo.
  history.Undo(*db);
  EXPECT_TRUE(history.HasUnsavedChanges());
  EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistory, KeepsTheLatestTwoHundredSteps) {
  auto db = std::make_unique<ChannelDatabase>(MakeDatabase());
  auto first = Copy(*db);
  EditHistory history;
  history.Reset(*db);
  // Every pass toggles one of services 0 to 19, so each Record sees a change and succeeds.
  for (int i = 0; i < 205; ++i) {
    ToggleLock(*db, i % 20);
    ASSERT_TRUE(history.Record(*db));
  }
  EXPECT_EQ(history.StepCount(), EditHistory::kStepsKept);
  int undone = 0;
  while (history.Undo(*db)) ++undone;
  EXPECT_EQ(undone, 200);
  // After 200 undos the database is the state after step five, where services 0 to 4 are each
  // locked once, so it differs from the first state.
  EXPECT_FALSE(*db == *first);  // the five oldest steps are gone
  EXPECT_TRUE(history.HasUnsavedChanges());
}

// Two hundred steps of one kind, each on a full database, fit in the memory the history may take.
struct FullEdit {
  const char* name;
  std::function<void(ChannelDatabase&, int step)> edit;
};

class EditHistoryAtFullCapacity : public ::testing::TestWithParam<FullEdit> {};

// The database is full: 80 satellites, 3500 transponders, 5000 services, and every favourite group
// filled to TFavGroup::kCapacity with slots i * 7 + g.
TEST_P(EditHistoryAtFullCapacity, TwoHundredStepsStayUnder32MB) {
  auto db = std::make_unique<ChannelDatabase>(
      MakeDatabase({.satellites = 80, .transponders = 3500, .services = 5000}));
  for (int g = 0; g < kFavGroupCount; ++g) {
    for (int i = 0; i < TFavGroup::kCapacity; ++i) AddToFavGroup(*db, i * 7 + g, g);
  }
  ReconcileFavourites(*db);
  EditHistory history;
  history.Reset(*db);
  for (int step = 0; step < 200; ++step) {
    GetParam().edit(*db, step);
    // The step number goes into the failure message, so the first edit that gave no step is named.
    ASSERT_TRUE(history.Record(*db)) << step;
  }
  // 32u << 20 is 33,554,432 bytes.
  EXPECT_LT(history.Bytes(), 32u << 20) << history.Bytes();
}

INSTANTIATE_TEST_SUITE_P(EditHistory, EditHistoryAtFullCapacity,
                         ::testing::Values(FullEdit{"DeleteNearTheTop",
                                                    [](ChannelDatabase& db, int step) {
                                                      // Deletes one of the first seven slots (step % 7),
                                                      // so the list shifts near its top every step.
                                                      const std::vector<int> slots = {step % 7};
                                                      DeleteServices(db, slots);
                                                      ReconcileFavourites(db);
                                                    }},
                                           FullEdit{"LockEveryChannel",
                                                    [](ChannelDatabase& db, int) {
                                                      // Flips the lock on all 5000 services each step, the
                                                      // widest change a single step can make to services.
                                                      for (int s = 0; s < db.ServiceCount; ++s)
                                                        ToggleLock(db, s);
                                                    }},
                                           FullEdit{"DragHalfTheList",
                                                    [](ChannelDatabase& db, int step) {
                                                      std::vector<int> block(2500);
                                                      for (int i = 0; i < 2500; ++i)
                                                        block[static_cast<std::size_t>(i)] = i;
                                                      // Moves slots 0 to 2499 toward slot 4999, 4998 or
                                                      // 4997 by step % 3.
                                                      MoveServiceBlock(db, block, 4999 - step % 3,
                                                                       BlockDirection::Down);
                                                      ReconcileFavourites(db);
                                                    }},
                                           FullEdit{"DeleteATransponderWithItsChannels",
                                                    [](ChannelDatabase& db, int step) {
                                                      // Deletes the transponder at slot step, which after
                                                      // each compaction holds a different transponder than
                                                      // at the start.
                                                      const std::vector<std::uint16_t> slots = {
                                                          static_cast<std::uint16_t>(step)};
                                                      DeleteTransponders(db, slots);
                                                      CompactTransponders(db);
                                                      ReconcileFavourites(db);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
