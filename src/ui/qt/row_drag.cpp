#include "ui/qt/row_drag.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

RowDrag::RowDrag(QTableView& view) : view_(view), landing_(view.viewport()) {
  landing_.setFrameShape(QFrame::HLine);
  landing_.setLineWidth(2);
  landing_.setStyleSheet("color: palette(highlight);");
  landing_.hide();
  scrollTimer_.setInterval(40);
  QObject::connect(&scrollTimer_, &QTimer::timeout, &view_, [this] { ScrollOnce(); });
}

void RowDrag::Start(int fromRow) {
  from_ = fromRow;
  to_ = fromRow;
  view_.viewport()->setCursor(Qt::ClosedHandCursor);
}

int RowDrag::RowAt(const QPoint& viewportPosition) const {
  const int rows = view_.model()->rowCount();
  if (rows == 0) return -1;
  // Above or below the grid, the row at its edge: a drop never lands on a row out of sight.
  const int row = view_.rowAt(std::clamp(viewportPosition.y(), 0, view_.viewport()->height() - 1));
  // Past the last row: the last row.
  return row >= 0 ? row : rows - 1;
}

void RowDrag::Follow(const QPoint& viewportPosition) {
  if (!Active()) return;
  pointer_ = viewportPosition;
  if (ScrollStep() == 0) {
    scrollTimer_.stop();
  } else if (!scrollTimer_.isActive()) {
    ScrollOnce();
    scrollTimer_.start();
  }
  ShowLanding();
}

int RowDrag::ScrollStep() const {
  // Within a row's height of an edge one row a tick, then a row more for every 4 pixels further.
  const int edge = view_.verticalHeader()->defaultSectionSize();
  const int y = pointer_.y();
  const int bottom = view_.viewport()->height() - edge;
  if (y < edge) return -(1 + (edge - y) / 4);
  if (y > bottom) return 1 + (y - bottom) / 4;
  return 0;
}

void RowDrag::ScrollOnce() {
  QScrollBar* scroll = view_.verticalScrollBar();
  scroll->setValue(scroll->value() + ScrollStep());
  // The row under the mouse is another one now.
  ShowLanding();
}

void RowDrag::ShowLanding() {
  to_ = RowAt(pointer_);
  if (to_ < 0 || to_ == from_) {
    landing_.hide();
    return;
  }
  // The dragged row takes the place of the row it is dropped on: above it when it comes from
  // below, below it when it comes from above.
  const int y = to_ < from_ ? view_.rowViewportPosition(to_)
                            : view_.rowViewportPosition(to_) + view_.rowHeight(to_);
  landing_.setGeometry(0, y - 1, view_.viewport()->width(), 3);
  landing_.show();
  landing_.raise();
}

std::pair<int, int> RowDrag::Finish() {
  const std::pair<int, int> moved{from_, to_ == from_ ? -1 : to_};
  Cancel();
  return moved;
}

void RowDrag::Cancel() {
  scrollTimer_.stop();
  from_ = -1;
  to_ = -1;
  landing_.hide();
  view_.viewport()->unsetCursor();
}
