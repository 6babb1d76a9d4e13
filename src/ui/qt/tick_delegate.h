#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints the grids' mark, a small green tick, over the ordinary drawing of every cell whose model
// answers StringGridModel::kMarkRole with true, selection highlight included: 10 pixels in from
// the cell's left edge, at its top.
class TickDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // The tick, 20 x 19 pixels on a transparent ground.
  static const QPixmap& Tick();
};
