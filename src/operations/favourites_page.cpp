#include "operations/favourites_page.h"

#include <string>
#include <vector>

#include "channels/channel_name_order.h"
#include "database/fav_groups.h"

namespace {

// What a name box lets the user type: one character less than the field, for its terminator.
constexpr int kNameBoxLength = static_cast<int>(TFavGroup::kMaxNameLength);

std::string CountText(int group, int count) {
  return "Fav" + std::to_string(group + 1) + " List Contains: " + std::to_string(count) + " / " +
         std::to_string(TFavGroup::kCapacity);
}

}  // namespace

FavouritesPage::FavouritesPage(ChannelDatabase& db, MessageBoxPort& messages)
    : db_(db), messages_(messages) {
  FavGrid.colWidths = {40, 371};
  FavGrid.rangeSelect = true;
  FavDelete = {{false}, "Delete Selected", "Del"};
  GroupBox11.caption = "Favourite Groups";
  RadioGroup11.caption = "Choose Group";
  for (int g = 0; g < kFavGroupCount; ++g) {
    RadioGroup11.items.push_back("Fav " + std::to_string(g + 1));
    GroupNames[static_cast<std::size_t>(g)].maxLength = kNameBoxLength;
  }
  RadioGroup11.itemIndex = 0;
  GroupBox12.caption = "Group Names";
  GroupBox13.caption = "Information";
}

void FavouritesPage::WriteHeaderTexts() {
  FavGrid.SetCell(0, 0, "Num.");
  FavGrid.SetCell(1, 0, "Name");
}

void FavouritesPage::ShowFavouritesPage() {
  RadioGroup11.itemIndex = chosenGroup;
  for (int g = 0; g < kFavGroupCount; ++g) {
    const TFavGroup& group = db_.Config.FavGroups[static_cast<std::size_t>(g)];
    // Filling the boxes stores nothing: a name is written back only when the user changes it.
    GroupNames[static_cast<std::size_t>(g)].text = group.Name();
    GroupCounts[static_cast<std::size_t>(g)].caption = CountText(g, group.Count());
  }
  shownCount = ChosenGroup().Count();
  favGridFilled = false;
  FavGrid.SetRowCount(2);
  FavGrid.SetCell(0, 1, "");
  FavGrid.SetCell(1, 1, "");
  FavGrid.enabled = true;
  FavGrid.rowMoving = shownCount > 0;
  FavDelete.enabled = shownCount > 0;
  if (shownCount == 0) return;
  FavGrid.SetRowCount(shownCount + 1);
  FavGrid.SelectRow(1);
  FillFavGrid();
  FavGrid.takesFocus = true;
}

void FavouritesPage::FillFavGrid() {
  const TFavGroup& group = ChosenGroup();
  for (int i = 0; i < shownCount; ++i) {
    const std::int16_t slot = group.Entry(i);
    const bool inUse = slot >= 0 && slot < db_.ServiceCount;
    FavGrid.SetCell(0, i + 1, std::to_string(i + 1));
    FavGrid.SetCell(1, i + 1, inUse ? db_.Services[static_cast<std::size_t>(slot)].Name() : "");
  }
  favGridFilled = true;
}

void FavouritesPage::RadioGroup11Click() {
  if (RadioGroup11.itemIndex < 0 || RadioGroup11.itemIndex >= kFavGroupCount) return;
  chosenGroup = static_cast<std::uint8_t>(RadioGroup11.itemIndex);
  ReconcileFavourites(db_);
  ShowFavouritesPage();
}

void FavouritesPage::GroupNameChange(int group) {
  if (group < 0 || group >= kFavGroupCount) return;
  Edit& box = GroupNames[static_cast<std::size_t>(group)];
  TFavGroup& stored = db_.Config.FavGroups[static_cast<std::size_t>(group)];
  // The whole field is cleared first, so nothing of a longer old name stays behind; a text longer
  // than the field holds (a full 20-character name from a file, edited) is cut, and the box shows
  // what was stored.
  stored.SetName(box.text);
  box.text = stored.Name();
}

void FavouritesPage::FavGridKeyDown(int key, ShiftState shift) {
  if (shift.ctrl && key == kKeyA && shownCount > 0) FavGrid.SelectRows(1, shownCount);
}

void FavouritesPage::FavGridRowMoved(int fromIndex, int toIndex) {
  // The rows shown selected when the drag starts (see ChannelPage::ChGridRowMoved).
  const auto [top, bottom] = FavGrid.selection;
  if (!favGridFilled || fromIndex < top || fromIndex > bottom) {
    RefreshAndFocusGrid();
    MoveCurrentRow(toIndex);
    messages_.ShowMessage("You must move Selection.", "Move Error", MessageIcon::None);
    return;
  }
  MoveRowsOnto(top, bottom, toIndex);
  MoveCurrentRow(toIndex);
}

bool FavouritesPage::CanMoveRows() const {
  return FavGrid.rowMoving && favGridFilled && shownCount > 0;
}

void FavouritesPage::MoveSelectionOnto(int dropRow) {
  const auto [top, bottom] = FavGrid.selection;
  if (dropRow < 1 || dropRow > shownCount) return;
  MoveRowsOnto(top, bottom, dropRow);
  const int newTop = dropRow < top ? dropRow : dropRow - (bottom - top);
  FavGrid.SelectBlock(newTop, newTop + (bottom - top));
}

void FavouritesPage::SortSelectionByName() {
  const auto [top, bottom] = FavGrid.selection;
  TFavGroup& group = ChosenGroup();
  // Shown, the group is reconciled: its entries are the slots of their services.
  std::vector<std::int32_t> slots;
  for (int row = top; row <= bottom; ++row) {
    const std::int16_t slot = group.Entry(row - 1);
    if (slot < 0 || slot >= db_.ServiceCount) return;
    slots.push_back(slot);
  }
  SortByName(db_, slots, NameDirection::Ascending);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    group.SetEntry(top - 1 + static_cast<int>(i), static_cast<std::int16_t>(slots[i]));
  }
  RefreshAndFocusGrid();
  FavGrid.SelectBlock(top, bottom);
}

void FavouritesPage::MoveRowsOnto(int top, int bottom, int toIndex) {
  // Dropped above the selection, its first entry takes the place of the one dropped on; dropped
  // below it, its last one does.
  if (top != toIndex) MoveFavBlock(db_, top - 1, bottom - 1, toIndex - 1, chosenGroup);
  RefreshAndFocusGrid();
}

void FavouritesPage::RefreshAndFocusGrid() {
  ReconcileFavourites(db_);
  ShowFavouritesPage();
  FavGrid.takesFocus = true;
}

void FavouritesPage::FavDeleteClick() {
  if (shownCount == 0) return;
  const auto [top, bottom] = FavGrid.selection;
  const TFavGroup& group = ChosenGroup();
  for (int r = bottom; r >= top; --r) {
    // After the reconciliation an entry is the slot of its service, whose Index it equals.
    const std::int16_t slot = group.Entry(r - 1);
    if (slot < 0 || slot >= db_.ServiceCount) continue;
    RemoveFromFavGroup(db_, db_.Services[static_cast<std::size_t>(slot)].Index(), chosenGroup);
  }
  RefreshAndFocusGrid();
  if (shownCount > 0 && FavGrid.RowCount() >= 3) MoveCurrentRow(top);
}

TFavGroup& FavouritesPage::ChosenGroup() {
  return db_.Config.FavGroups[chosenGroup % kFavGroupCount];
}

void FavouritesPage::MoveCurrentRow(int row) {
  FavGrid.SelectRow(row);
}
