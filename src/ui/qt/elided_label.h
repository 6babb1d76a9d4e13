#pragma once

#include <QLabel>

#include "ui/controls.h"

// One line of text that never widens what holds it: a text longer than the room it has ends in
// "…", and the whole text is its tooltip and what a screen reader says.
class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void Render(const StaticText& text);
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Elide();

  QString full_;
};
