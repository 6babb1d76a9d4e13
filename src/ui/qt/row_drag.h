#pragma once

#include <QFrame>
#include <QPoint>
#include <QTableView>
#include <QTimer>
#include <utility>

// Dragging a row of a grid by its number cell to another row. It tracks one drag and shows, while
// the mouse moves, a line where the row would land; what a move means is up to the grid's owner.
// Held near or past the top or bottom edge, the mouse scrolls the grid, the faster the further
// out it is, so that any row of thousands can be reached in one drag.
class RowDrag {
 public:
  explicit RowDrag(QTableView& view);

  bool Active() const { return from_ >= 0; }
  // Starts at the model row under the press.
  void Start(int fromRow);
  // Follows the mouse; scrolls while it is near the top or bottom edge.
  void Follow(const QPoint& viewportPosition);
  // Ends the drag; the model rows it moved from and to, or -1 for "to" when it ends where it began
  // or outside the rows.
  std::pair<int, int> Finish();
  void Cancel();

 private:
  int RowAt(const QPoint& viewportPosition) const;
  // Rows to scroll at each tick for where the mouse is: negative up, 0 away from the edges.
  int ScrollStep() const;
  void ScrollOnce();
  void ShowLanding();

  QTableView& view_;
  QFrame landing_;
  QTimer scrollTimer_;
  QPoint pointer_;
  int from_ = -1;
  int to_ = -1;
};
