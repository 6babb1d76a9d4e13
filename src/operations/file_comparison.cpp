/*
 * Compares the open list with another file once, at construction, and fills a two-column grid with
 * the report's lines under a header row. For each grid row it keeps the open list's service the
 * change speaks of, or -1. ChangesGridMoved turns Show Channel on only for a row with such a
 * service; ShowChannelClick checks that again before it sets ChannelToShow and kModalOk.
 * CloseClick sets kModalCancel.
 */
#include "operations/file_comparison.h"

#include <string>

#include "export/latin1_text.h"
#include "rescan/diff_report.h"

namespace {

// The report's words, with the editor's word for a service.
std::string ChangeText(const char* kind) {
  std::string text = kind;
  // Only a leading "service", 7 characters, is swapped for "channel"; a kind that starts with
  // anything else is shown unchanged.
  if (text.starts_with("service")) text.replace(0, 7, "channel");
  return text;
}

}  // namespace

FileComparison::FileComparison(const ChannelDatabase& opened, const ChannelDatabase& other) {
  ShowChannelButton.caption = "Show Channel";
  CloseButton.caption = "Close";
  ChangesGrid.colWidths = {150, 560};
  const ChannelDiff diff = CompareChannelDatabases(opened, other);
  Counts.caption = DiffCountLine(diff);
  const std::vector<DiffReportLine> lines = DiffReport(diff, opened, other);
  ChangesGrid.SetRowCount(static_cast<int>(lines.size()) + 1);
  ChangesGrid.SetCell(0, 0, "Change");
  ChangesGrid.SetCell(1, 0, "What");
  // Every entry starts at -1, the header row's included, so a row whose line names no service of
  // the open list leaves Show Channel off.
  rowSlots_.assign(lines.size() + 2, -1);
  if (lines.empty()) ChangesGrid.SetCell(0, 1, "No differences.");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    ChangesGrid.SetCell(0, row, ChangeText(lines[i].kind));
    // The report is UTF-8; the grid shows 8-bit text, as the receiver's texts are.
    ChangesGrid.SetCell(1, row, Utf8ToLatin1(lines[i].text));
    rowSlots_[static_cast<std::size_t>(row)] = lines[i].olderSlot;
  }
  // Sets Show Channel's state for the current row once the grid is filled.
  ChangesGridMoved();
}

void FileComparison::ChangesGridMoved() {
  const int row = ChangesGrid.row;
  ShowChannelButton.enabled = row >= 0 && row < static_cast<int>(rowSlots_.size()) &&
                              rowSlots_[static_cast<std::size_t>(row)] >= 0;
}

void FileComparison::ShowChannelClick() {
  // The button's state is computed again from the current row first, so the click acts only on a
  // row whose change names a service.
  ChangesGridMoved();
  if (!ShowChannelButton.enabled) return;
  ChannelToShow = rowSlots_[static_cast<std::size_t>(ChangesGrid.row)];
  ModalResult = kModalOk;
}

void FileComparison::CloseClick() {
  ModalResult = kModalCancel;
}
