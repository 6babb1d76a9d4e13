#pragma once

// Which service slot a favourite entry stands for while entries hold service Index values, as
// they do in a file. The open's reconciliation and the audit of a stored file both ask this, so
// the audit names exactly the entries the open drops.

#include <array>
#include <cstdint>

#include "database/channel_database.h"

class ServiceIndexSlots {
 public:
  explicit ServiceIndexSlots(const ChannelDatabase& db);

  // The slot of the service whose Index is entry, or -1 when none has it (a negative entry never
  // matches). Where a file gives an Index twice the lower slot wins, as a front-to-back search
  // would have it.
  std::int16_t SlotOf(std::int16_t entry) const;

 private:
  // Indexed by every non-negative Index a file can hold; on the stack, so an open needs no heap.
  std::array<std::int16_t, 32768> slots_;
};
