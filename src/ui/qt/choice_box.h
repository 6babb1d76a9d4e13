#pragma once

#include <QComboBox>
#include <functional>

#include "ui/controls.h"

// A drop-down list on screen. The control stays the one truth: Render() shows it, and every
// change of the current entry that Render did not make (a pick with the mouse or the keys, or an
// assistive technology setting it) is written into the control and reported, so what shows and
// what the page holds never differ. Picking the entry already chosen is reported too, as the
// handlers expect of a pick. A screen reader reads the box by its name, not by its entry.
class ChoiceBox : public QComboBox {
  Q_OBJECT
 public:
  ChoiceBox(ComboBox& control, const QString& name, QWidget* parent = nullptr);

  // Runs after the chosen entry has been written into the control.
  std::function<void()> onChosen;
  // The first entry is the window's own ("All Satellites"), shown in the user's language; the
  // others are the receiver's names.
  bool firstEntryOwnText = false;

  void Render();

 private:
  void Choose(int index);

  ComboBox& control_;
  bool rendering_ = false;
  // The current entry changed in this pick already; the activation that follows is the same pick.
  bool changedInThisPick_ = false;
};
