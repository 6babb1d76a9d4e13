#include "shell/qt/logo_band.h"
#include "ui/qt/ui_text.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Where the picture is plain gradient, between the caption at its left and the dish at its right:
// a wider band repeats this column there, so neither part is stretched.
constexpr int kPlainColumn = 500;

}  // namespace

LogoBand::LogoBand(QWidget* parent) : QLabel(parent), logo_(":/logo.png") {
  setCursor(Qt::PointingHandCursor);
  setToolTip(UiText("Open the user guide"));
  setAccessibleName(UiText("Open the user guide"));
}

void LogoBand::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int h = height();
  const int right = logo_.width() - kPlainColumn;
  painter.drawPixmap(QRect(0, 0, kPlainColumn, h), logo_,
                     QRect(0, 0, kPlainColumn, logo_.height()));
  painter.drawPixmap(QRect(kPlainColumn, 0, std::max(0, width() - logo_.width()), h), logo_,
                     QRect(kPlainColumn, 0, 1, logo_.height()));
  painter.drawPixmap(QRect(width() - right, 0, right, h), logo_,
                     QRect(kPlainColumn, 0, right, logo_.height()));
}

void LogoBand::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}
