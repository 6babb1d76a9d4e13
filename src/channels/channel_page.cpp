/*
 * Builds the channel page's controls and keeps them in step with channelFilter. RefreshChannelPage
 * is the one path from filter to screen: it rebuilds the ChannelView, fills and selects the two
 * combo boxes from the view's choice lists, then rewrites the grid. Each filter handler reads its
 * control, updates channelFilter and calls RefreshAndFocusGrid. Combo box entry k stands for
 * position k - 1 of the matching choice list, because entry 0 is always the "All ..." entry.
 */
#include "channels/channel_page.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "channels/build_channel_view.h"
#include "database/fav_groups.h"
#include "record_texts/ca_system_name.h"

namespace {

// Names and providers are receiver text: any byte but the zero that ends them.
Edit TextBox(int maxLength) {
  Edit box;
  box.maxLength = maxLength;
  box.pattern = "[\\x01-\\xff]*";
  return box;
}

// Digit places that may be left blank; the box starts with every place a zero.
MaskEdit NumberBox(int places) {
  MaskEdit box;
  // For 5 places the mask is "99999;1; " and the box starts as "00000".
  box.mask = std::string(static_cast<std::size_t>(places), '9') + ";1; ";
  box.maxLength = places;
  box.text = std::string(static_cast<std::size_t>(places), '0');
  return box;
}

// A value of an additional list as the filter keeps it, and as "Additional List" shows it.
ChoiceText AsChoice(std::uint8_t caSystem) {
  // The filter compares AsChoice of a listed value with additionalChoice, so a CA code must turn
  // into the same one-byte text that CaSystemChoiceText stores.
  return CaSystemChoiceText(caSystem);
}
template <std::size_t N>
ChoiceText AsChoice(const FixedText<N>& text) {
  return ChoiceText(text.View());
}
std::string Caption(std::uint8_t caSystem) {
  return CaSystemName(caSystem);
}
template <std::size_t N>
std::string Caption(const FixedText<N>& text) {
  return std::string(text.View());
}

// The first entry of the mode's additional list, or none for a mode without a list.
const char* AllEntryCaption(ChannelSortMode mode) {
  // A null return is what disables ComboBox3 in FillChannelFilterControls.
  switch (mode) {
    case ChannelSortMode::ByCaSystem:
      return "All Systems";
    case ChannelSortMode::ByProvider:
      return "All Providers";
    case ChannelSortMode::ByLanguage:
      return "All Languages";
    default:
      return nullptr;
  }
}

// Runs use on the additional list of mode; false for a mode without a list.
template <typename Use>
bool WithAdditionalList(const ChannelView& view, ChannelSortMode mode, Use use) {
  // use must accept each list type, since the three lists hold different value types; a generic
  // lambda does.
  switch (mode) {
    case ChannelSortMode::ByCaSystem:
      use(view.CaSystemChoices);
      return true;
    case ChannelSortMode::ByProvider:
      use(view.ProviderChoices);
      return true;
    case ChannelSortMode::ByLanguage:
      use(view.LanguageChoices);
      return true;
    default:
      return false;
  }
}

// The combo box entry that shows the first listed value that matches: 1 + its position in the
// list, or -1 (no entry selected) when none does.
template <typename List, typename Matches>
int EntryOf(const List& list, Matches matches) {
  // With "All ..." as entry 0, a match at list position 2 is entry 3.
  const auto listed = list.Listed();
  const auto at = std::find_if(listed.begin(), listed.end(), matches);
  return at == listed.end() ? -1 : static_cast<int>(at - listed.begin()) + 1;
}

}  // namespace

