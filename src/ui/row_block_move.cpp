/*
 * Computes where a selected block of rows should land, then moves or sorts the block through the
 * list's interface and returns the English status text for each change.
 */
#include "ui/row_block_move.h"

#include <algorithm>

namespace {

int BlockSize(StringGrid::Selection block) {
  return block.bottom - block.top + 1;
}

std::string Channels(int count) {
  return std::to_string(count) + (count == 1 ? " channel" : " channels");
}

}  // namespace

int BlockTopAfter(BlockMove move, StringGrid::Selection block, int listedRows, int pageRows) {
  // A page of fewer than one row still moves by one.
  const int page = std::max(pageRows, 1);
  switch (move) {
    case BlockMove::Up:
      // Results may fall outside the list; MoveSelectedRows clamps them.
      return block.top - 1;
    case BlockMove::Down:
      return block.top + 1;
    case BlockMove::PageUp:
      return block.top - page;
    case BlockMove::PageDown:
      return block.top + page;
    case BlockMove::ToTop:
      return 1;
    case BlockMove::ToBottom:
      // The block's last row lands on the last listed row, so a 3-row block in 10 rows gets top 8.
      return listedRows - BlockSize(block) + 1;
  }
  return block.top;
}

std::optional<std::string> MoveSelectedRows(ReorderableList& list, int newTop) {
  if (!list.CanMoveRows()) return std::nullopt;
  const StringGrid::Selection block = list.ListGrid().selection;
  const int size = BlockSize(block);
  if (block.top < 1 || block.bottom > list.ListedRows() || size < 1) return std::nullopt;
  // Clamped so the whole block fits: with 10 rows and a block of 3, a newTop of 9 becomes 8.
  const int top = std::clamp(newTop, 1, list.ListedRows() - size + 1);
  if (top == block.top) return std::nullopt;
  // Above the block the row dropped on is where its first row lands; below it, where its last
  // row lands.
  list.MoveSelectionOnto(top < block.top ? top : top + size - 1);
  std::string text = Channels(size);
  text += " moved to row ";
  text += std::to_string(top);
  return text;
}

std::optional<std::string> SortSelectedRows(ReorderableList& list) {
  if (!list.CanMoveRows()) return std::nullopt;
  const StringGrid::Selection block = list.ListGrid().selection;
  // Sorting needs at least two selected rows.
  if (block.top < 1 || block.bottom > list.ListedRows() || BlockSize(block) < 2) {
    return std::nullopt;
  }
  list.SortSelectionByName();
  std::string text = Channels(BlockSize(block));
  text += " sorted by name";
  return text;
}
