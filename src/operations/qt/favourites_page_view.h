#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>

#include "operations/favourites_page.h"
#include "ui/qt/find_box.h"
#include "ui/qt/masked_line_edit.h"
#include "ui/qt/popup_menu.h"
#include "ui/qt/radio_group_box.h"
#include "ui/qt/string_grid_view.h"
#include "ui/qt/view_host.h"

// The "Edit Favourites" page on screen: the members of the chosen group, the group choice, the
// five names and the five counters.
class FavouritesPageView : public QWidget {
  Q_OBJECT
 public:
  FavouritesPageView(FavouritesPage& page, ViewHost& host, QWidget* parent = nullptr);

  // The window is extra wider than its least width: the grid takes all of it.
  void Grow(int extra);
  // Opens the find box over the grid.
  void OpenFind();
  void Render();

  StringGridView* grid() const { return grid_; }
  RadioGroupBox* groupChoice() const { return groupChoice_; }
  MaskedLineEdit* nameBox(int group) const { return names_[static_cast<std::size_t>(group)]; }
  QLabel* counter(int group) const { return counters_[static_cast<std::size_t>(group)]; }
  QGroupBox* groupsFrame() const { return groups_; }
  QGroupBox* namesFrame() const { return namesBox_; }
  const PopupMenu& popupMenu() const { return *menu_; }

 private:
  QWidget* BuildGroups();
  QWidget* BuildInformation();

  FavouritesPage& page_;
  ViewHost& host_;
  StringGridView* grid_;
  std::unique_ptr<PopupMenu> menu_;
  QGroupBox* groups_ = nullptr;
  RadioGroupBox* groupChoice_ = nullptr;
  QGroupBox* namesBox_ = nullptr;
  std::array<MaskedLineEdit*, kFavGroupCount> names_{};
  QGroupBox* information_ = nullptr;
  std::array<QLabel*, kFavGroupCount> counters_{};
  FindBox* find_ = nullptr;
};
