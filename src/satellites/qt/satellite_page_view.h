/*
 * Declares the Qt view of the satellite page. It keeps references to the SatellitePage whose
 * fields it shows and to the ViewHost that runs its handlers, and its widgets are owned through Qt
 * parenting. The getters hand the widgets out for callers to reach directly.
 */
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "satellites/satellite_page.h"
#include "ui/qt/masked_line_edit.h"
#include "ui/qt/radio_group_box.h"
#include "ui/qt/string_grid_view.h"
#include "ui/qt/view_host.h"

// The "Edit Satellites" page on screen: the satellite grid and the "Satellite Settings" panel.
class SatellitePageView : public QWidget {
  Q_OBJECT
 public:
  SatellitePageView(SatellitePage& page, ViewHost& host, QWidget* parent = nullptr);

  // The window is extra wider than its least width: the grid takes all of it.
  void Grow(int extra);
  void Render();

  StringGridView* grid() const { return grid_; }
  MaskedLineEdit* nameBox() const { return name_; }
  MaskedLineEdit* positionBox() const { return position_; }
  MaskedLineEdit* lowFrequencyBox() const { return low_; }
  MaskedLineEdit* highFrequencyBox() const { return high_; }
  RadioGroupBox* orientationChoice() const { return orientation_; }
  RadioGroupBox* lnbChoice() const { return lnb_; }
  RadioGroupBox* diseqcChoice() const { return diseqc_; }
  RadioGroupBox* portChoice() const { return port_; }
  QPushButton* applyButton() const { return apply_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* addButton() const { return add_; }

 private:
  QWidget* BuildPanel();

  // Both references must outlive the view, since every handler lambda reaches them through this.
  SatellitePage& page_;
  ViewHost& host_;
  StringGridView* grid_;
  // These pointers stay null until BuildPanel, called from the constructor, fills them. Render
  // dereferences them, so it relies on that order.
  QGroupBox* panel_ = nullptr;
  QGroupBox* nameGroup_ = nullptr;
  QGroupBox* positionGroup_ = nullptr;
  MaskedLineEdit* name_ = nullptr;
  MaskedLineEdit* position_ = nullptr;
  RadioGroupBox* orientation_ = nullptr;
  RadioGroupBox* lnb_ = nullptr;
  QLabel* lowLabel_ = nullptr;
  QLabel* highLabel_ = nullptr;
  MaskedLineEdit* low_ = nullptr;
  MaskedLineEdit* high_ = nullptr;
  RadioGroupBox* diseqc_ = nullptr;
  RadioGroupBox* port_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* add_ = nullptr;
  QLabel* guide_ = nullptr;
};
