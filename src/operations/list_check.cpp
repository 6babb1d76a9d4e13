#include "operations/list_check.h"

#include <string>

#include "audit/audit_counts.h"
#include "export/latin1_text.h"

namespace {

// The count line without the kinds nothing was found of: "2 findings: radio services with a
// video PID 2".
std::string FoundText(const FileAudit& audit) {
  const std::vector<AuditCount> counts = AuditCounts(audit);
  const std::size_t total = TotalFindings(counts);
  if (total == 0) return "No findings.";
  std::string text = std::to_string(total);
  text += total == 1 ? " finding:" : " findings:";
  const char* separator = " ";
  for (const AuditCount& count : counts) {
    if (count.count == 0) continue;
    text += separator;
    text += count.words;
    text += ' ';
    text += std::to_string(count.count);
    separator = ", ";
  }
  return text;
}

}  // namespace

ListCheck::ListCheck(const ChannelDatabase& db) {
  ShowButton.caption = "Show";
  CloseButton.caption = "Close";
  FindingsGrid.colWidths = {260, 560};
  // The list as it stands: the open's upkeep has mended what it can, the rest is still there.
  const FileAudit audit = AuditStoredFile(db);
  Counts.caption = FoundText(audit);
  const std::vector<AuditReportLine> lines = AuditReport(audit, db);
  FindingsGrid.SetRowCount(static_cast<int>(lines.size()) + 1 + (lines.empty() ? 1 : 0));
  FindingsGrid.SetCell(0, 0, "Finding");
  FindingsGrid.SetCell(1, 0, "Where");
  if (lines.empty()) FindingsGrid.SetCell(1, 1, "Nothing to mend.");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    FindingsGrid.SetCell(0, row, lines[i].kind);
    // The report is UTF-8; the grid shows 8-bit text, as the receiver's texts are.
    FindingsGrid.SetCell(1, row, Utf8ToLatin1(lines[i].text));
    rowLocations_.push_back(lines[i].location);
  }
  FindingsGridMoved();
}

void ListCheck::FindingsGridMoved() {
  const int row = FindingsGrid.row;
  ShowButton.enabled = row >= 1 && row <= static_cast<int>(rowLocations_.size());
}

void ListCheck::ShowClick() {
  FindingsGridMoved();
  if (!ShowButton.enabled) return;
  ToShow = rowLocations_[static_cast<std::size_t>(FindingsGrid.row - 1)];
  ModalResult = kModalOk;
}

void ListCheck::CloseClick() {
  ModalResult = kModalCancel;
}
