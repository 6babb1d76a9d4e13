/*
 * Adds copies and altered versions of scanned services to a scanned list. Append keeps Index equal
 * to slot, and copyOf records, for each original, the slot of its copy or -1. NameCopies then uses
 * copyOf to repoint group entries.
 */
#include "support/doubled_list.h"

#include <stdexcept>
#include <vector>

#include "database/fav_groups.h"

namespace {

// The slots of count services spread evenly over the first n, a third of the way into each
// n / count: in the scanned list, whose every fifth service is locked, they are not.
std::vector<int> Spread(int count, int n) {
  std::vector<int> slots;
  // With count 3 and n 30, slots are i*10 + 30/9, giving 3, 13 and 23.
  for (int i = 0; i < count; ++i) slots.push_back(i * n / count + n / (3 * count));
  return slots;
}

int Append(ChannelDatabase& db, TService service) {
  // Throws once the list is full rather than write past it.
  if (db.ServiceCount == kServiceCapacity) throw std::length_error("the service list is full");
  const int slot = db.ServiceCount++;
  service.SetIndex(static_cast<std::int16_t>(slot));
  db.Services[static_cast<std::size_t>(slot)] = service;
  return slot;
}

void NameCopies(ChannelDatabase& db, const std::vector<int>& copyOf) {
  for (int g = 0; g < kFavGroupCount; ++g) {
    TFavGroup& group = db.Config.FavGroups[static_cast<std::size_t>(g)];
    const auto copyAt = [&](int i) { return copyOf[static_cast<std::size_t>(group.Entry(i))]; };
    const int count = group.Count();
    // Odd positions that have a copy are repointed to it in place.
    for (int i = 1; i < count; i += 2) {
      if (copyAt(i) >= 0) group.SetEntry(i, static_cast<std::int16_t>(copyAt(i)));
    }
    // Only the first even position with a copy adds that copy to the group.
    for (int i = 0; i < count; i += 2) {
      if (copyAt(i) < 0) continue;
      AddToFavGroup(db, copyAt(i), g);
      break;
    }
  }
}

}  // namespace

std::unique_ptr<ChannelDatabase> MakeDoubledList(const DoubledShape& shape) {
  std::unique_ptr<ChannelDatabase> db = MakeScannedList(shape.scan);
  const int scanned = db->ServiceCount;
  std::vector<int> copyOf(static_cast<std::size_t>(scanned), -1);
  int number = 0;
  for (int original : Spread(shape.copies, scanned)) {
    TService copy = db->Services[static_cast<std::size_t>(original)];
    copy.SetLocked(number++ % 3 == 0);
    copyOf[static_cast<std::size_t>(original)] = Append(*db, copy);
  }
  for (int original : Spread(shape.versions, scanned)) {
    TService version = db->Services[static_cast<std::size_t>(original)];
    version.SetServiceId(static_cast<std::uint16_t>(version.ServiceId() + 5000));
    Append(*db, version);
  }
  NameCopies(*db, copyOf);
  return db;
}