// The text boxes take their limits from the record's field lengths; PIDs up to 8191 need four
// digits, service IDs up to 65535 need five.
ChannelPage::ChannelPage(ChannelDatabase& db, Platform& platform)
    : chName(TextBox(static_cast<int>(TService::kMaxNameLength))),
      proName(TextBox(static_cast<int>(TService::kMaxProviderLength))),
      serID(NumberBox(5)),
      vPid(NumberBox(4)),
      aPid(NumberBox(4)),
      pcrPid(NumberBox(4)),
      db_(db),
      platform_(platform) {
  RadioGroup7.caption = "Tv or Radio";
  RadioGroup7.items = {"Tv", "Radio"};
  RadioGroup7.columns = 2;
  RadioGroup8.caption = "Sort by";
  RadioGroup8.items = {"1-2-3",   "A - Z", "Z - A",    "FTA",
                       "Scramb.", "caID",  "Provider", "Language "};
  RadioGroup8.columns = 4;
  GroupBox7.caption = "Channel Edit";
  RadioGroup9.caption = "Type";
  RadioGroup9.items = {"Tv", "Radio"};
  RadioGroup9.columns = 2;
  RadioGroup10.caption = "CA Flag";
  RadioGroup10.items = {"Free To Air", "Scrambled"};
  RadioGroup10.columns = 2;
  SpeedButton8.caption = "Apply Changes";
  ChGrid.colWidths = {40, 157, 40, 40, 40, 40, 40, 40};
  ChGrid.rangeSelect = true;
  Lock = {{false}, "Lock/Unlock Selected", "Ctrl+L"};
  for (std::size_t g = 0; g < Fav.size(); ++g) {
    const std::string number = std::to_string(g + 1);
    Fav[g] = {{false}, "Add to/Remove from Fav" + number, "Ctrl+F" + number};
  }
  DeleteCh = {{false}, "Delete Selected", "Del"};
  // kind kTv (1) selects item 0 and kRadio (2) selects item 1.
  RadioGroup7.itemIndex = channelFilter.kind - 1;
  RadioGroup8.itemIndex = static_cast<int>(channelFilter.sortMode);
  ComboBox3.enabled = false;
  // Nothing to edit until a file with channels is shown.
  GroupBox7.enabled = false;
  SpeedButton8.enabled = false;
}

void ChannelPage::WriteHeaderTexts() {
  const char* headers[] = {"Num.", "Name", "Lock", "Fav 1", "Fav 2", "Fav 3", "Fav 4", "Fav 5"};
  for (int col = 0; col < 8; ++col) ChGrid.SetCell(col, 0, headers[col]);
}

void ChannelPage::RefreshChannelPage() {
  // Filling must come before selecting, because filling resets both combo boxes to no entry.
  ReconcileFavourites(db_);
  BuildChannelView(db_, channelFilter, *view_);
  FillChannelFilterControls();
  SelectChannelFilterEntries();
  FillChannelGrid();
}

void ChannelPage::FillChannelFilterControls() {
  const ChannelView& view = *view_;
  RadioGroup7.itemIndex = channelFilter.kind - 1;

  ComboBox2.items = {"All Satellites"};
  // A slot with no satellite still gets an entry, an empty one, so that entry k keeps matching
  // SatelliteChoices position k - 1, which ComboBox2Change relies on.
  for (const std::uint8_t slot : view.SatelliteChoices.Listed()) {
    const std::optional<TSatellite> satellite = FindSatellite(db_, slot);
    ComboBox2.items.push_back(satellite ? satellite->Name() : std::string());
  }
  // SelectChannelFilterEntries chooses the entry once every list is filled.
  ComboBox2.itemIndex = -1;

  RadioGroup8.itemIndex = static_cast<int>(channelFilter.sortMode);

  ComboBox3.items.clear();
  ComboBox3.itemIndex = -1;
  const char* all = AllEntryCaption(channelFilter.sortMode);
  ComboBox3.enabled = all != nullptr;
  if (all) ComboBox3.items.push_back(all);
  WithAdditionalList(view, channelFilter.sortMode, [this](const auto& list) {
    for (const auto& value : list.Listed()) ComboBox3.items.push_back(Caption(value));
  });
}

void ChannelPage::SelectChannelFilterEntries() {
  const ChannelView& view = *view_;
  // No satellite chosen shows entry 0, "All Satellites".
  if (!channelFilter.satelliteChosen || channelFilter.satellite == kNoSatellite) {
    ComboBox2.itemIndex = 0;
  } else {
    ComboBox2.itemIndex = EntryOf(view.SatelliteChoices, [this](std::uint8_t slot) {
      return slot == channelFilter.satellite;
    });
  }

  const ChoiceText& choice = channelFilter.additionalChoice;
  WithAdditionalList(view, channelFilter.sortMode, [this, &choice](const auto& list) {
    // A stored choice that the rebuilt list no longer offers leaves no entry selected (-1).
    ComboBox3.itemIndex =
        choice.Empty() ? 0
                       : EntryOf(list, [&choice](const auto& v) { return AsChoice(v) == choice; });
  });
}

