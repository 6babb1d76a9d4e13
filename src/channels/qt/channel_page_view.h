#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "channels/channel_page.h"
#include "ui/qt/choice_box.h"
#include "ui/qt/elided_label.h"
#include "ui/qt/find_box.h"
#include "ui/qt/masked_line_edit.h"
#include "ui/qt/popup_menu.h"
#include "ui/qt/radio_group_box.h"
#include "ui/qt/string_grid_view.h"
#include "ui/qt/view_host.h"

// The "Edit Channels" page on screen: the filters across the top, the channel grid with its
// pop-up menu, and the "Channel Edit" panel beside it.
class ChannelPageView : public QWidget {
  Q_OBJECT
 public:
  ChannelPageView(ChannelPage& page, ViewHost& host, QWidget* parent = nullptr);

  // The grid repaints whenever the window shows a handler's result, and the page reloads its
  // panel whenever the grid paints; then the page's state is shown.
  // The window is extra wider than its least width: the grid takes all of it.
  void Grow(int extra);
  // Opens the find box over the grid.
  void OpenFind();
  void Render();

  RadioGroupBox* kindChoice() const { return kind_; }
  QComboBox* satelliteChoice() const { return satellite_; }
  RadioGroupBox* sortChoice() const { return sort_; }
  QComboBox* additionalChoice() const { return additional_; }
  StringGridView* grid() const { return grid_; }
  const PopupMenu& popupMenu() const { return *menu_; }
  MaskedLineEdit* nameBox() const { return name_; }
  MaskedLineEdit* providerBox() const { return provider_; }
  MaskedLineEdit* serviceIdBox() const { return serviceId_; }
  MaskedLineEdit* videoPidBox() const { return videoPid_; }
  MaskedLineEdit* audioPidBox() const { return audioPid_; }
  MaskedLineEdit* pcrPidBox() const { return pcrPid_; }
  RadioGroupBox* typeChoice() const { return type_; }
  RadioGroupBox* caFlagChoice() const { return caFlag_; }
  ElidedLabel* satelliteText() const { return satelliteText_; }
  ElidedLabel* transponderText() const { return transponderText_; }
  QPushButton* applyButton() const { return apply_; }
  QGroupBox* panel() const { return panel_; }

 private:
  QLayout* BuildFilters();
  void BuildGrid();
  QWidget* BuildPanel();
  // A pick-only box under its caption, which also names it for screen readers; a choice runs
  // handler.
  QWidget* CaptionedChoice(const QString& caption, ChoiceBox*& box, ComboBox& control,
                           void (ChannelPage::*handler)());
  // A box under its label ("Channel Name : "); the label without its colon names the box.
  QWidget* Labelled(const QString& label, MaskedLineEdit* box);

  ChannelPage& page_;
  ViewHost& host_;
  RadioGroupBox* kind_ = nullptr;
  ChoiceBox* satellite_ = nullptr;
  RadioGroupBox* sort_ = nullptr;
  ChoiceBox* additional_ = nullptr;
  StringGridView* grid_ = nullptr;
  std::unique_ptr<PopupMenu> menu_;
  QGroupBox* panel_ = nullptr;
  MaskedLineEdit* name_ = nullptr;
  MaskedLineEdit* provider_ = nullptr;
  MaskedLineEdit* serviceId_ = nullptr;
  MaskedLineEdit* videoPid_ = nullptr;
  MaskedLineEdit* audioPid_ = nullptr;
  MaskedLineEdit* pcrPid_ = nullptr;
  RadioGroupBox* type_ = nullptr;
  RadioGroupBox* caFlag_ = nullptr;
  ElidedLabel* satelliteText_ = nullptr;
  ElidedLabel* transponderText_ = nullptr;
  QPushButton* apply_ = nullptr;
  FindBox* find_ = nullptr;
};
