#include "ui/qt/find_box.h"

#include <QKeyEvent>

#include "ui/qt/qt_text.h"
#include "ui/qt/ui_text.h"

// Finds rows of a grid from a box that floats over the grid's viewport. Typing searches from the
// current row, and Enter and F3 step past it. Each search either moves the grid's current row or
// tints the box red.
FindBox::FindBox(StringGridView& grid, int column)
    : QLineEdit(&grid), grid_(grid), rows_(grid.Grid()), column_(column) {
  setAccessibleName(UiText("Find a channel"));
  setPlaceholderText(UiText("Find"));
  setClearButtonEnabled(true);
  hide();
  connect(this, &QLineEdit::textEdited, this,
          [this] { Search(rows_.row, SearchDirection::Forward); });
}

void FindBox::Open() {
  Place();
  show();
  raise();
  setFocus();
  selectAll();
}

void FindBox::Place() {
  const int height = sizeHint().height();
  const QRect area = grid_.viewport()->geometry();
  // Sits 4 pixels in from the viewport's lower-left corner and is at most 220 wide: in a viewport
  // 100 wide it is 92 wide.
  setGeometry(area.left() + 4, area.bottom() - height - 4, std::min(220, area.width() - 8), height);
}

void FindBox::keyPressEvent(QKeyEvent* event) {
  const bool back = event->modifiers().testFlag(Qt::ShiftModifier);
  switch (event->key()) {
    case Qt::Key_Escape:
      hide();
      grid_.setFocus();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Starts one row past the current one, and FindRow wraps round, so repeated Enter walks
      // through every match.
      Search(rows_.row + 1, SearchDirection::Forward);
      return;
    case Qt::Key_F3:
      Search(back ? rows_.row - 1 : rows_.row + 1,
             back ? SearchDirection::Backward : SearchDirection::Forward);
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void FindBox::Search(int from, SearchDirection direction) {
  const std::optional<int> row = FindRow(rows_, column_, FromQString(text()), from, direction);
  // Nothing typed is no failed search.
  const bool missed = !row && !text().isEmpty();
  setStyleSheet(missed ? "QLineEdit { background: #ffd0d0; }" : "");
  if (row) grid_.MoveCurrentRowTo(*row);
}