void ChannelPage::FillChannelGrid() {
  ChannelView& view = *view_;
  view.gridFilled = false;
  // An empty view still keeps two rows: the header and one blank row.
  const bool listed = view.count > 0;
  // The grid goes straight to its new size: shrinking it to one row first would free and remake
  // thousands of texts on every refresh, and rows past the first hold nothing but the texts
  // rewritten below.
  ChGrid.SetRowCount(listed ? view.count + 1 : 2);
  // Row 1 is blanked so that an empty view shows nothing left over from the previous fill; with
  // rows, it is overwritten below.
  for (int col = 0; col < ChGrid.ColCount(); ++col) ChGrid.SetCell(col, 1, "");

  GroupBox7.enabled = listed;
  SpeedButton8.enabled = listed;
  SetMenuEnabled(listed);
  if (!listed) {
    ClearChannelDetail();
    // naturalOrder keeps its value: a service may still be inserted into the empty list.
    ChGrid.rowMoving = false;
    return;
  }

  ChGrid.enabled = true;
  ChGrid.rowMoving = view.naturalOrder;
  ChGrid.SelectRow(1);
  std::string name;
  char number[8];
  for (int p = 0; p < view.count; ++p) {
    const TService& service = db_.Services[static_cast<std::size_t>(view.entries[p])];
    // Scrambled names get "$ " and the others two spaces, so the names stay aligned.
    name.assign(service.Scrambled() ? "$ " : "  ");
    name.append(service.TextView(service_layout::Name));
    // Column 0 shows the position from 1, e.g. p = 0 gives "1" in row 1.
    const char* numberEnd = std::to_chars(std::begin(number), std::end(number), p + 1).ptr;
    ChGrid.SetCell(0, p + 1, std::string_view(number, numberEnd));
    ChGrid.SetCell(1, p + 1, name);
  }
  // gridFilled becomes true only after every row is written, so the panel handlers never read a
  // half-filled grid.
  view.gridFilled = true;
}

void ChannelPage::RadioGroup7Click() {
  const int item = RadioGroup7.itemIndex;
  // Any other index, such as -1 for no item, changes nothing.
  if (item != 0 && item != 1) return;
  // A new kind starts over: all satellites, list order, no additional choice.
  channelFilter.satelliteChosen = false;
  channelFilter.satellite = kNoSatellite;
  channelFilter.kind = static_cast<std::uint8_t>(item + 1);
  channelFilter.sortMode = ChannelSortMode::ListOrder;
  channelFilter.additionalChoice = {};
  RefreshAndFocusGrid();
}

void ChannelPage::ComboBox2Change() {
  const int k = ComboBox2.itemIndex;
  // Entry 0 means all satellites and entry k means SatelliteChoices position k - 1; any other
  // index leaves the filter as it was.
  if (k == 0) {
    channelFilter.satelliteChosen = false;
    channelFilter.satellite = kNoSatellite;
  } else if (k >= 1 && k <= view_->SatelliteChoices.count) {
    channelFilter.satelliteChosen = true;
    channelFilter.satellite = view_->SatelliteChoices.entries[static_cast<std::size_t>(k - 1)];
  } else {
    return;
  }
  // The kind is taken from the radio group as well, so a filter that differs from what the group
  // shows follows the group.
  if (RadioGroup7.itemIndex == 0 || RadioGroup7.itemIndex == 1) {
    channelFilter.kind = static_cast<std::uint8_t>(RadioGroup7.itemIndex + 1);
  }
  // Choosing a satellite also drops the sort mode and the additional choice.
  channelFilter.sortMode = ChannelSortMode::ListOrder;
  channelFilter.additionalChoice = {};
  RefreshAndFocusGrid();
}

void ChannelPage::RadioGroup8Click() {
  const int item = RadioGroup8.itemIndex;
  // Only the eight "Sort by" items, 0 to 7, are taken; a new mode always drops the old additional
  // choice.
  if (item < 0 || item > static_cast<int>(ChannelSortMode::ByLanguage)) return;
  channelFilter.sortMode = static_cast<ChannelSortMode>(item);
  channelFilter.additionalChoice = {};
  RefreshAndFocusGrid();
}

void ChannelPage::ComboBox3Change() {
  const int k = ComboBox3.itemIndex;
  std::optional<ChoiceText> chosen;
  // Entry 0 is the empty choice, "All ...". An entry past the list, -1, or a mode without a list
  // leaves chosen unset, and nothing happens.
  if (k == 0) chosen = ChoiceText();
  WithAdditionalList(*view_, channelFilter.sortMode, [k, &chosen](const auto& list) {
    if (k >= 1 && k <= list.count) chosen = AsChoice(list.entries[static_cast<std::size_t>(k - 1)]);
  });
  if (!chosen) return;
  channelFilter.additionalChoice = *chosen;
  RefreshAndFocusGrid();
}

void ChannelPage::RefreshAndFocusGrid() {
  RefreshChannelPage();
  // Focus is requested only after the refresh, so it lands on the rebuilt grid.
  ChGrid.takesFocus = true;
}

// The pop-up menu follows the grid: its operations are offered only while the view has rows.
void ChannelPage::SetMenuEnabled(bool enabled) {
  Lock.enabled = enabled;
  for (MenuItem& item : Fav) item.enabled = enabled;
  DeleteCh.enabled = enabled;
}
