#pragma once

// Removes the copies the user chose from the groups FindDuplicates found, so that the channel is
// listed once and keeps whatever the user gave any of its copies.

#include <span>
#include <vector>

#include "database/channel_database.h"
#include "duplicates/duplicate_groups.h"

// A copy that went, and the copy that took its place; both by their slots before the removal.
struct RemovedDuplicate {
  int slot;
  int keptSlot;
  friend bool operator==(const RemovedDuplicate&, const RemovedDuplicate&) = default;
};

// chosen: slots picked for removal, in any order; a slot that no group lists is never removed,
// nor is a slot past the list.
// - A group with every copy picked keeps its first anyway (the groups taken in order), so the last
//   copy of a channel is never lost.
// - Each removed copy hands over to one kept copy: the first copy not picked of the first
//   SameServiceId group that lists it, or, where none does, of the first SameName group that does.
// - The kept copy is locked if it was or any copy it takes over was.
// - In each favourite group the kept copy takes a removed copy's place, unless the group holds it
//   already (then the removed copy's entry just goes, and the kept copy keeps its own place); it
//   never comes to stand twice in a group.
// - Then the removed services leave the list, the others keep their order, and the favourites are
//   reconciled as after any deletion (Index = slot again).
//
// db must be reconciled (every service's Index its slot, every group entry a slot), as the open
// leaves it and each page's upkeep after an edit: the entries are matched to the groups' copies as
// slots, and the closing reconciliation reads them as Index values. groups are those FindDuplicates
// found in db as it is.
//
// Returns the removed copies in slot order. Time linear in the services and group entries.
std::vector<RemovedDuplicate> RemoveDuplicates(ChannelDatabase& db,
                                               const std::vector<DuplicateGroup>& groups,
                                               std::span<const int> chosen);
