#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "operations/file_comparison.h"
#include "ui/qt/string_grid_view.h"

// "Compare With File" on screen: the counts, the changes in a grid, "Show Channel" (or a double
// click on a channel's change) and "Close".
class FileComparisonDialog : public QDialog {
  Q_OBJECT
 public:
  FileComparisonDialog(FileComparison& comparison, QWidget* parent = nullptr);

  void Render();

  QLabel* counts() const { return counts_; }
  StringGridView* changesGrid() const { return changes_; }
  QPushButton* showChannelButton() const { return show_; }
  QPushButton* closeButton() const { return close_; }

 private:
  void ShowChannel();

  FileComparison& comparison_;
  QLabel* counts_;
  StringGridView* changes_;
  QPushButton* show_;
  QPushButton* close_;
};
