/*
 * Writes the service list as CSV: the fixed header, then one row for each requested slot, built by
 * ServiceRow and formatted by CsvRow. Receiver texts pass through Latin1ToUtf8. A missing
 * transponder or satellite leaves its cells empty. Slots outside the list are skipped, and
 * AllServiceSlots gives the slot order for a full export.
 */
#include "export/channel_csv.h"

#include <optional>
#include <string>
#include <vector>

#include "database/fav_groups.h"
#include "export/csv_row.h"
#include "export/latin1_text.h"
#include "record_texts/ca_system_name.h"
#include "record_texts/satellite_texts.h"
#include "record_texts/transponder_texts.h"

namespace {

// A comma here would make CsvRow quote the whole cell, so several items in one cell are joined by
// this character instead.
constexpr char kListSeparator = ';';

// The column order must match the order of the values ServiceRow returns; there are 18 of each.
const std::vector<std::string> kHeader = {"Slot",
                                          "Name",
                                          "Provider",
                                          "Type",
                                          "Satellite",
                                          "Position",
                                          "Frequency (MHz)",
                                          "Polarity",
                                          "Symbol Rate (kS/s)",
                                          "Service ID",
                                          "Video PID",
                                          "Audio PID",
                                          "PCR PID",
                                          "CA Systems",
                                          "Language",
                                          "Locked",
                                          "Scrambled",
                                          "Favourites"};

void AppendToList(std::string& list, const std::string& item) {
  // No separator goes before the first item, so an empty list stays empty and a single item gets
  // none.
  if (!list.empty()) list.push_back(kListSeparator);
  list += item;
}

std::string CaSystemNames(const TService& service) {
  std::string names;
  for (int i = 0; i < TService::kCaSystemCount; ++i) {
    // A CA system value of 0 is taken as unused and left out of the cell.
    if (service.CaSystem(i) != 0) AppendToList(names, CaSystemName(service.CaSystem(i)));
  }
  return names;
}

// By the names of the editor's Fav columns, which stay the same whatever a group is called.
std::string FavouriteGroups(const ChannelDatabase& db, const TService& service) {
  std::string groups;
  for (int group = 0; group < kFavGroupCount; ++group) {
    // The lookup goes by the service's Index. That matches the entries both while they hold Index
    // values and after reconciliation, when the Index equals the slot.
    if (IsInFavGroup(db, service.Index(), group)) {
      // Group 0 is shown as Fav 1.
      AppendToList(groups, "Fav " + std::to_string(group + 1));
    }
  }
  return groups;
}

std::string YesNo(bool value) {
  return value ? "yes" : "no";
}

std::vector<std::string> ServiceRow(const ChannelDatabase& db, int slot) {
  const TService& service = db.Services[slot];
  const std::optional<TTransponder> transponder = FindTransponder(db, service.TpIndex());
  const std::optional<TSatellite> satellite =
      transponder ? FindSatellite(db, transponder->SatIndex()) : std::nullopt;
  const auto number = [](unsigned value) { return std::to_string(value); };

  // The first cell is the slot itself, counting from 0. The frequency is cut to whole MHz by
  // integer division, so 11494000 gives 11494.
  return {number(static_cast<unsigned>(slot)),
          Latin1ToUtf8(service.Name()),
          Latin1ToUtf8(service.Provider()),
          service.IsRadio() ? "Radio" : "TV",
          satellite ? Latin1ToUtf8(satellite->Name()) : "",
          satellite ? PositionText(*satellite) : "",
          transponder ? number(transponder->Frequency() / 1000) : "",
          transponder ? PolarityText(transponder->Polarity()) : "",
          transponder ? number(transponder->SymbolRate()) : "",
          number(service.ServiceId()),
          number(service.VideoPid()),
          number(service.AudioPid()),
          number(service.PcrPid()),
          CaSystemNames(service),
          Latin1ToUtf8(service.Language()),
          YesNo(service.Locked()),
          YesNo(service.Scrambled()),
          FavouriteGroups(db, service)};
}

}  // namespace

void WriteChannelCsv(const ChannelDatabase& db, std::span<const int> slots, std::ostream& out) {
  out << CsvRow(kHeader);
  // Rows follow the order of slots as given, repeats included; a slot out of range writes no row.
  for (const int slot : slots) {
    if (slot >= 0 && slot < db.ServiceCount) out << CsvRow(ServiceRow(db, slot));
  }
}

std::vector<int> AllServiceSlots(const ChannelDatabase& db) {
  std::vector<int> slots(static_cast<std::size_t>(db.ServiceCount));
  // The result runs from 0 to ServiceCount - 1 and is empty when there are no services.
  for (int slot = 0; slot < db.ServiceCount; ++slot) slots[static_cast<std::size_t>(slot)] = slot;
  return slots;
}
