#include "duplicates/remove_duplicates.h"

#include "database/fav_groups.h"

namespace {

constexpr int kNone = -1;

class Removal {
 public:
  Removal(const ChannelDatabase& db, const std::vector<DuplicateGroup>& groups,
          std::span<const int> chosen)
      : count_(db.ServiceCount),
        picked_(static_cast<std::size_t>(count_)),
        keptFor_(static_cast<std::size_t>(count_), kNone) {
    for (int slot : chosen) {
      if (InList(slot)) Picked(slot) = true;
    }
    // Unpicking only ever adds kept copies, so after one pass every group has one.
    for (const DuplicateGroup& group : groups) {
      if (FirstKept(group) != kNone) continue;
      for (int slot : group.copies) {
        if (InList(slot)) {
          Picked(slot) = false;
          break;
        }
      }
    }
    // A copy of the same channel takes over before another version of it. A picked slot that no
    // group lists is given no kept copy, and so stays.
    for (const DuplicateKind kind : {DuplicateKind::SameServiceId, DuplicateKind::SameName}) {
      for (const DuplicateGroup& group : groups) {
        if (group.kind != kind) continue;
        const int kept = FirstKept(group);
        for (int slot : group.copies) {
          if (InList(slot) && Picked(slot) && KeptFor(slot) == kNone) KeptFor(slot) = kept;
        }
      }
    }
  }

  bool IsRemoved(int slot) const { return KeptFor(slot) != kNone; }

  void CarryLocks(ChannelDatabase& db) const {
    for (int slot = 0; slot < count_; ++slot) {
      const int kept = KeptFor(slot);
      if (IsRemoved(slot) && Service(db, slot).Locked()) Service(db, kept).SetLocked(true);
    }
  }

  // Entries are slots here. Each group is read twice: once to learn whom it holds, once to write
  // it anew in place.
  void CarryFavourites(ChannelDatabase& db) const {
    std::vector<int> heldBy(static_cast<std::size_t>(count_), kNone);
    for (int g = 0; g < kFavGroupCount; ++g) {
      TFavGroup& group = db.Config.FavGroups[static_cast<std::size_t>(g)];
      const int count = group.Count();
      for (int i = 0; i < count; ++i) {
        const int entry = group.Entry(i);
        if (InList(entry)) heldBy[static_cast<std::size_t>(entry)] = g;
      }
      int written = 0;
      for (int i = 0; i < count; ++i) {
        int entry = group.Entry(i);
        if (InList(entry) && IsRemoved(entry)) {
          entry = KeptFor(entry);
          int& holder = heldBy[static_cast<std::size_t>(entry)];
          if (holder == g) continue;
          holder = g;
        }
        group.SetEntry(written++, static_cast<std::int16_t>(entry));
      }
      group.SetCount(written);
    }
  }

  std::vector<RemovedDuplicate> Removed() const {
    std::vector<RemovedDuplicate> removed;
    for (int slot = 0; slot < count_; ++slot) {
      if (IsRemoved(slot)) removed.push_back({slot, KeptFor(slot)});
    }
    return removed;
  }

 private:
  static TService& Service(ChannelDatabase& db, int slot) {
    return db.Services[static_cast<std::size_t>(slot)];
  }
  bool InList(int slot) const { return slot >= 0 && slot < count_; }
  std::vector<bool>::reference Picked(int slot) { return picked_[static_cast<std::size_t>(slot)]; }
  int& KeptFor(int slot) { return keptFor_[static_cast<std::size_t>(slot)]; }
  int KeptFor(int slot) const { return keptFor_[static_cast<std::size_t>(slot)]; }

  int FirstKept(const DuplicateGroup& group) const {
    for (int slot : group.copies) {
      if (InList(slot) && !picked_[static_cast<std::size_t>(slot)]) return slot;
    }
    return kNone;
  }

  int count_;
  std::vector<bool> picked_;
  std::vector<int> keptFor_;  // by slot: the copy a removed one hands over to
};

}  // namespace

std::vector<RemovedDuplicate> RemoveDuplicates(ChannelDatabase& db,
                                               const std::vector<DuplicateGroup>& groups,
                                               std::span<const int> chosen) {
  const Removal removal(db, groups, chosen);
  removal.CarryLocks(db);
  removal.CarryFavourites(db);
  RemoveServicesIf(db, [&removal](int slot) { return removal.IsRemoved(slot); });
  // The entries still hold the slots the services had, which are their Index values.
  ReconcileFavourites(db);
  return removal.Removed();
}
