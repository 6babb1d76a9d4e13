#include "ui/qt/row_drag.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

RowDrag::RowDrag(QTableView& view) : view_(view), landing_(view.viewport()) {
  landing_.setFrameShape(QFrame::HLine);
  landing_.setLineWidth(2);
  landing_.setStyleSheet("color: palette(highlight);");
  landing_.hide();
}

void RowDrag::Start(int fromRow) {
  from_ = fromRow;
  to_ = fromRow;
  view_.viewport()->setCursor(Qt::ClosedHandCursor);
}

int RowDrag::RowAt(const QPoint& viewportPosition) const {
  const int rows = view_.model()->rowCount();
  if (rows == 0) return -1;
  const int row = view_.rowAt(viewportPosition.y());
  if (row >= 0) return row;
  // Past the last row, or above the first: the nearest row.
  return viewportPosition.y() < 0 ? view_.rowAt(0) : rows - 1;
}

void RowDrag::Follow(const QPoint& viewportPosition) {
  if (!Active()) return;
  const int edge = view_.verticalHeader()->defaultSectionSize();
  QScrollBar* scroll = view_.verticalScrollBar();
  if (viewportPosition.y() < edge) scroll->setValue(scroll->value() - 1);
  if (viewportPosition.y() > view_.viewport()->height() - edge) {
    scroll->setValue(scroll->value() + 1);
  }
  to_ = RowAt(viewportPosition);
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
  from_ = -1;
  to_ = -1;
  landing_.hide();
  view_.viewport()->unsetCursor();
}
