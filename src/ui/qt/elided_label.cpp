/*
 * Shows one line of text cut to the width it has. Render stores the full text and elides it, and
 * each resize elides it again from that stored text.
 */
#include "ui/qt/elided_label.h"

#include <QFontMetrics>

#include "ui/qt/qt_text.h"

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  // Receiver text, never markup.
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::Render(const StaticText& text) {
  setEnabled(text.enabled);
  const QString full = ToQString(text.caption);
  // The enabled state is set first, so it still follows the control when an unchanged text returns
  // early.
  if (full == full_) return;
  full_ = full;
  setToolTip(full_);
  setAccessibleName(full_);
  setAccessibleDescription(full_);
  Elide();
}

QSize ElidedLabel::minimumSizeHint() const {
  return {0, QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const {
  return {0, QLabel::sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Elide();
}

void ElidedLabel::Elide() {
  setText(fontMetrics().elidedText(full_, Qt::ElideRight, contentsRect().width()));
}
