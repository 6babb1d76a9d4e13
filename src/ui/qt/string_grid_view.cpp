#include "ui/qt/string_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "ui/qt/virtual_key.h"

StringGridView::StringGridView(StringGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(grid), rowDrag_(*this) {
  setModel(&model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Contiguous: a Ctrl-click cannot leave a gap in the range.
  setSelectionMode(grid.rangeSelect ? QAbstractItemView::ContiguousSelection
                                    : QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  // Tab leaves the grid for the next control; the arrows move between cells.
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(20);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setStretchLastSection(false);
  QPalette header = horizontalHeader()->palette();
  header.setColor(QPalette::Button, kFixedCellColour);
  horizontalHeader()->setPalette(header);
  for (int col = 0; col < grid.ColCount(); ++col) {
    setColumnWidth(col, grid.colWidths[static_cast<std::size_t>(col)]);
  }
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (!rendering_ && onMoved) onMoved();
  });
}

void StringGridView::Render() {
  rendering_ = true;
  model_.Refresh();
  setEnabled(grid_.enabled);
  const int current = grid_.row - grid_.fixedRows;
  if (current >= 0 && current < model_.rowCount()) {
    // Only a row the logic made current is scrolled to; the user's own scrolling stays. The
    // view's own setCurrentIndex also starts the next shift-click's range there.
    if (currentIndex().row() != current) {
      const QModelIndex index =
          model_.index(current, currentIndex().isValid() ? currentIndex().column() : 0);
      setCurrentIndex(index);
      scrollTo(index);
    }
    if (ShownSelection() != grid_.selection) ShowSelection();
  }
  rendering_ = false;
}

StringGrid::Selection StringGridView::ShownSelection() const {
  const QItemSelection shown = selectionModel()->selection();
  if (shown.isEmpty()) return {grid_.row, grid_.row};
  int top = shown.first().top();
  int bottom = shown.first().bottom();
  for (const QItemSelectionRange& range : shown) {
    top = std::min(top, range.top());
    bottom = std::max(bottom, range.bottom());
  }
  return {top + grid_.fixedRows, bottom + grid_.fixedRows};
}

void StringGridView::ShowSelection() {
  const QModelIndex top = model_.index(grid_.selection.top - grid_.fixedRows, 0);
  const QModelIndex bottom =
      model_.index(grid_.selection.bottom - grid_.fixedRows, model_.columnCount() - 1);
  if (!top.isValid() || !bottom.isValid()) return;
  selectionModel()->select(QItemSelection(top, bottom),
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void StringGridView::MoveCurrentRowTo(int row) {
  const QModelIndex index =
      model_.index(row - grid_.fixedRows, std::max(currentIndex().column(), 0));
  if (!index.isValid()) return;
  selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

void StringGridView::WidenColumnFor(int col, const QString& sample) {
  // Room for the cell's margins on either side of the text, as the item delegate draws them.
  const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  setColumnWidth(col,
                 std::max(columnWidth(col), fontMetrics().horizontalAdvance(sample) + margins));
}

void StringGridView::WidenColumnsForHeaders() {
  for (int col = 0; col < model_.columnCount(); ++col) {
    WidenColumnFor(col, model_.headerData(col, Qt::Horizontal, Qt::DisplayRole).toString());
  }
}

void StringGridView::FitWidthToColumns() {
  fittedWidth_ =
      horizontalHeader()->length() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  setFixedWidth(fittedWidth_);
}

void StringGridView::GrowBy(int extra, int col) {
  if (fittedColumnWidth_ < 0) fittedColumnWidth_ = columnWidth(col);
  setColumnWidth(col, fittedColumnWidth_ + extra);
  setFixedWidth(fittedWidth_ + extra);
}

void StringGridView::keyPressEvent(QKeyEvent* event) {
  // The handlers decide what a modifier means; most look at the key code alone.
  const int key = VirtualKeyCode(*event);
  if (key != 0 && onKeyDown) onKeyDown(key, ShiftStateOf(*event));
  if (event->key() == Qt::Key_Escape && rowDrag_.Active()) rowDrag_.Cancel();
  QTableView::keyPressEvent(event);
}

void StringGridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex pressed = indexAt(event->position().toPoint());
  // The number cell is a handle, not a cell to select: pressing it starts a row drag.
  if (grid_.rowMoving && grid_.fixedCols > 0 && event->button() == Qt::LeftButton &&
      pressed.isValid() && pressed.column() < grid_.fixedCols) {
    rowDrag_.Start(pressed.row());
    return;
  }
  QTableView::mousePressEvent(event);
}

void StringGridView::mouseMoveEvent(QMouseEvent* event) {
  if (rowDrag_.Active()) {
    rowDrag_.Follow(event->position().toPoint());
    return;
  }
  QTableView::mouseMoveEvent(event);
}

void StringGridView::mouseReleaseEvent(QMouseEvent* event) {
  if (rowDrag_.Active()) {
    const auto [from, to] = rowDrag_.Finish();
    if (to >= 0 && onRowMoved) onRowMoved(from + grid_.fixedRows, to + grid_.fixedRows);
    return;
  }
  QTableView::mouseReleaseEvent(event);
}

void StringGridView::wheelEvent(QWheelEvent* event) {
  if (onWheel) onWheel();
  QTableView::wheelEvent(event);
}

void StringGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // A page of rows for the logic is what PgUp and PgDown move by: the rows in sight.
  grid_.pageRows = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

void StringGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (rendering_ || !current.isValid()) return;
  const int row = current.row() + grid_.fixedRows;
  if (onSelectCell) onSelectCell(current.column(), row);
  grid_.row = row;
  // A click makes a row current before it selects it; the selection follows in selectionChanged.
  grid_.selection = ShownSelection();
  if (onMoved) onMoved();
}

void StringGridView::selectionChanged(const QItemSelection& selected,
                                      const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (!rendering_) grid_.selection = ShownSelection();
}
