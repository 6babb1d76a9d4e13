#pragma once

#include <QAction>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/controls.h"

// A widget's pop-up menu: one entry per menu item control, shown on a right-click over the widget,
// each also working by its shortcut while the widget has the keyboard focus.
class PopupMenu {
 public:
  struct Entry {
    const MenuItem& item;
    std::function<void()> handler;  // none: the entry is shown and does nothing yet
  };

  PopupMenu(QWidget& owner, std::vector<Entry> entries);

  // Copies captions, shortcuts and enabled states into the entries.
  void Render();
  const std::vector<QAction*>& Actions() const { return actions_; }

 private:
  std::vector<Entry> entries_;
  std::vector<QAction*> actions_;
};
