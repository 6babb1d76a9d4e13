// Reordering a block of rows from the keyboard on the channel and favourites pages: every key move
// gives exactly what dragging the block's first row onto the matching row gives, the block stays
// selected where it landed, and sorting puts a block in "A - Z" order among its own places.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "channels/channel_page.h"
#include "database/fav_groups.h"
#include "operations/favourites_page.h"
#include "support/channel_file_builder.h"
#include "support/fake_platform.h"

namespace {

constexpr BlockMove kMoves[] = {BlockMove::Up,       BlockMove::Down,  BlockMove::PageUp,
                                BlockMove::PageDown, BlockMove::ToTop, BlockMove::ToBottom};

// The row the block's first row is dragged onto for the same move, worked out as a person would
// drag: onto the row above or below the block, a page of rows further, or the first or last row.
// Nothing where the drag would not move the block.
std::optional<int> MatchingDropRow(BlockMove move, int top, int bottom, int rows, int page) {
  int drop = 0;
  switch (move) {
    case BlockMove::Up:
      drop = top - 1;
      break;
    case BlockMove::Down:
      drop = bottom + 1;
      break;
    case BlockMove::PageUp:
      drop = std::max(1, top - page);
      break;
    case BlockMove::PageDown:
      drop = std::min(rows, bottom + page);
      break;
    case BlockMove::ToTop:
      drop = 1;
      break;
    case BlockMove::ToBottom:
      drop = rows;
      break;
  }
  if (drop < 1 || drop > rows || (drop >= top && drop <= bottom)) return std::nullopt;
  return drop;
}

// A block of the rows, now and then one that starts at the first row or ends at the last.
std::pair<int, int> RandomBlock(std::mt19937& random, int rows) {
  int top = std::uniform_int_distribution<int>(1, rows)(random);
  int bottom = std::uniform_int_distribution<int>(top, rows)(random);
  const int end = std::uniform_int_distribution<int>(0, 3)(random);
  if (end == 1) top = 1;
  if (end == 2) bottom = rows;
  return {top, std::max(top, bottom)};
}

// Services of random kinds and names (repeated now and then), in random favourite groups.
std::unique_ptr<ChannelDatabase> RandomList(std::mt19937& random) {
  const int services = std::uniform_int_distribution<int>(2, 40)(random);
  auto db = std::make_unique<ChannelDatabase>(
      MakeDatabase({.satellites = 2, .transponders = 3, .services = services}));
  std::uniform_int_distribution<int> coin(0, 2);
  for (int s = 0; s < services; ++s) {
    TService& service = db->Services[static_cast<std::size_t>(s)];
    service.SetServiceType(coin(random) == 0 ? kServiceRadio : kServiceTv);
    service.SetName(std::string(1, static_cast<char>('A' + random() % 6)));
  }
  for (int g = 0; g < kFavGroupCount; ++g) {
    ClearFavGroup(*db, g);
    for (int s = 0; s < services; ++s) {
      if (coin(random) == 0) AddToFavGroup(*db, s, g);
    }
  }
  ReconcileFavourites(*db);
  return db;
}

std::vector<std::uint8_t> Image(const ChannelDatabase& db) {
  return MakeChannelFile(db);
}

// Two pages on two copies of one list: one moved by key, the other by the matching drag.
struct ChannelPagePair {
  explicit ChannelPagePair(const ChannelDatabase& list, int kind) {
    *keyed = list;
    *dragged = list;
    for (ChannelPage* page : {&keyPage, &dragPage}) {
      page->RefreshChannelPage();
      page->RadioGroup7.itemIndex = kind;
      page->RadioGroup7Click();
    }
  }
  std::unique_ptr<ChannelDatabase> keyed = std::make_unique<ChannelDatabase>();
  std::unique_ptr<ChannelDatabase> dragged = std::make_unique<ChannelDatabase>();
  FakePlatform platform;
  ChannelPage keyPage{*keyed, platform};
  ChannelPage dragPage{*dragged, platform};
};

TEST(ChannelBlockMove, EveryKeyMoveEqualsTheMatchingDragWithTheOtherKindBetween) {
  std::mt19937 random(23);
  int moved = 0;
  for (int round = 0; round < 600; ++round) {
    const std::unique_ptr<ChannelDatabase> list = RandomList(random);
    ChannelPagePair pages(*list, static_cast<int>(random() % 2));
    const int rows = pages.keyPage.View().count;
    if (rows == 0) continue;
    const auto [top, bottom] = RandomBlock(random, rows);
    const BlockMove move = kMoves[random() % std::size(kMoves)];
    const int pageRows = std::uniform_int_distribution<int>(1, 12)(random);
    SCOPED_TRACE("round " + std::to_string(round));

    pages.keyPage.ChGrid.SelectRows(top, bottom);
    pages.keyPage.ChGrid.pageRows = pageRows;
    const std::optional<std::string> status = MoveSelectedRows(
        pages.keyPage, BlockTopAfter(move, pages.keyPage.ChGrid.selection, rows, pageRows));
    const std::optional<int> drop = MatchingDropRow(move, top, bottom, rows, pageRows);
    ASSERT_EQ(status.has_value(), drop.has_value());
    if (!drop) {
      EXPECT_EQ(Image(*pages.keyed), Image(*list));
      continue;
    }
    ++moved;
    pages.dragPage.ChGrid.SelectRows(top, bottom);
    pages.dragPage.ChGridRowMoved(top, *drop);
    ASSERT_EQ(Image(*pages.keyed), Image(*pages.dragged));
    for (int s = 0; s < pages.keyed->ServiceCount; ++s)
      EXPECT_EQ(pages.keyed->Services[s].Index(), s);

    const int newTop = *drop < top ? *drop : *drop - (bottom - top);
    EXPECT_EQ(pages.keyPage.ChGrid.selection,
              (StringGrid::Selection{newTop, newTop + bottom - top}));
    EXPECT_EQ(pages.keyPage.ChGrid.row, newTop);
    EXPECT_EQ(*status, std::to_string(bottom - top + 1) +
                           (bottom == top ? " channel" : " channels") + " moved to row " +
                           std::to_string(newTop));
  }
  EXPECT_GT(moved, 250);
}

struct FavouritesPagePair {
  FavouritesPagePair(const ChannelDatabase& list, int group) {
    *keyed = list;
    *dragged = list;
    for (FavouritesPage* page : {&keyPage, &dragPage}) {
      page->chosenGroup = static_cast<std::uint8_t>(group);
      page->ShowFavouritesPage();
    }
  }
  std::unique_ptr<ChannelDatabase> keyed = std::make_unique<ChannelDatabase>();
  std::unique_ptr<ChannelDatabase> dragged = std::make_unique<ChannelDatabase>();
  FakePlatform platform;
  FavouritesPage keyPage{*keyed, platform};
  FavouritesPage dragPage{*dragged, platform};
};

TEST(FavouritesBlockMove, EveryKeyMoveEqualsTheMatchingDrag) {
  std::mt19937 random(24);
  int moved = 0;
  for (int round = 0; round < 600; ++round) {
    const std::unique_ptr<ChannelDatabase> list = RandomList(random);
    FavouritesPagePair pages(*list, static_cast<int>(random() % kFavGroupCount));
    const int rows = pages.keyPage.shownCount;
    if (rows == 0) continue;
    const auto [top, bottom] = RandomBlock(random, rows);
    const BlockMove move = kMoves[random() % std::size(kMoves)];
    const int pageRows = std::uniform_int_distribution<int>(1, 12)(random);
    SCOPED_TRACE("round " + std::to_string(round));

    pages.keyPage.FavGrid.SelectRows(top, bottom);
    const std::optional<std::string> status = MoveSelectedRows(
        pages.keyPage, BlockTopAfter(move, pages.keyPage.FavGrid.selection, rows, pageRows));
    const std::optional<int> drop = MatchingDropRow(move, top, bottom, rows, pageRows);
    ASSERT_EQ(status.has_value(), drop.has_value());
    if (!drop) continue;
    ++moved;
    pages.dragPage.FavGrid.SelectRows(top, bottom);
    pages.dragPage.FavGridRowMoved(top, *drop);
    ASSERT_EQ(Image(*pages.keyed), Image(*pages.dragged));
    EXPECT_TRUE(pages.platform.messages.empty());
    const int newTop = *drop < top ? *drop : *drop - (bottom - top);
    EXPECT_EQ(pages.keyPage.FavGrid.selection,
              (StringGrid::Selection{newTop, newTop + bottom - top}));
    EXPECT_EQ(pages.keyPage.FavGrid.row, newTop);
  }
  EXPECT_GT(moved, 200);
}

// The block move of a group's entries in one pass against the single moves it stands for,
// including drops inside the block.
TEST(MoveFavBlock, EqualsTheSingleMovesItStandsFor) {
  std::mt19937 random(25);
  for (int round = 0; round < 800; ++round) {
    const std::unique_ptr<ChannelDatabase> list = RandomList(random);
    const int group = static_cast<int>(random() % kFavGroupCount);
    const int count = list->Config.FavGroups[static_cast<std::size_t>(group)].Count();
    if (count == 0) continue;
    const auto [top, bottom] = RandomBlock(random, count);
    const int first = top - 1;
    const int last = bottom - 1;
    const int to = std::uniform_int_distribution<int>(0, count - 1)(random);
    ChannelDatabase oracle = *list;
    for (int i = 0; i <= last - first; ++i) {
      if (to < first) MoveFavEntry(oracle, first + i, to + i, group);
      if (to > first) MoveFavEntry(oracle, first, to, group);
    }
    ChannelDatabase blocked = *list;
    MoveFavBlock(blocked, first, last, to, group);
    ASSERT_EQ(Image(blocked), Image(oracle)) << "round " << round;
  }
}

class BlockMoveTest : public ::testing::Test {
 protected:
  // Services A, B, C, ... of the given kinds ('t' TV, 'r' radio); Fav 1 holds every service.
  void Make(const std::string& names, const std::string& kinds) {
    *db = MakeDatabase({.satellites = 1, .transponders = 1, .services = 0});
    for (std::size_t i = 0; i < names.size(); ++i) {
      TService& s = db->Services[i];
      s = TService{};
      s.SetIndex(static_cast<std::int16_t>(i));
      s.SetName(std::string(1, names[i]));
      s.SetServiceType(kinds[i] == 'r' ? kServiceRadio : kServiceTv);
      AddToFavGroup(*db, static_cast<int>(i), 0);
    }
    db->ServiceCount = static_cast<std::uint16_t>(names.size());
    page.RefreshChannelPage();
  }
  std::string List() const {
    std::string names;
    for (int s = 0; s < db->ServiceCount; ++s) names += db->Services[s].Name();
    return names;
  }
  std::string Group() const {
    std::string names;
    const TFavGroup& group = db->Config.FavGroups[0];
    for (int i = 0; i < group.Count(); ++i) names += db->Services[group.Entry(i)].Name();
    return names;
  }

  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  FakePlatform platform;
  ChannelPage page{*db, platform};
  FavouritesPage favourites{*db, platform};
};

TEST_F(BlockMoveTest, NothingMovesWhereTheBlockIsAlreadyOrWhereRowsCannotBeDragged) {
  Make("ABCD", "tttt");
  page.ChGrid.SelectRows(1, 2);
  EXPECT_EQ(MoveSelectedRows(page, BlockTopAfter(BlockMove::Up, page.ChGrid.selection, 4, 20)),
            std::nullopt);
  EXPECT_EQ(MoveSelectedRows(page, BlockTopAfter(BlockMove::ToTop, page.ChGrid.selection, 4, 20)),
            std::nullopt);
  EXPECT_EQ(
      MoveSelectedRows(page, BlockTopAfter(BlockMove::PageDown, page.ChGrid.selection, 4, 20)),
      "2 channels moved to row 3");
  EXPECT_EQ(List(), "CDAB");
  EXPECT_EQ(MoveSelectedRows(page, BlockTopAfter(BlockMove::Down, page.ChGrid.selection, 4, 20)),
            std::nullopt);

  // Listed A - Z, the rows follow the names, not the list: nothing may be dragged or moved.
  page.RadioGroup8.itemIndex = 1;
  page.RadioGroup8Click();
  page.ChGrid.SelectRows(2, 2);
  EXPECT_FALSE(page.CanMoveRows());
  EXPECT_EQ(MoveSelectedRows(page, 1), std::nullopt);
  EXPECT_EQ(SortSelectedRows(page), std::nullopt);
  EXPECT_EQ(List(), "CDAB");
}

TEST_F(BlockMoveTest, SortingTheChannelBlockLeavesTheOtherKindAndTheRestInPlace) {
  Make("DrCBqAE", "trtttrt");
  // TV rows: D C B E ... with A (radio) between: rows 1 to 3 are D, C, B.
  page.ChGrid.SelectRows(1, 3);
  EXPECT_EQ(SortSelectedRows(page), "3 channels sorted by name");
  EXPECT_EQ(List(), "BrCDqAE");
  EXPECT_EQ(page.ChGrid.selection, (StringGrid::Selection{1, 3}));
  EXPECT_EQ(page.ChGrid.row, 1);
  // Fav 1 follows its services to their new slots; the list order is its own.
  EXPECT_EQ(Group(), "DrCBqAE");
  for (int s = 0; s < db->ServiceCount; ++s) EXPECT_EQ(db->Services[s].Index(), s);
}

TEST_F(BlockMoveTest, SortingAFavouritesBlockSortsItsEntriesOnly) {
  Make("DCBAE", "ttttt");
  favourites.ShowFavouritesPage();
  favourites.FavGrid.SelectRows(2, 4);
  EXPECT_EQ(SortSelectedRows(favourites), "3 channels sorted by name");
  EXPECT_EQ(Group(), "DABCE");
  EXPECT_EQ(List(), "DCBAE");
  EXPECT_EQ(favourites.FavGrid.selection, (StringGrid::Selection{2, 4}));
  favourites.FavGrid.SelectRows(5, 5);
  EXPECT_EQ(SortSelectedRows(favourites), std::nullopt);
}

}  // namespace
