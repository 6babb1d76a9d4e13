#pragma once

#include "operations/list_check.h"
#include "operations/qt/report_dialog.h"

// "Check Channel List" on screen: the count line, the findings in a grid, "Show" (or a double
// click on a finding) and "Close".
class ListCheckDialog : public ReportDialog {
  Q_OBJECT
 public:
  explicit ListCheckDialog(ListCheck& check, QWidget* parent = nullptr);
};
