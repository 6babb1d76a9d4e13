#pragma once

#include "operations/file_comparison.h"
#include "operations/qt/report_dialog.h"

// "Compare With File" on screen: the counts, the changes in a grid, "Show Channel" (or a double
// click on a channel's change) and "Close".
class FileComparisonDialog : public ReportDialog {
  Q_OBJECT
 public:
  explicit FileComparisonDialog(FileComparison& comparison, QWidget* parent = nullptr);
};
