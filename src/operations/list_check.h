#pragma once

// "Check Channel List": what vcntool audit would report of the list as it stands in the editor, a
// line a finding, with the count line. The record a finding lies in can be shown on its page.

#include <optional>
#include <vector>

#include "audit/audit_report.h"
#include "database/channel_database.h"
#include "ui/controls.h"
#include "ui/platform.h"

class ListCheck : public ModalDialog {
 public:
  explicit ListCheck(const ChannelDatabase& db);

  StaticText Counts;
  // "Finding", "Where": a row a finding; "Nothing to mend." alone when there is none.
  StringGrid FindingsGrid{2, 0};
  Button ShowButton;   // "Show"
  Button CloseButton;  // "Close"
  // kModalOk once Show closed the dialog, kModalCancel once Close did; 0 while it is open.
  int ModalResult = 0;
  // Where the finding chosen with Show lies, once the dialog has closed with kModalOk.
  std::optional<FindingLocation> ToShow;

  // The current row moved: Show acts on a row of a finding.
  void FindingsGridMoved();
  void ShowClick();
  void CloseClick();

 private:
  std::vector<FindingLocation> rowLocations_;  // by grid row, from row 1
};
