#pragma once

#include <QLineEdit>

#include "ui/grid_search.h"
#include "ui/qt/string_grid_view.h"

// Find over a grid (Edit > Find..., Ctrl+F): a small box at the grid's foot. What is typed moves
// the current row to the first row, from the current one on, whose text contains it; Enter or F3
// goes to the next such row, Shift+F3 to the one before; Escape closes the box. The grid's order,
// filter and selection rules stay as they are: the box only moves the current row as the arrow keys
// would. When no row matches, the box turns red and the row stays.
class FindBox : public QLineEdit {
  Q_OBJECT
 public:
  FindBox(StringGridView& grid, int column);

  // Shows the box over the grid, ready for typing.
  void Open();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Search(int from, SearchDirection direction);
  void Place();

  StringGridView& grid_;
  StringGrid& rows_;
  int column_;
};
