#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "transponders/transponder_page.h"
#include "ui/qt/choice_box.h"
#include "ui/qt/masked_line_edit.h"
#include "ui/qt/radio_group_box.h"
#include "ui/qt/string_grid_view.h"
#include "ui/qt/view_host.h"

// The "Edit Transponders" page on screen: the satellite choice above the transponder grid, the
// "Transponder Edit" panel, the "Information" counters and the add and delete buttons.
class TransponderPageView : public QWidget {
  Q_OBJECT
 public:
  TransponderPageView(TransponderPage& page, ViewHost& host, QWidget* parent = nullptr);

  // The window is extra wider than its least width: the grid takes all of it.
  void Grow(int extra);
  void Render();

  QComboBox* satelliteChoice() const { return satellite_; }
  StringGridView* grid() const { return grid_; }
  MaskedLineEdit* frequencyBox() const { return frequency_; }
  MaskedLineEdit* symbolRateBox() const { return symbolRate_; }
  RadioGroupBox* polarityChoice() const { return polarity_; }
  RadioGroupBox* fecChoice() const { return fec_; }
  QPushButton* applyButton() const { return apply_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* deleteButton() const { return delete_; }
  QLabel* satelliteCount() const { return satelliteCount_; }
  QLabel* tableCount() const { return tableCount_; }

 private:
  QWidget* BuildList();
  QWidget* BuildPanel();
  QWidget* BuildInformation();
  QLayout* BuildButtons();
  // A push button that runs the handler at the window's error boundary.
  QPushButton* HandlerButton(QWidget* parent, void (TransponderPage::*handler)());
  // A label beside its box that also gives the box its name for screen readers.
  QLabel* LabelFor(const StaticText& text, QWidget* box);

  TransponderPage& page_;
  ViewHost& host_;
  ChoiceBox* satellite_ = nullptr;
  StringGridView* grid_ = nullptr;
  QGroupBox* panel_ = nullptr;
  QLabel* frequencyLabel_ = nullptr;
  QLabel* symbolRateLabel_ = nullptr;
  MaskedLineEdit* frequency_ = nullptr;
  MaskedLineEdit* symbolRate_ = nullptr;
  RadioGroupBox* polarity_ = nullptr;
  RadioGroupBox* fec_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QGroupBox* information_ = nullptr;
  QLabel* satelliteCount_ = nullptr;
  QLabel* tableCount_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* delete_ = nullptr;
  QLabel* guide_ = nullptr;
};
