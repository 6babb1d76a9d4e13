#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "ui/controls.h"
#include "ui/qt/string_grid_view.h"

// A report on screen: its count line, a line a finding in a grid, a button that closes the dialog
// to show the record of the current row on its page (a double click does the same), and "Close".
class ReportDialog : public QDialog {
  Q_OBJECT
 public:
  // The report's controls and handlers, as its logic holds them.
  struct Logic {
    StaticText& counts;
    StringGrid& grid;
    Button& show;
    Button& close;
    const int& modalResult;
    std::function<void()> gridMoved;
    std::function<void()> showClick;
    std::function<void()> closeClick;
  };

  ReportDialog(const QString& title, const QString& gridName, Logic logic, QWidget* parent);

  void Render();

  QLabel* counts() const { return counts_; }
  StringGridView* grid() const { return grid_; }
  QPushButton* showButton() const { return show_; }
  QPushButton* closeButton() const { return close_; }

 private:
  void Show();

  Logic logic_;
  QLabel* counts_;
  StringGridView* grid_;
  QPushButton* show_;
  QPushButton* close_;
};
