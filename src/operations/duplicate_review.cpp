/*
 * Backs the dialog that lets the user choose which duplicate copies to remove. FindDuplicates
 * gives the groups and DefaultDuplicateChoice the first marks. FillGrid lays out the copies one
 * per row, service ID groups before name groups, and builds the row-to-slot and slot-to-group maps
 * that ToggleClick uses. ShowChoice redraws the Action column, the summary and the buttons after
 * every change. chosen_, indexed by slot, is the one state the actions change, and Chosen reads it
 * out in slot order.
 */
#include "operations/duplicate_review.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "duplicates/duplicate_texts.h"
#include "export/latin1_text.h"
#include "export/record_labels.h"
#include "rescan/favourite_groups_of.h"

namespace {

// Column indices, in the order of the header texts FillGrid writes.
constexpr int kGroupColumn = 0;
constexpr int kSameColumn = 1;
constexpr int kActionColumn = 2;
constexpr int kRowColumn = 3;
constexpr int kNameColumn = 4;
constexpr int kTransponderColumn = 5;
constexpr int kLockColumn = 6;
constexpr int kFavouritesColumn = 7;

// By slot, the row the channel page shows the service on when it lists its kind in list order:
// "TV 12", "Radio 3".
std::vector<std::string> ChannelPageRows(const ChannelDatabase& db) {
  std::vector<std::string> rows;
  rows.reserve(db.ServiceCount);
  int tv = 0;
  int radio = 0;
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    const bool isRadio = db.Services[static_cast<std::size_t>(slot)].IsRadio();
    std::string row = isRadio ? "Radio " : "TV ";
    // Each kind counts from 1 on its own: TV, radio, TV gives TV 1, Radio 1, TV 2.
    row += std::to_string(isRadio ? ++radio : ++tv);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string TransponderText(const ChannelDatabase& db, const TService& service) {
  // A TpIndex past the transponder count shows as none.
  if (service.TpIndex() >= db.TransponderCount) return "none";
  return Utf8ToLatin1(TransponderLabel(db, db.Transponders[service.TpIndex()]));
}

std::string GroupsText(std::uint8_t groups) {
  std::string text;
  for (int g = 0; g < kFavGroupCount; ++g) {
    // Bit g stands for favourite group g + 1, so 0b101 gives Fav 1, Fav 3.
    if ((groups & (1u << g)) == 0) continue;
    if (!text.empty()) text += ", ";
    text += "Fav ";
    text += std::to_string(g + 1);
  }
  return text;
}

}  // namespace

DuplicateReview::DuplicateReview(const ChannelDatabase& db) : groups_(FindDuplicates(db)) {
  ToggleButton.caption = "Keep/Remove Selected";
  RemoveButton.caption = "Remove Duplicates";
  CancelButton.caption = "Cancel";
  CopiesGrid.colWidths = {50, 70, 60, 80, 200, 230, 40, 130};
  CopiesGrid.rangeSelect = true;
  chosen_.assign(db.ServiceCount, false);
  // Slots marked here start as Remove; FillGrid must run before ShowChoice, which writes the
  // Action column into the rows FillGrid made.
  for (const int slot : DefaultDuplicateChoice(groups_)) {
    chosen_[static_cast<std::size_t>(slot)] = true;
  }
  FillGrid(db);
  ShowChoice();
}

void DuplicateReview::FillGrid(const ChannelDatabase& db) {
  const std::vector<std::string> pageRows = ChannelPageRows(db);
  const std::vector<std::uint8_t> favourites = FavouriteGroupsOf(db);
  // The copies scanned twice first, then those of one name: the two kinds are apart.
  rowGroups_.assign(1, -1);
  // Row 0 is the header, so both row maps start with a -1 placeholder and stay indexable by grid
  // row.
  rowSlots_.assign(1, -1);
  // For each slot, the group of each kind it lies in, indexed by the kind, or -1.
  groupsOfSlot_.assign(db.ServiceCount, {-1, -1});
  for (const DuplicateKind kind : {DuplicateKind::SameServiceId, DuplicateKind::SameName}) {
    for (std::size_t g = 0; g < groups_.size(); ++g) {
      if (groups_[g].kind != kind) continue;
      for (const int slot : groups_[g].copies) {
        rowGroups_.push_back(static_cast<int>(g));
        rowSlots_.push_back(slot);
        groupsOfSlot_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(kind)] =
            static_cast<int>(g);
      }
    }
  }
  const int rows = static_cast<int>(rowSlots_.size());
  // At least one data row is kept, so the no-duplicates text has a row to go in.
  CopiesGrid.SetRowCount(std::max(rows, 2));
  constexpr std::array<const char*, 8> kHeaders = {"Group", "Same",        "Action", "Row",
                                                   "Name",  "Transponder", "Lock",   "Favourites"};
  for (int col = 0; col < CopiesGrid.ColCount(); ++col) {
    CopiesGrid.SetCell(col, 0, kHeaders[static_cast<std::size_t>(col)]);
  }
  if (rows == 1) CopiesGrid.SetCell(kSameColumn, 1, "No duplicates found.");
  int shownGroup = 0;
  for (int row = 1; row < rows; ++row) {
    const DuplicateGroup& group = groups_[static_cast<std::size_t>(rowGroups_[row])];
    const int slot = rowSlots_[static_cast<std::size_t>(row)];
    const TService& service = db.Services[static_cast<std::size_t>(slot)];
    // A group's copies sit on consecutive rows, so the number goes up at each group's first copy;
    // it counts groups in shown order, not by their index in groups_.
    if (slot == group.copies.front()) ++shownGroup;
    CopiesGrid.SetCell(kGroupColumn, row, std::to_string(shownGroup));
    CopiesGrid.SetCell(kSameColumn, row,
                       group.kind == DuplicateKind::SameServiceId ? "service ID" : "name");
    CopiesGrid.SetCell(kRowColumn, row, pageRows[static_cast<std::size_t>(slot)]);
    CopiesGrid.SetCell(kNameColumn, row, service.Name());
    CopiesGrid.SetCell(kTransponderColumn, row, TransponderText(db, service));
    CopiesGrid.SetCell(kLockColumn, row, service.Locked() ? "yes" : "");
    CopiesGrid.SetCell(kFavouritesColumn, row,
                       GroupsText(favourites[static_cast<std::size_t>(slot)]));
  }
}

