// The Edit menu's commands on the selected rows of the channel or favourites list: moved as
// dragging them would move them, or sorted by name.

#include <algorithm>
#include <optional>
#include <string>

#include "shell/main_form.h"

ReorderableList* TForm1::ListOnPage() {
  switch (PageControl1.activePageIndex) {
    case kChannelsPage:
      return &channels;
    case kFavouritesPage:
      return &favourites;
    default:
      return nullptr;
  }
}

void TForm1::MoveSelectionClick(BlockMove move) {
  ReorderableList* list = ListOnPage();
  if (list == nullptr) return;
  const StringGrid& grid = list->ListGrid();
  ShowRowsStatus(MoveSelectedRows(
      *list, BlockTopAfter(move, grid.selection, list->ListedRows(), grid.pageRows)));
}

void TForm1::MoveToRowClick() {
  ReorderableList* list = ListOnPage();
  if (list == nullptr || !list->CanMoveRows()) return;
  const StringGrid::Selection block = list->ListGrid().selection;
  // The last row the block's first row can land on with the whole block still in the list.
  const int last = std::max(1, list->ListedRows() - (block.bottom - block.top));
  std::string label = "Move the selected rows to row (1 - ";
  label += std::to_string(last);
  label += "):";
  const std::optional<int> row = platform_.AskForNumber({"Move To Row", label, 1, last, block.top});
  if (row) ShowRowsStatus(MoveSelectedRows(*list, *row));
}

void TForm1::SortSelectionClick() {
  if (ReorderableList* list = ListOnPage()) ShowRowsStatus(SortSelectedRows(*list));
}

void TForm1::ShowRowsStatus(const std::optional<std::string>& text) {
  if (text) StatusBar1.simpleText = *text;
}
