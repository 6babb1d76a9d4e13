#pragma once

// The "Edit Channels" page: the filter controls, the channel grid with its pop-up menu, and the
// "Channel Edit" panel beside it. The grid lists the ChannelView, which every change on the page
// rebuilds from scratch; the panel always shows the service of the grid's current row and is
// written to the database only by "Apply Changes".

#include <array>
#include <memory>
#include <vector>

#include "channels/channel_filter.h"
#include "channels/channel_view.h"
#include "database/channel_database.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "ui/row_block_move.h"

class ChannelPage final : public ReorderableList {
 public:
  // The platform runs the chooser a new channel needs and shows the page's one message.
  ChannelPage(ChannelDatabase& db, Platform& platform);

  // The filters: what the grid lists and in which order.
  RadioGroup RadioGroup7;  // "Tv or Radio"
  ComboBox ComboBox2;      // "Sat Sort", pick-only
  RadioGroup RadioGroup8;  // "Sort by"
  ComboBox ComboBox3;      // "Additional List", pick-only

  StringGrid ChGrid{8, 1};
  MenuItem Lock;
  std::array<MenuItem, 5> Fav;  // "Add to/Remove from Fav1" .. Fav5
  MenuItem DeleteCh;

  // The "Channel Edit" panel.
  GroupBox GroupBox7;
  Edit chName;
  Edit proName;
  MaskEdit serID;
  MaskEdit vPid;
  MaskEdit aPid;
  MaskEdit pcrPid;
  RadioGroup RadioGroup9;   // "Type"
  RadioGroup RadioGroup10;  // "CA Flag"
  StaticText StaticText3;   // the service's satellite
  StaticText StaticText4;   // the service's transponder
  Button SpeedButton8;      // "Apply Changes"

  // What the grid shows; every successful open puts it back to its start (ResetChannelView).
  ChannelFilter channelFilter;
  // The transponder the chooser of the last Insert handed back, or -1.
  int ChooserResult = -1;
  const ChannelView& View() const { return *view_; }

  // Row 0 of the grid: "Num.", "Name", "Lock", "Fav 1" .. "Fav 5".
  void WriteHeaderTexts();

  // Reconciles the favourites, rebuilds the view, fills the filter controls, selects their
  // entries and fills the grid, in this order. Leaves row 1 current when the view has rows.
  void RefreshChannelPage();
  void FillChannelFilterControls();
  void SelectChannelFilterEntries();
  void FillChannelGrid();

  // The filter handlers; each ends with a refresh and hands the grid the focus.
  void RadioGroup7Click();
  void ComboBox2Change();
  void RadioGroup8Click();
  void ComboBox3Change();

  // Loads the panel from the service of the grid's current row.
  void ShowChannelDetail();
  // The grid is painted: the panel shows the current row again, unapplied edits are dropped.
  void ChGridDrawCell();
  // Whether the cell carries a tick: "Lock" for a locked service, "Fav 1" .. "Fav 5" for a member
  // of that group. Never the header, "Num." or "Name", nor anything while the grid is not filled.
  bool ChGridCellTicked(int col, int row) const;
  bool ChGridSelectCell(int col, int row);
  // Both wheel directions.
  void ChGridMouseWheelDown();
  // "Apply Changes": writes the panel into the service of the current row and refreshes. Throws,
  // before anything is stored, ConversionError for the first number box (service ID, video,
  // audio, PCR PID) that does not hold a number and RangeError for a service ID past 65535.
  void SpeedButton8Click();

  // The channel operations on the selected rows. Ctrl+A selects every row; Up and Down load the
  // panel before the grid moves; Insert adds a channel through the chooser while the view lists
  // every service of its kind in list order.
  void ChGridKeyDown(int key, ShiftState shift = {});
  // "Lock/Unlock Selected" (Ctrl+L): each selected channel flips on its own.
  void LockClick();
  // "Add to/Remove from Fav1" .. Fav5 (Ctrl+F1 .. Ctrl+F5), group 0 to 4: members leave, the
  // others join at the group's end while it has room.
  void FavClick(int group);
  // "Delete Selected" (Del).
  void DeleteChClick();
  // A row was dragged by its number cell onto another: the selected rows, as the grid shows them
  // when the drag starts, move there.
  void ChGridRowMoved(int fromIndex, int toIndex);

  // Reordering from the keyboard and the menu, where and as the rows may be dragged: only while
  // the grid lists its kind in list order.
  bool CanMoveRows() const override;
  const StringGrid& ListGrid() const override { return ChGrid; }
  int ListedRows() const override { return view_->count; }
  void MoveSelectionOnto(int dropRow) override;
  // The services of the selected rows, in "A - Z" order among their own slots; those of the other
  // kind between them stay where they are.
  void SortSelectionByName() override;

 private:
  // The service slot shown in grid row, or -1 for a row the view does not fill.
  int SlotInRow(int row) const;
  void ClearChannelDetail();
  void SetMenuEnabled(bool enabled);
  void RefreshAndFocusGrid();
  // The service slots of rows top to bottom.
  std::vector<int> SlotsInRows(int top, int bottom) const;
  // Makes row current and the only row selected, as code does.
  void MoveCurrentRow(int row);
  // The rows top to bottom moved as a drag of the first of them onto toIndex moves them, and the
  // page refreshed.
  void MoveRowsOnto(int top, int bottom, int toIndex);
  // After an operation on rows top to bottom: the page refreshed, the first of them current and
  // all of them selected again.
  void RestoreRows(int top, int bottom);
  void InsertChannel();

  ChannelDatabase& db_;
  Platform& platform_;
  // Thousands of slots and four choice lists: kept off the stack of whoever holds the page.
  std::unique_ptr<ChannelView> view_ = std::make_unique<ChannelView>();
};
