#pragma once

#include <QTableView>
#include <functional>

#include "ui/controls.h"
#include "ui/qt/row_drag.h"
#include "ui/qt/string_grid_model.h"

// A string grid on screen. The grid control stays the one truth: Render() shows it, and what the
// user does is reported through the callbacks before the control is changed, in the order the
// page logic expects (a cell is about to become current, then it is). A grid with range selection
// lets the user select consecutive whole rows by shift-click, by dragging, with Shift and the
// arrows, and with Ctrl+A; the range the user selects is written into the control, and the range
// a handler sets is shown. While the control allows row moving, a row is dragged by its number
// cell (the fixed first column) and dropped on another row.
class StringGridView : public QTableView {
  Q_OBJECT
 public:
  StringGridView(StringGrid& grid, QWidget* parent = nullptr);

  // A cell is about to become current; the control still holds the old row.
  std::function<void(int col, int row)> onSelectCell;
  // The new row is current now, or the grid scrolled: what shows may have to be reloaded.
  std::function<void()> onMoved;
  // Every key the logic has a code for, with the modifiers held; before the grid reacts to it.
  std::function<void(int key, ShiftState shift)> onKeyDown;
  std::function<void()> onWheel;
  // The row from (as the control counts rows) was dragged onto the row to.
  std::function<void(int from, int to)> onRowMoved;

  void Render();
  StringGridModel& Model() { return model_; }
  StringGrid& Grid() { return grid_; }
  // Moves the current row (as the control counts rows) as the arrow keys would: the page hears of
  // it as of any move.
  void MoveCurrentRowTo(int row);
  // Makes column col wide enough for sample in the grid's font, never narrower than it is.
  void WidenColumnFor(int col, const QString& sample);
  // Makes every column wide enough for its header, in the language shown.
  void WidenColumnsForHeaders();
  // Fixes the grid's width to its columns and the scroll bar beside them.
  void FitWidthToColumns();
  // Widens the grid by extra beyond its fitted width, all of it going to column col: a window made
  // wider shows longer names, not wider margins.
  void GrowBy(int extra, int col);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  // The rows selected on screen, as the control counts them; the current row when none is.
  StringGrid::Selection ShownSelection() const;
  void ShowSelection();

  StringGrid& grid_;
  StringGridModel model_;
  RowDrag rowDrag_;
  bool rendering_ = false;
  int fittedWidth_ = 0;
  int fittedColumnWidth_ = -1;
};
