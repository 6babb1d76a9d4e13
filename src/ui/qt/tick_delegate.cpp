/*
 * Draws the grids' tick once into a shared pixmap and lays it over each cell the default delegate
 * has already painted, whenever the model marks that cell.
 */
#include "ui/qt/tick_delegate.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/qt/string_grid_model.h"

namespace {

QPixmap DrawTick() {
  QPixmap tick(20, 19);
  tick.fill(Qt::transparent);
  QPainter painter(&tick);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath stroke;
  stroke.moveTo(4, 10);
  stroke.lineTo(8, 14.5);
  stroke.lineTo(16, 4);
  // A dark rim under the green keeps the tick visible on the selection highlight too.
  painter.setPen(QPen(QColor(0, 80, 0), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(stroke);
  // Drawn second and 2 pixels narrower than the rim, the green covers the rim's middle and leaves
  // 1 pixel of dark on each side of the stroke.
  painter.setPen(QPen(QColor(40, 190, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(stroke);
  return tick;
}

}  // namespace

const QPixmap& TickDelegate::Tick() {
  static const QPixmap tick = DrawTick();
  return tick;
}

void TickDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (index.data(StringGridModel::kMarkRole).toBool()) {
    painter->drawPixmap(option.rect.left() + 10, option.rect.top(), Tick());
  }
}