std::vector<int> DuplicateReview::Chosen() const {
  std::vector<int> slots;
  for (std::size_t slot = 0; slot < chosen_.size(); ++slot) {
    if (chosen_[slot]) slots.push_back(static_cast<int>(slot));
  }
  return slots;
}

bool DuplicateReview::LastKeptCopy(const DuplicateGroup& group, int slot) const {
  return std::none_of(group.copies.begin(), group.copies.end(), [&](int copy) {
    return copy != slot && !chosen_[static_cast<std::size_t>(copy)];
  });
}

void DuplicateReview::ToggleClick() {
  // Each copy once, though it may be listed twice, in a group of either kind.
  std::vector<int> slots;
  const int rows = static_cast<int>(rowSlots_.size());
  // The selection is clamped to the data rows, leaving out the header.
  for (int row = std::max(CopiesGrid.selection.top, 1);
       row <= std::min(CopiesGrid.selection.bottom, rows - 1); ++row) {
    slots.push_back(rowSlots_[static_cast<std::size_t>(row)]);
  }
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  for (const int slot : slots) {
    const auto chosen = chosen_[static_cast<std::size_t>(slot)];
    // Every group the copy lies in must keep one copy.
    const auto& groups = groupsOfSlot_[static_cast<std::size_t>(slot)];
    const bool keepsOne = std::none_of(groups.begin(), groups.end(), [&](int g) {
      return g >= 0 && LastKeptCopy(groups_[static_cast<std::size_t>(g)], slot);
    });
    // Unmarking is always allowed; marking is allowed only when every group the copy lies in keeps
    // another copy. Marks made earlier in the same click count, so selecting kept copies 2 and 5
    // of one group marks 2 and leaves 5.
    if (chosen || keepsOne) chosen_[static_cast<std::size_t>(slot)] = !chosen;
  }
  ShowChoice();
}

void DuplicateReview::CopiesGridKeyDown(int key, ShiftState shift) {
  // Space toggles like the button; Shift does not stop it.
  if (key == kKeySpace && !shift.ctrl && !shift.alt) ToggleClick();
}

void DuplicateReview::ShowChoice() {
  std::size_t sameId = 0;
  for (const DuplicateGroup& group : groups_) {
    if (group.kind == DuplicateKind::SameServiceId) ++sameId;
  }
  // Row 0 is the header and keeps its caption.
  for (std::size_t row = 1; row < rowSlots_.size(); ++row) {
    CopiesGrid.SetCell(kActionColumn, static_cast<int>(row),
                       chosen_[static_cast<std::size_t>(rowSlots_[row])] ? "Remove" : "Keep");
  }
  const std::size_t chosen = Chosen().size();
  // A line a count, each a label and its number, so that it reads right for any number.
  if (groups_.empty()) {
    Summary.caption = "No duplicates found.";
  } else {
    std::string text = "Channels listed more than once (one service ID on one transponder): ";
    text += std::to_string(sameId);
    text += "\nNames on one satellite with other service IDs: ";
    text += std::to_string(groups_.size() - sameId);
    text += "\nCopies chosen for removal: ";
    text += std::to_string(chosen);
    Summary.caption = std::move(text);
  }
  // Remove needs at least one copy marked.
  RemoveButton.enabled = chosen > 0;
  ToggleButton.enabled = !groups_.empty();
}

void DuplicateReview::RemoveClick() {
  // The enabled check means closing with OK needs a marked copy even when this is called directly.
  if (RemoveButton.enabled) ModalResult = kModalOk;
}

void DuplicateReview::CancelClick() {
  ModalResult = kModalCancel;
}
