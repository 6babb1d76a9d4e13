/*
 * Edits the service list of a ChannelDatabase in place: adding, locking, favourites, deleting,
 * single moves, sorting by name and block moves. Single moves and block moves share MoveElement. A
 * block move first works out a permutation of slot numbers, then copies each record once into its
 * final slot. The permutation comes from one direct pass when the block simply jumps past the
 * target, and from replaying single moves otherwise.
 */
#include "operations/channel_operations.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "channels/channel_name_order.h"
#include "database/fav_groups.h"

namespace {

// Takes element from out of the first n and puts it at to, as MoveService does with records.
template <class It>
void MoveElement(It first, int n, int from, int to) {
  // Moves out of range or onto themselves change nothing, and replayed block steps are skipped the
  // same way.
  if (from < 0 || to < 0 || from >= n || to >= n || from == to) return;
  if (from > to) {
    // The rotation brings the element to its new place and shifts the elements between by one.
    // From 3 to 1 turns a b c d e into a d b c e; the other branch, from 1 to 3, gives a c d b e.
    std::rotate(first + to, first + from, first + from + 1);
  } else {
    std::rotate(first + from, first + from + 1, first + to + 1);
  }
}

bool IsOrdinaryBlock(std::span<const int> slots, int target, BlockDirection direction, int n) {
  if (slots.empty() || target < 0 || target >= n) return false;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] < 0 || slots[i] >= n || (i > 0 && slots[i] <= slots[i - 1])) return false;
  }
  // Ordinary means strictly ascending, in range, and with the target outside the block on the side
  // it moves to.
  return direction == BlockDirection::Up ? target < slots.front() : target > slots.back();
}

// The order of an ordinary block move, in one pass: the block lands right before the service at
// target (up) or right after it (down), and everything else keeps its order.
std::vector<int> OrdinaryBlockOrder(std::span<const int> slots, int target,
                                    BlockDirection direction, int n) {
  std::vector<bool> inBlock(static_cast<std::size_t>(n));
  for (int slot : slots) inBlock[static_cast<std::size_t>(slot)] = true;
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(n));
  // Up, with block {3, 4}, target 1 and n 6, this gives 0 3 4 1 2 5, as MoveService(3, 1) then
  // MoveService(4, 2) would.
  for (int slot = 0; slot < n; ++slot) {
    if (direction == BlockDirection::Up && slot == target) {
      order.insert(order.end(), slots.begin(), slots.end());
    }
    if (!inBlock[static_cast<std::size_t>(slot)]) order.push_back(slot);
    if (direction == BlockDirection::Down && slot == target) {
      order.insert(order.end(), slots.begin(), slots.end());
    }
  }
  return order;
}

// Any other block (a target inside the block, say) replays the single moves on slot numbers, which
// costs two bytes a step where the records cost 138.
std::vector<int> ReplayedBlockOrder(std::span<const int> slots, int target,
                                    BlockDirection direction, int n) {
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const int step = static_cast<int>(i);
    if (direction == BlockDirection::Up) {
      // Each step works on the order as changed by the steps before.
      MoveElement(order.begin(), n, slots[i], target + step);
    } else {
      MoveElement(order.begin(), n, slots[i] - step, target);
    }
  }
  return order;
}

}  // namespace

bool AddService(ChannelDatabase& db, std::uint16_t transponder, std::uint8_t kind) {
  if (db.ServiceCount >= kServiceCapacity) return false;
  TService service;
  // The record's Index is the slot it lands in.
  service.SetIndex(static_cast<std::int16_t>(db.ServiceCount));
  service.SetTpIndex(transponder);
  service.SetName("Noname");
  service.SetProvider("Noname");
  service.SetServiceType(kind);
  db.Services[db.ServiceCount++] = service;
  return true;
}

void ToggleLock(ChannelDatabase& db, int slot) {
  if (slot < 0 || slot >= db.ServiceCount) return;
  TService& service = db.Services[static_cast<std::size_t>(slot)];
  service.SetLocked(!service.Locked());
}

void ToggleFavourite(ChannelDatabase& db, int slot, int group) {
  if (slot < 0 || slot >= db.ServiceCount) return;
  // Favourite groups hold the service's Index, not its slot.
  const int index = db.Services[static_cast<std::size_t>(slot)].Index();
  if (IsInFavGroup(db, index, group)) {
    RemoveFromFavGroup(db, index, group);
  } else {
    AddToFavGroup(db, index, group);
  }
}

void DeleteServices(ChannelDatabase& db, std::span<const int> slots) {
  std::vector<bool> doomed(db.ServiceCount);
  for (int slot : slots) {
    if (slot >= 0 && slot < db.ServiceCount) doomed[static_cast<std::size_t>(slot)] = true;
  }
  // Slots are marked first, so repeated or out-of-range slots do not matter, and then all are
  // removed in one call.
  RemoveServicesIf(db, [&](int slot) { return doomed[static_cast<std::size_t>(slot)]; });
}

void MoveService(ChannelDatabase& db, int from, int to) {
  MoveElement(db.Services.begin(), db.ServiceCount, from, to);
}

void SortServicesByName(ChannelDatabase& db, std::span<const int> slots) {
  std::vector<std::int32_t> sorted;
  for (int slot : slots) {
    // One out-of-range slot leaves the list unchanged.
    if (slot < 0 || slot >= db.ServiceCount) return;
    sorted.push_back(slot);
  }
  SortByName(db, sorted, NameDirection::Ascending);
  std::vector<TService> taken;
  taken.reserve(sorted.size());
  // The records are copied out before any is written back, since a slot is both a source and a
  // destination. With slots 2, 5, 7 holding C, A, B, sorted comes back as 5, 7, 2, and slots 2, 5,
  // 7 get A, B, C.
  for (const std::int32_t slot : sorted)
    taken.push_back(db.Services[static_cast<std::size_t>(slot)]);
  for (std::size_t i = 0; i < taken.size(); ++i) {
    db.Services[static_cast<std::size_t>(slots[i])] = taken[i];
  }
}

void MoveServiceBlock(ChannelDatabase& db, std::span<const int> slots, int target,
                      BlockDirection direction) {
  const int n = db.ServiceCount;
  const std::vector<int> order = IsOrdinaryBlock(slots, target, direction, n)
                                     ? OrdinaryBlockOrder(slots, target, direction, n)
                                     : ReplayedBlockOrder(slots, target, direction, n);
  // Each record is copied once, into its final slot.
  const std::vector<TService> before(db.Services.begin(), db.Services.begin() + n);
  // order[slot] is the old slot whose record ends up in slot.
  for (int slot = 0; slot < n; ++slot) {
    db.Services[static_cast<std::size_t>(slot)] = before[static_cast<std::size_t>(order[slot])];
  }
}
