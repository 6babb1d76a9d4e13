/*
 * Each step is the change from the known state to the database after a handler, and known_ is made
 * to match the caller's database after every Record, Undo and Redo, so the next comparison starts
 * from there. position_ plus dropped_ counts steps from the very first one, and saved_ is compared
 * against that count.
 */
#include "history/edit_history.h"

EditHistory::EditHistory() : known_(std::make_unique<ChannelDatabase>()) {}

void EditHistory::Reset(const ChannelDatabase& db) {
  *known_ = db;
  steps_.clear();
  position_ = 0;
  dropped_ = 0;
  saved_ = 0;
}

bool EditHistory::Record(const ChannelDatabase& db) {
  std::optional<DatabaseChange> change = DatabaseChange::Between(*known_, db);
  if (!change) {
    // A save may have set its signature and checksum; they stay as they are now.
    known_->Config = db.Config;
    return false;
  }
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
  // A save beyond the current position was on the branch the erase just cut off, so it can never
  // be reached again: saved at 5, undone to 3, then recorded, means 5 > 3 and saved_ is cleared.
  if (saved_ && *saved_ > position_ + dropped_) saved_.reset();
  steps_.push_back(std::move(*change));
  ++position_;
  // Dropping the oldest step lowers position_ and raises dropped_, so their sum still counts from
  // the very first step.
  if (steps_.size() > kStepsKept) {
    steps_.pop_front();
    --position_;
    ++dropped_;
  }
  DatabaseChange::CopyInUse(db, *known_);
  return true;
}

bool EditHistory::Undo(ChannelDatabase& db) {
  if (!CanUndo()) return false;
  --position_;
  steps_[position_].Undo(db);
  DatabaseChange::CopyInUse(db, *known_);
  return true;
}

bool EditHistory::Redo(ChannelDatabase& db) {
  if (!CanRedo()) return false;
  steps_[position_].Redo(db);
  ++position_;
  DatabaseChange::CopyInUse(db, *known_);
  return true;
}

void EditHistory::MarkSaved() {
  saved_ = position_ + dropped_;
}

std::size_t EditHistory::Bytes() const {
  std::size_t total = sizeof(*this) + sizeof(ChannelDatabase);
  for (const DatabaseChange& step : steps_) total += step.Bytes();
  return total;
}
