#pragma once

// Copies the simple controls' state into their widgets. Captions are the window's own texts, in
// the user's language.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/controls.h"
#include "ui/qt/mnemonic.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/ui_text.h"

inline void Render(QPushButton& widget, const Button& button) {
  widget.setText(UiText(button.caption));
  widget.setEnabled(button.enabled);
}

// The same with Alt+letter pressing the button; a screen reader still reads the bare caption.
inline void Render(QPushButton& widget, const Button& button, QChar letter) {
  const QString caption = UiText(button.caption);
  widget.setText(WithMnemonic(caption, letter));
  widget.setAccessibleName(caption);
  widget.setEnabled(button.enabled);
}

// A frame is read out by its own title: Qt would give one inside another frame the outer title.
inline void Render(QGroupBox& widget, const GroupBox& box) {
  widget.setTitle(UiText(box.caption));
  widget.setAccessibleName(widget.title());
  widget.setEnabled(box.enabled);
}

inline void Render(QLabel& widget, const StaticText& text) {
  widget.setText(UiText(text.caption));
  widget.setEnabled(text.enabled);
}
