#pragma once

// "Find Duplicates": the channels the list holds more than once, a row a copy. First the groups
// scanned twice (one kind, one service ID, one transponder), whose later copies are chosen for
// removal; then those of one name on one satellite with other service IDs (often the HD and the SD
// version), of which nothing is chosen. The user changes the choice; nothing changes here, the
// window removes the chosen copies once the dialog closes with "Remove Duplicates".

#include <array>
#include <vector>

#include "database/channel_database.h"
#include "duplicates/duplicate_groups.h"
#include "ui/controls.h"
#include "ui/platform.h"

class DuplicateReview : public ModalDialog {
 public:
  // db must be reconciled, as every page leaves it.
  explicit DuplicateReview(const ChannelDatabase& db);

  StaticText Summary;
  // "Group", "Same", "Action", "Row", "Name", "Transponder", "Lock", "Favourites".
  StringGrid CopiesGrid{8, 0};
  Button ToggleButton;  // "Keep/Remove Selected"
  Button RemoveButton;  // "Remove Duplicates"
  Button CancelButton;  // "Cancel"
  // kModalOk once Remove Duplicates closed the dialog, kModalCancel once Cancel did; 0 while open.
  int ModalResult = 0;

  const std::vector<DuplicateGroup>& Groups() const { return groups_; }
  // The slots chosen for removal, ascending.
  std::vector<int> Chosen() const;

  // The copies of the selected rows flip between "Keep" and "Remove"; a copy whose removal would
  // leave its group without one stays.
  void ToggleClick();
  // Space flips the selected copies, as it flips a tick box.
  void CopiesGridKeyDown(int key, ShiftState shift);
  void RemoveClick();
  void CancelClick();

 private:
  void FillGrid(const ChannelDatabase& db);
  void ShowChoice();
  // Whether every other copy of group is chosen while slot is not.
  bool LastKeptCopy(const DuplicateGroup& group, int slot) const;

  std::vector<DuplicateGroup> groups_;
  std::vector<bool> chosen_;    // by slot
  std::vector<int> rowGroups_;  // by grid row: the group the row's copy belongs to
  std::vector<int> rowSlots_;   // by grid row: the copy
  // By slot, the group of either kind that lists it, or -1: a copy lies in at most one of each.
  std::vector<std::array<int, 2>> groupsOfSlot_;
};
