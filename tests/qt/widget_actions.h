#pragma once

// What the view tests do to widgets, done where and as a person does it.

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

#include "ui/qt/radio_group_box.h"
#include "ui/qt/string_grid_view.h"

inline QString Cell(StringGridView* grid, int row, int col) {
  return grid->model()->index(row, col).data().toString();
}

// The texts of column col, top to bottom.
inline QStringList ColumnTexts(StringGridView* grid, int col) {
  QStringList texts;
  for (int row = 0; row < grid->model()->rowCount(); ++row) texts << Cell(grid, row, col);
  return texts;
}

// The rows selected on screen, first to last.
inline QList<int> SelectedRows(StringGridView* grid) {
  QList<int> rows;
  for (const QModelIndex& index : grid->selectionModel()->selectedRows()) rows << index.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

inline QPoint RowCentre(StringGridView* grid, int row) {
  return grid->visualRect(grid->model()->index(row, 1)).center();
}

inline void ClickRow(StringGridView* grid, int row, Qt::KeyboardModifiers held = {}) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, held, RowCentre(grid, row));
}

// Clicks item i on its indicator, where a person clicks.
inline void ClickItem(RadioGroupBox* group, int i) {
  QRadioButton* item = group->findChildren<QRadioButton*>().at(i);
  QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
}

inline void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  box->home(false);
  QTest::keyClicks(box, text);
}

// Drags row from by its number cell and drops it on row to, as a person does with the mouse.
inline void DragRow(StringGridView* grid, int from, int to) {
  QWidget* surface = grid->viewport();
  const QPoint handle = grid->visualRect(grid->model()->index(from, 0)).center();
  const QPoint drop = grid->visualRect(grid->model()->index(to, 0)).center();
  QTest::mousePress(surface, Qt::LeftButton, {}, handle);
  QTest::mouseMove(surface, (handle + drop) / 2);
  QTest::mouseMove(surface, drop);
  QTest::mouseRelease(surface, Qt::LeftButton, {}, drop);
}
