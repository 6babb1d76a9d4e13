/*
 * Keeps the cells of a text grid and keeps its current row and selection inside the rows that
 * exist. SetRowCount clamps both after resizing, and the Select methods clamp whatever rows they
 * are given, so callers may pass any row number.
 */
#include "ui/controls.h"

#include <algorithm>

StringGrid::StringGrid(int columns, int fixedColumns)
    : fixedCols(fixedColumns), colWidths(static_cast<std::size_t>(columns), 64) {
  SetRowCount(2);
}

void StringGrid::SetRowCount(int rows) {
  // At least one row below the fixed header rows always exists, so every clamp below has a
  // non-empty range: with fixedRows 1, SetRowCount(0) gives 2 rows.
  rows = std::max(rows, fixedRows + 1);
  cells_.resize(static_cast<std::size_t>(rows), std::vector<std::string>(colWidths.size()));
  row = std::clamp(row, fixedRows, rows - 1);
  selection.top = std::clamp(selection.top, fixedRows, rows - 1);
  selection.bottom = std::clamp(selection.bottom, selection.top, rows - 1);
}

const std::string& StringGrid::Cell(int col, int r) const {
  static const std::string kNone;
  if (r < 0 || r >= RowCount() || col < 0 || col >= ColCount()) return kNone;
  return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
}

void StringGrid::SetCell(int col, int r, std::string_view text) {
  if (r < 0 || r >= RowCount() || col < 0 || col >= ColCount()) return;
  std::string& cell = cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
  if (cell != text) cell.assign(text);
}

bool StringGrid::SelectRow(int r) {
  const int before = row;
  row = std::clamp(r, fixedRows, RowCount() - 1);
  selection = {row, row};
  return row != before;
}

void StringGrid::SelectRows(int top, int bottom) {
  const int last = RowCount() - 1;
  selection.top = std::clamp(std::min(top, bottom), fixedRows, last);
  // Bottom is clamped from top rather than from fixedRows, so it never lies above top:
  // SelectRows(5, 2) on 4 rows gives top 2, bottom 3, and row 3.
  selection.bottom = std::clamp(std::max(top, bottom), selection.top, last);
  row = selection.bottom;
}

void StringGrid::SelectBlock(int top, int bottom) {
  SelectRows(top, bottom);
  row = selection.top;
}
