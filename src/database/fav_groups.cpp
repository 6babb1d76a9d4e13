/*
 * Edits the five favourite groups of the configuration block. A group keeps Count entries at the
 * front and -1 in every later slot. Removals and moves copy the entries into a vector, change them
 * there and write them back through StoreMembers, which restores that layout. Out-of-range group
 * numbers are ignored. ReconcileFavourites remaps each entry to a service slot and then sets every
 * service's Index to its slot.
 */
#include "database/fav_groups.h"

#include <algorithm>
#include <vector>

#include "database/service_index_slots.h"

namespace {

constexpr std::int16_t kFreeEntry = -1;

bool EntryMatches(std::int16_t entry, int index) {
  // A free entry is -1, so a negative index never counts as a member.
  return entry >= 0 && entry == index;
}

// Position of the first entry of the group that matches index, or -1.
int FindEntry(const TFavGroup& group, int index) {
  for (int i = 0; i < group.Count(); ++i) {
    if (EntryMatches(group.Entry(i), index)) return i;
  }
  return -1;
}

TFavGroup* Group(ChannelDatabase& db, int group) {
  if (group < 0 || group >= kFavGroupCount) return nullptr;
  return &db.Config.FavGroups[static_cast<std::size_t>(group)];
}

void ClearEntries(TFavGroup& group) {
  for (int i = 0; i < TFavGroup::kCapacity; ++i) group.SetEntry(i, kFreeEntry);
  group.SetCount(0);
}

// Writes members to the front of the group and -1 to every other slot.
void StoreMembers(TFavGroup& group, const std::vector<std::int16_t>& members) {
  ClearEntries(group);
  for (std::size_t i = 0; i < members.size(); ++i) group.SetEntry(static_cast<int>(i), members[i]);
  group.SetCount(static_cast<int>(members.size()));
}

std::vector<std::int16_t> Members(const TFavGroup& group) {
  std::vector<std::int16_t> members;
  for (int i = 0; i < group.Count(); ++i) members.push_back(group.Entry(i));
  return members;
}

}  // namespace

bool IsInFavGroup(const ChannelDatabase& db, int index, int group) {
  if (group < 0 || group >= kFavGroupCount) return false;
  return FindEntry(db.Config.FavGroups[static_cast<std::size_t>(group)], index) >= 0;
}

bool AddToFavGroup(ChannelDatabase& db, int index, int group) {
  TFavGroup* g = Group(db, group);
  // Appends after the last entry without searching the group; a group of kCapacity entries
  // refuses.
  if (g == nullptr || g->Count() >= TFavGroup::kCapacity) return false;
  const int count = g->Count();
  g->SetEntry(count, static_cast<std::int16_t>(index));
  g->SetCount(count + 1);
  return true;
}

void RemoveFromFavGroup(ChannelDatabase& db, int index, int group) {
  TFavGroup* g = Group(db, group);
  if (g == nullptr) return;
  const int at = FindEntry(*g, index);
  if (at < 0) return;
  std::vector<std::int16_t> members = Members(*g);
  // Only the first match goes; the later entries move up one place.
  members.erase(members.begin() + at);
  StoreMembers(*g, members);
}

void ClearFavGroup(ChannelDatabase& db, int group) {
  if (TFavGroup* g = Group(db, group)) ClearEntries(*g);
}

void MoveFavEntry(ChannelDatabase& db, int from, int to, int group) {
  TFavGroup* g = Group(db, group);
  if (g == nullptr || from == to) return;
  const int count = g->Count();
  if (from < 0 || from >= count || to < 0 || to >= count) return;
  std::vector<std::int16_t> members = Members(*g);
  const auto first = members.begin();
  if (from > to) {
    // Moving up: from 4 to 1 turns a b c d e into a e b c d.
    std::rotate(first + to, first + from, first + from + 1);
  } else {
    // Moving down: from 1 to 3 turns a b c d e into a c d b e.
    std::rotate(first + from, first + from + 1, first + to + 1);
  }
  StoreMembers(*g, members);
}

void MoveFavBlock(ChannelDatabase& db, int first, int last, int to, int group) {
  TFavGroup* g = Group(db, group);
  if (g == nullptr) return;
  const int count = g->Count();
  if (first < 0 || last < first || last >= count || to < 0 || to >= count) return;
  std::vector<std::int16_t> members = Members(*g);
  const auto begin = members.begin();
  if (to < first) {
    // The block lands starting at to: first 3, last 4, to 1 turns a b c d e into a d e b c.
    std::rotate(begin + to, begin + first, begin + last + 1);
  } else if (to > last) {
    // The block lands ending at to: first 0, last 1, to 3 turns a b c d e into c d a b e.
    std::rotate(begin + first, begin + last + 1, begin + to + 1);
  } else if (to > first) {
    // Dropped inside the block: the single moves, at most a group's 200 entries each.
    for (int i = first; i <= last; ++i)
      std::rotate(begin + first, begin + first + 1, begin + to + 1);
  }
  StoreMembers(*g, members);
}

void ReconcileFavourites(ChannelDatabase& db) {
  const ServiceIndexSlots slots(db);
  for (TFavGroup& group : db.Config.FavGroups) {
    std::vector<std::int16_t> members;
    for (std::int16_t entry : Members(group)) {
      const std::int16_t slot = slots.SlotOf(entry);
      // An entry with no slot is dropped; the rest close up in their order.
      if (slot >= 0) members.push_back(slot);
    }
    StoreMembers(group, members);
  }
  // Runs after the groups are remapped; once each Index equals its slot, every kept entry names
  // its service's Index again.
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    db.Services[static_cast<std::size_t>(slot)].SetIndex(static_cast<std::int16_t>(slot));
  }
}
