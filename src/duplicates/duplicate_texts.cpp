/*
 * Builds the report texts for a removal of duplicates.
 */
#include "duplicates/duplicate_texts.h"

#include "audit/service_slot_label.h"

std::string RemovedDuplicateLine(const ChannelDatabase& before, const RemovedDuplicate& removed) {
  std::string line = "duplicate removed: ";
  line += ServiceSlotLabel(before, removed.slot);
  line += ", slot ";
  line += std::to_string(removed.keptSlot);
  line += " kept";
  return line;
}

std::string DuplicatesRemovedText(std::size_t count) {
  std::string text = std::to_string(count);
  // Only a count of exactly one takes the singular; zero takes the plural.
  text += count == 1 ? " duplicate removed" : " duplicates removed";
  return text;
}
