#pragma once

#include <QLineEdit>
#include <functional>

#include "ui/controls.h"

// An edit box, with or without an edit mask, on screen. Optional digit places of a mask may be
// left blank; the control then holds the text without them. A box with a pattern refuses typing
// that the pattern cannot match.
class MaskedLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  MaskedLineEdit(Edit& edit, const std::string& mask = {}, QWidget* parent = nullptr);

  // Runs after the user's typing has been written into the control.
  std::function<void()> onEdited;

  void Render();

 private:
  // What the user typed into a masked box, as the page reads it.
  QString ReadMaskedText() const;

  Edit& edit_;
};

// The page logic's mask notation ('9' an optional digit, '0' a required one, ";1; " or ";1;_"
// for literals kept and the blank character) as a Qt input mask.
QString QtInputMask(const std::string& mask);
