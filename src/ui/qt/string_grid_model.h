#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"

// A string grid's texts as a table model: the grid's fixed header row becomes the header, every
// other row a model row. It reads the grid on demand, so even thousands of rows cost nothing
// until they are painted.
// The colour of the fixed cells, the header row and the number column: sky blue.
inline const QColor kFixedCellColour(0xA6, 0xCA, 0xF0);

class StringGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit StringGridModel(const StringGrid& grid, QObject* parent = nullptr);

  // Whether a cell carries a mark (a tick, painted by TickDelegate).
  static constexpr int kMarkRole = Qt::UserRole + 1;
  // What a cell's mark says, for a screen reader: "Locked", say, or an empty text for a cell
  // without a mark. Rows are counted as the grid counts them, the header row being row 0.
  using MarkText = std::function<QString(int col, int row)>;
  // The model answers kMarkRole, and Qt::AccessibleTextRole with the mark's text, from marks.
  void SetMarks(MarkText marks) { marks_ = std::move(marks); }
  // The cells of these columns hold the window's own words ("Keep", "by name"), shown in the
  // user's language; every other cell is data. Header texts are always the window's own.
  void SetOwnTextColumns(std::vector<int> columns) { ownTextColumns_ = std::move(columns); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Tells the view what changed since the last call.
  void Refresh();

 private:
  std::vector<std::string> HeaderTexts() const;

  const StringGrid& grid_;
  MarkText marks_;
  std::vector<int> ownTextColumns_;
  int shownRows_ = 0;
  int shownColumns_ = 0;
  std::vector<std::string> shownHeader_;
};
