#pragma once

// The steps the user can undo and redo. It watches the database from outside: after each handler
// it compares the database with the state it knows, and any difference is one step. So no page
// needs to know about it, and nothing that changes the database can slip past it.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

#include "database/channel_database.h"
#include "history/database_change.h"

class EditHistory {
 public:
  static constexpr std::size_t kStepsKept = 200;

  EditHistory();

  // A file was opened: no steps, and the database as it is now has nothing to save.
  void Reset(const ChannelDatabase& db);
  // After a handler: a difference from the known state becomes a step (and ends what could be
  // redone). True when a step was added.
  bool Record(const ChannelDatabase& db);

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ < steps_.size(); }
  // Put db back by one step, or forward by one; false when there is none.
  bool Undo(ChannelDatabase& db);
  bool Redo(ChannelDatabase& db);

  // The database was saved: as it is now, it has nothing to save.
  void MarkSaved();
  // True when the database differs from what the last open or save left; undoing back to that
  // state makes it unchanged again.
  bool HasUnsavedChanges() const { return saved_ != position_ + dropped_; }

  std::size_t StepCount() const { return steps_.size(); }
  std::size_t Bytes() const;

 private:
  std::unique_ptr<ChannelDatabase> known_;
  std::deque<DatabaseChange> steps_;
  std::size_t position_ = 0;  // steps_[0 .. position_) are done
  std::size_t dropped_ = 0;   // steps let go from the front, to keep the count
  // The step count, from the very first, at which the database was saved or opened; nothing once
  // that state cannot be reached any more.
  std::optional<std::size_t> saved_ = 0;
};
