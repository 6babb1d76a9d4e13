#pragma once

#include <QLabel>
#include <QPixmap>

// The logo picture across the window: its caption at the left, its dish at the right, the plain
// band between them as wide as the window is; a click opens the user guide.
class LogoBand : public QLabel {
  Q_OBJECT
 public:
  explicit LogoBand(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap logo_;
};
