#pragma once

// One step of the edit history: what turns the database as it was before an edit into the
// database after it, and back again, byte for byte and count for count.

#include <cstdint>
#include <optional>
#include <vector>

#include "database/channel_database.h"
#include "history/record_list_change.h"

class DatabaseChange {
 public:
  // Nothing when the two hold the same, the bytes a save sets aside (the configuration block's
  // signature and checksum): they are no edit.
  static std::optional<DatabaseChange> Between(const ChannelDatabase& before,
                                               const ChannelDatabase& after);
  static bool SameEdits(const ChannelDatabase& a, const ChannelDatabase& b);
  // Makes `to` equal to `from`, copying only what two states of one open file can differ in.
  static void CopyInUse(const ChannelDatabase& from, ChannelDatabase& to);

  // db holds the state after the step; it is put back to the state before.
  void Undo(ChannelDatabase& db) const { Apply(backward_, db); }
  // db holds the state before the step; it is brought to the state after.
  void Redo(ChannelDatabase& db) const { Apply(forward_, db); }

  // What the step keeps in memory.
  std::size_t Bytes() const;

 private:
  // The configuration's changed bytes: runs of offset, length and the bytes to write.
  struct Direction {
    std::vector<std::uint8_t> config;
    RecordListChange transponders;
    RecordListChange services;
    std::uint16_t transponderCount = 0;
    std::uint16_t serviceCount = 0;
  };

  static Direction From(const ChannelDatabase& source, const ChannelDatabase& target);
  static void Apply(const Direction& direction, ChannelDatabase& db);

  Direction forward_;
  Direction backward_;
};
