// The channel page's operations on its rows: select all, insert, lock, favourites, delete, and
// moving or sorting a block of rows.

#include "channels/channel_page.h"
#include "operations/channel_operations.h"
#include "operations/chooser.h"

void ChannelPage::ChGridKeyDown(int key, ShiftState shift) {
  const ChannelView& view = *view_;
  // With Ctrl held only Ctrl+A is the grid's; the other Ctrl keys belong to the pop-up menu.
  if (shift.ctrl) {
    if (key == kKeyA && view.count > 0) ChGrid.SelectRows(1, view.count);
    return;
  }
  switch (key) {
    case kKeyUp:
    case kKeyDown:
      if (view.gridFilled) ShowChannelDetail();
      break;
    case kKeyInsert:
      if (view.naturalOrder && db_.ServiceCount < kServiceCapacity) InsertChannel();
      break;
    default:
      break;
  }
}

void ChannelPage::InsertChannel() {
  ChooserResult = kNoChoice;
  TForm2 chooser(db_, ChooserResult);
  if (platform_.RunModal(chooser) != kModalOk || ChooserResult < 0) return;
  AddService(db_, static_cast<std::uint16_t>(ChooserResult), channelFilter.kind);
  RefreshAndFocusGrid();
  // The new service is the last of its kind in the list, so it is the last row.
  MoveCurrentRow(view_->count);
}

void ChannelPage::LockClick() {
  if (view_->count == 0) return;
  const auto [top, bottom] = ChGrid.selection;
  for (const int slot : SlotsInRows(top, bottom)) ToggleLock(db_, slot);
  RestoreRows(top, bottom);
}

void ChannelPage::FavClick(int group) {
  if (view_->count == 0) return;
  const auto [top, bottom] = ChGrid.selection;
  // Row by row from the top: once the group is full, later members still leave.
  for (const int slot : SlotsInRows(top, bottom)) ToggleFavourite(db_, slot, group);
  RestoreRows(top, bottom);
}

void ChannelPage::DeleteChClick() {
  if (view_->count == 0) return;
  const auto [top, bottom] = ChGrid.selection;
  DeleteServices(db_, SlotsInRows(top, bottom));
  // The reconciliation takes the deleted services out of every group and renumbers the rest.
  RefreshAndFocusGrid();
  if (view_->count > 0 && ChGrid.RowCount() >= 3) MoveCurrentRow(top);
}

void ChannelPage::ChGridRowMoved(int fromIndex, int toIndex) {
  if (!view_->gridFilled || SlotInRow(toIndex) < 0 || SlotInRow(fromIndex) < 0) return;
  // The rows shown selected, not those of an earlier click: a right-click, a refill or Ctrl+A
  // changes the selection without one, and a drag must never move rows the user does not see.
  const auto [top, bottom] = ChGrid.selection;
  if (fromIndex < top || fromIndex > bottom) {
    RefreshAndFocusGrid();
    MoveCurrentRow(toIndex);
    platform_.ShowMessage("You must move Selection.", "Move Error", MessageIcon::None);
    return;
  }
  MoveRowsOnto(top, bottom, toIndex);
  MoveCurrentRow(toIndex);
}

bool ChannelPage::CanMoveRows() const {
  return ChGrid.rowMoving && view_->gridFilled && view_->count > 0;
}

void ChannelPage::MoveSelectionOnto(int dropRow) {
  const auto [top, bottom] = ChGrid.selection;
  if (SlotInRow(dropRow) < 0) return;
  MoveRowsOnto(top, bottom, dropRow);
  const int newTop = dropRow < top ? dropRow : dropRow - (bottom - top);
  ChGrid.SelectBlock(newTop, newTop + (bottom - top));
}

void ChannelPage::SortSelectionByName() {
  const auto [top, bottom] = ChGrid.selection;
  SortServicesByName(db_, SlotsInRows(top, bottom));
  RestoreRows(top, bottom);
}

void ChannelPage::MoveRowsOnto(int top, int bottom, int toIndex) {
  // Dropped above the selection, its first service takes the place of the one dropped on;
  // dropped below it, its last one does.
  if (top != toIndex) {
    MoveServiceBlock(db_, SlotsInRows(top, bottom), SlotInRow(toIndex),
                     top > toIndex ? BlockDirection::Up : BlockDirection::Down);
  }
  RefreshAndFocusGrid();
}

std::vector<int> ChannelPage::SlotsInRows(int top, int bottom) const {
  std::vector<int> slots;
  for (int row = top; row <= bottom; ++row) {
    if (const int slot = SlotInRow(row); slot >= 0) slots.push_back(slot);
  }
  return slots;
}

void ChannelPage::MoveCurrentRow(int row) {
  ChGrid.SelectRow(row);
}

void ChannelPage::RestoreRows(int top, int bottom) {
  RefreshAndFocusGrid();
  // Setting the selection is no click.
  ChGrid.SelectBlock(top, bottom);
}
