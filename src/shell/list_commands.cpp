// The window's commands on the whole channel list: export, print, and the About box.

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <string>

#include "channels/build_channel_view.h"
#include "export/channel_csv.h"
#include "export/latin1_text.h"
#include "shell/main_form.h"

namespace {

constexpr const char* kExportTitle = "Export Channel List";

// Goes through unsigned char because std::tolower is undefined for negative char values.
std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The item of a radio group or drop-down, or nothing when none is chosen.
std::string ChosenItem(const std::vector<std::string>& items, int index) {
  // An index out of range, including -1 for no choice, gives an empty item, so the heading gets an
  // empty part instead of failing.
  return index >= 0 && index < static_cast<int>(items.size())
             ? items[static_cast<std::size_t>(index)]
             : std::string();
}

}  // namespace

std::vector<int> TForm1::ListedSlots() const {
  // Built afresh: the channel page's own view dates from its last refresh, and edits on the other
  // pages may have changed the list since.
  const auto view = std::make_unique<ChannelView>();
  BuildChannelView(*database, channels.channelFilter, *view);
  // Only the first view->count entries are copied, because count, not the vector's size, bounds
  // the listing.
  return std::vector<int>(view->entries.begin(), view->entries.begin() + view->count);
}

ChannelListHeading TForm1::ListHeading() const {
  const ChannelFilter& filter = channels.channelFilter;
  std::string description =
      filter.kind == ChannelFilter::kRadio ? std::string("Radio") : std::string("TV");
  description += ", ";
  // A chosen satellite that FindSatellite cannot find is described as "All Satellites".
  const std::optional<TSatellite> satellite =
      filter.satelliteChosen ? FindSatellite(*database, filter.satellite) : std::nullopt;
  description += satellite ? Latin1ToUtf8(satellite->Name()) : std::string("All Satellites");
  description += ", ";
  description += ChosenItem(channels.RadioGroup8.items, static_cast<int>(filter.sortMode));
  // The drop-down's item is added only when the filter has an additional choice, and it is
  // converted from Latin-1 like the satellite name.
  if (!filter.additionalChoice.Empty()) {
    description += ", ";
    description += Latin1ToUtf8(ChosenItem(channels.ComboBox3.items, channels.ComboBox3.itemIndex));
  }
  return {session.paths.FilePath.Name().Bytes(), description};
}

void TForm1::ExportClick() {
  // Export and print both do nothing while PageControl1 is disabled.
  if (!PageControl1.enabled) return;
  const std::optional<SystemPath> chosen =
      platform_.ChooseFileToSave({"Channel lists (*.csv *.html)", session.paths.FileFolder,
                                  session.paths.FilePath.Name().Bytes() + ".csv"});
  if (!chosen) return;
  // The extension is matched on the lower-cased name, so "LIST.CSV" and "list.Htm" both pass. Any
  // other name is refused before anything is written.
  const std::string name = LowerCase(chosen->Name().Bytes());
  // The slots are read once, so the file written and the count shown in the status bar agree.
  const std::vector<int> slots = ListedSlots();
  std::string text;
  if (name.ends_with(".csv")) {
    std::ostringstream csv;
    WriteChannelCsv(*database, slots, csv);
    text = csv.str();
  } else if (name.ends_with(".html") || name.ends_with(".htm")) {
    text = ChannelListHtml(*database, slots, ListHeading());
  } else {
    platform_.ShowMessage(
        "Give the file a name that ends in .csv (for a spreadsheet) or .html (for a web page).",
        kExportTitle, MessageIcon::Error);
    return;
  }
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  // WriteWhole returns a reason only on failure. The reason is then shown after the file name, and
  // the status bar is left unchanged.
  if (const std::optional<std::string> reason = files_.WriteWhole(*chosen, bytes)) {
    platform_.ShowMessage({chosen->Name(), " could not be written: " + *reason + "."}, kExportTitle,
                          MessageIcon::Error);
    return;
  }
  StatusBar1.simpleText = "Channel list exported: " + std::to_string(slots.size()) + " channels.";
}

void TForm1::PrintClick() {
  if (!PageControl1.enabled) return;
  const ChannelListHeading heading = ListHeading();
  // Printing uses the heading's fileName as the document name, with the same HTML that export
  // writes.
  platform_.PrintDocument(heading.fileName, ChannelListHtml(*database, ListedSlots(), heading));
}

void TForm1::AboutClick() {
  // The version macro must expand to a string literal, since it is joined to the neighbouring
  // literals at compile time.
  platform_.ShowMessage(
      std::string(kApplicationTitle) +
          "\nVersion " CHANNEL_EDITOR_VERSION
          "\n\nEdits the channel list (.vcn) of the V.O.R.N Z5 Duo satellite receiver: satellites, "
          "transponders, channels and five favourite groups. The opened file is never overwritten; "
          "the new list is saved beside it as NEW_<name>.\n\n"
          "Free software under the GNU General Public License, version 3 or (at your option) any "
          "later version. It comes with ABSOLUTELY NO WARRANTY.",
      "About", MessageIcon::Information);
}
