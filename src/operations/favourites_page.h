#pragma once

// The "Edit Favourites" page: the members of one of the five groups in a grid, the group names and
// their member counts. Members are reordered by dragging a selected block and removed with Del;
// the services themselves stay.

#include <array>
#include <cstdint>

#include "channelfile/notifications.h"
#include "database/channel_database.h"
#include "ui/controls.h"
#include "ui/row_block_move.h"

class FavouritesPage final : public ReorderableList {
 public:
  FavouritesPage(ChannelDatabase& db, MessageBoxPort& messages);

  StringGrid FavGrid{2, 1};
  MenuItem FavDelete;
  GroupBox GroupBox11;  // "Favourite Groups"
  RadioGroup RadioGroup11;
  GroupBox GroupBox12;                                 // "Group Names"
  std::array<Edit, kFavGroupCount> GroupNames;         // Edit2 .. Edit6
  GroupBox GroupBox13;                                 // "Information"
  std::array<StaticText, kFavGroupCount> GroupCounts;  // StaticText13 .. StaticText17

  std::uint8_t chosenGroup = 0;  // kept when another file is opened
  int shownCount = 0;
  bool favGridFilled = false;

  // Row 0 of the grid: "Num.", "Name".
  void WriteHeaderTexts();

  void ShowFavouritesPage();
  void FillFavGrid();

  void RadioGroup11Click();
  // The user changed the name box of group (0 to 4): the name is stored at once.
  void GroupNameChange(int group);
  void FavGridKeyDown(int key, ShiftState shift);
  void FavGridRowMoved(int fromIndex, int toIndex);
  void FavDeleteClick();

  // Reordering from the keyboard and the menu, where and as the rows may be dragged.
  bool CanMoveRows() const override;
  const StringGrid& ListGrid() const override { return FavGrid; }
  int ListedRows() const override { return shownCount; }
  void MoveSelectionOnto(int dropRow) override;
  void SortSelectionByName() override;

 private:
  TFavGroup& ChosenGroup();
  // The selected rows top to bottom moved as a drag of the first of them onto toIndex moves them.
  void MoveRowsOnto(int top, int bottom, int toIndex);
  // The group reconciled and shown again, the grid taking the focus.
  void RefreshAndFocusGrid();
  // Makes row current and the only row selected, as code does.
  void MoveCurrentRow(int row);

  ChannelDatabase& db_;
  MessageBoxPort& messages_;
};
