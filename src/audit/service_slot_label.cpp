/*
 * Labels a service by slot, quoted name and radio or TV; the slot indexes Services unchecked.
 */
#include "audit/service_slot_label.h"

#include "export/record_labels.h"

std::string ServiceSlotLabel(const ChannelDatabase& db, int slot) {
  const TService& s = db.Services[static_cast<std::size_t>(slot)];
  std::string label = "slot ";
  label += std::to_string(slot);
  label += ' ';
  label += Quoted(s.Name());
  label += s.IsRadio() ? " radio" : " TV";
  return label;
}
