#include "ui/qt/string_grid_model.h"

#include <QFont>
#include <algorithm>

#include "ui/qt/qt_text.h"
#include "ui/qt/ui_text.h"

StringGridModel::StringGridModel(const StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      shownRows_(grid.RowCount() - grid.fixedRows),
      shownColumns_(grid.ColCount()),
      shownHeader_(HeaderTexts()) {}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownColumns_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row() + grid_.fixedRows;
  if (role == Qt::DisplayRole) {
    const std::string& text = grid_.Cell(index.column(), row);
    const bool own = std::find(ownTextColumns_.begin(), ownTextColumns_.end(), index.column()) !=
                     ownTextColumns_.end();
    return own ? UiText(text) : ToQString(text);
  }
  if ((role == kMarkRole || role == Qt::AccessibleTextRole) && marks_) {
    const QString mark = marks_(index.column(), row);
    if (role == kMarkRole) return !mark.isEmpty();
    // A cell without a mark is read out by its text.
    if (!mark.isEmpty()) return mark;
  }
  // A fixed column looks like the header it belongs with.
  if (role == Qt::BackgroundRole && index.column() < grid_.fixedCols) {
    return kFixedCellColour;
  }
  return {};
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return UiText(grid_.Cell(section, 0));
  return section + grid_.fixedRows;
}

std::vector<std::string> StringGridModel::HeaderTexts() const {
  std::vector<std::string> texts;
  for (int col = 0; col < grid_.ColCount(); ++col) texts.push_back(grid_.Cell(col, 0));
  return texts;
}

void StringGridModel::Refresh() {
  const int rows = grid_.RowCount() - grid_.fixedRows;
  if (rows != shownRows_ || grid_.ColCount() != shownColumns_) {
    beginResetModel();
    shownRows_ = rows;
    shownColumns_ = grid_.ColCount();
    shownHeader_ = HeaderTexts();
    endResetModel();
    return;
  }
  if (rows > 0 && shownColumns_ > 0) {
    emit dataChanged(index(0, 0), index(rows - 1, shownColumns_ - 1));
  }
  // A header told of a change lays out its sections again and has the whole grid painted a
  // second time, so it hears of one only when its texts did change.
  if (HeaderTexts() != shownHeader_) {
    shownHeader_ = HeaderTexts();
    emit headerDataChanged(Qt::Horizontal, 0, shownColumns_ - 1);
  }
}
