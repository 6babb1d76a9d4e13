/*
 * Builds a table from Index value to slot once, so each SlotOf call is a single array read.
 */
#include "database/service_index_slots.h"

ServiceIndexSlots::ServiceIndexSlots(const ChannelDatabase& db) {
  slots_.fill(-1);
  // The walk runs back to front, so an Index given twice ends up holding its lower slot.
  for (int slot = db.ServiceCount - 1; slot >= 0; --slot) {
    const std::int16_t index = db.Services[static_cast<std::size_t>(slot)].Index();
    if (index >= 0) slots_[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(slot);
  }
}

std::int16_t ServiceIndexSlots::SlotOf(std::int16_t entry) const {
  return entry >= 0 ? slots_[static_cast<std::size_t>(entry)] : -1;
}
