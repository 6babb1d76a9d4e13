#include "operations/list_check.h"

#include <string>

#include "audit/audit_counts.h"
#include "export/latin1_text.h"

namespace {

// How many findings there are; the grid names the kind of each.
std::string FoundText(std::size_t total) {
  if (total == 0) return "No findings.";
  if (total == 1) return "1 finding.";
  std::string text = std::to_string(total);
  text += " findings.";
  return text;
}

}  // namespace

ListCheck::ListCheck(const ChannelDatabase& db) {
  ShowButton.caption = "Show";
  CloseButton.caption = "Close";
  FindingsGrid.colWidths = {260, 560};
  // The list as it stands: the open's upkeep has mended what it can, the rest is still there.
  const FileAudit audit = AuditStoredFile(db);
  Counts.caption = FoundText(TotalFindings(AuditCounts(audit)));
  const std::vector<AuditReportLine> lines = AuditReport(audit, db);
  FindingsGrid.SetRowCount(static_cast<int>(lines.size()) + 1 + (lines.empty() ? 1 : 0));
  FindingsGrid.SetCell(0, 0, "Finding");
  FindingsGrid.SetCell(1, 0, "Where");
  if (lines.empty()) FindingsGrid.SetCell(0, 1, "Nothing to mend.");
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
