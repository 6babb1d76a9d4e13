#pragma once

// Copies the simple controls' state into their widgets.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/controls.h"
#include "ui/qt/mnemonic.h"
#include "ui/qt/qt_text.h"

inline void Render(QPushButton& widget, const Button& button) {
  widget.setText(ToQString(button.caption));
  widget.setEnabled(button.enabled);
}

// The same with Alt+letter pressing the button; a screen reader still reads the bare caption.
inline void Render(QPushButton& widget, const Button& button, QChar letter) {
  const QString caption = ToQString(button.caption);
  widget.setText(WithMnemonic(caption, letter));
  widget.setAccessibleName(caption);
  widget.setEnabled(button.enabled);
}

inline void Render(QGroupBox& widget, const GroupBox& box) {
  widget.setTitle(ToQString(box.caption));
  widget.setEnabled(box.enabled);
}

inline void Render(QLabel& widget, const StaticText& text) {
  widget.setText(ToQString(text.caption));
  widget.setEnabled(text.enabled);
}

// The items are replaced only when they differ, so an open drop-down is not rebuilt under the user.
inline void Render(QComboBox& widget, const ComboBox& box) {
  const QSignalBlocker blocker(&widget);
  QStringList items;
  for (const std::string& item : box.items) items << ToQString(item);
  QStringList shown;
  for (int i = 0; i < widget.count(); ++i) shown << widget.itemText(i);
  if (shown != items) {
    widget.clear();
    widget.addItems(items);
  }
  widget.setCurrentIndex(box.itemIndex);
  widget.setEnabled(box.enabled);
}
