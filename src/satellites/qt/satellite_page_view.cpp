/*
 * Builds the Qt widgets of the satellite page and binds them to a SatellitePage. The grid and each
 * edit box or radio group wrap a field of the page, and every user event is forwarded as a call to
 * a page handler run through host_. Render copies the page's controls into the widgets. The
 * constructor builds the grid, then the panel, then sets the tab order and renders once, so the
 * first paint shows the page's state.
 */
#include "satellites/qt/satellite_page_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/qt/control_rendering.h"
#include "ui/qt/link_label.h"
#include "ui/qt/tab_order.h"
#include "ui/qt/ui_text.h"

SatellitePageView::SatellitePageView(SatellitePage& page, ViewHost& host, QWidget* parent)
    : QWidget(parent), page_(page), host_(host), grid_(new StringGridView(page.SatGrid, this)) {
  QFont bold = grid_->font();
  bold.setBold(true);
  grid_->setFont(bold);
  grid_->FitWidthToColumns();
  grid_->setAccessibleName(UiText("Satellites"));

  grid_->onSelectCell = [this](int col, int row) {
    // Only selection goes through HandleBeforeChange. SatGridSelectCell reloads the panel from the
    // newly selected row, which drops any edits that were not applied.
    host_.HandleBeforeChange([this, col, row] { page_.SatGridSelectCell(col, row); });
  };
  // Any move of the grid reloads the panel through SatGridDrawCell, so the panel keeps showing the
  // current row.
  grid_->onMoved = [this] { host_.Handle([this] { page_.SatGridDrawCell(); }); };
  grid_->onKeyDown = [this](int key, ShiftState shift) {
    host_.Handle([this, key, shift] { page_.SatGridKeyDown(key, shift); });
  };
  grid_->onWheel = [this] { host_.Handle([this] { page_.SatGridMouseWheelDown(); }); };

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(grid_);
  layout->addWidget(BuildPanel(), 1);
  // Tab moves from the grid through the panel in reading order and ends at the guide link.
  ChainTabOrder({grid_, name_, position_, orientation_, lnb_, low_, high_, diseqc_, port_, cancel_,
                 apply_, add_, guide_});
  Render();
}

QWidget* SatellitePageView::BuildPanel() {
  panel_ = new QGroupBox(this);
  nameGroup_ = new QGroupBox(panel_);
  // The name and position boxes get an empty mask, while the frequency boxes take theirs from the
  // page. Each box sits alone in its own group box so that box's caption frames it.
  name_ = new MaskedLineEdit(page_.Edit1, {}, nameGroup_);
  (new QVBoxLayout(nameGroup_))->addWidget(name_);
  positionGroup_ = new QGroupBox(panel_);
  position_ = new MaskedLineEdit(page_.MaskEdit1, {}, positionGroup_);
  (new QVBoxLayout(positionGroup_))->addWidget(position_);

  orientation_ = new RadioGroupBox(page_.RadioGroup1, panel_);
  lnb_ = new RadioGroupBox(page_.RadioGroup2, panel_);
  lnb_->onClick = [this] { host_.Handle([this] { page_.RadioGroup2Click(); }); };
  lowLabel_ = new QLabel(panel_);
  highLabel_ = new QLabel(panel_);
  low_ = new MaskedLineEdit(page_.MaskEdit2, page_.MaskEdit2.mask, panel_);
  high_ = new MaskedLineEdit(page_.MaskEdit3, page_.MaskEdit3.mask, panel_);
  // With a buddy set, the label's mnemonic moves focus to the frequency box beside it.
  lowLabel_->setBuddy(low_);
  highLabel_->setBuddy(high_);
  diseqc_ = new RadioGroupBox(page_.RadioGroup3, panel_);
  diseqc_->onClick = [this] { host_.Handle([this] { page_.RadioGroup3Click(); }); };
  port_ = new RadioGroupBox(page_.RadioGroup4, panel_);

  cancel_ = new QPushButton(panel_);
  apply_ = new QPushButton(panel_);
  add_ = new QPushButton(panel_);
  connect(apply_, &QPushButton::clicked, this,
          [this] { host_.Handle([this] { page_.SpeedButton1Click(); }); });
  connect(cancel_, &QPushButton::clicked, this,
          [this] { host_.Handle([this] { page_.SpeedButton2Click(); }); });
  connect(add_, &QPushButton::clicked, this,
          [this] { host_.Handle([this] { page_.SpeedButton3Click(); }); });
  for (QPushButton* button : {cancel_, apply_, add_}) button->setMinimumHeight(32);

  auto* frequencies = new QGridLayout;
  frequencies->addWidget(lowLabel_, 0, 0);
  frequencies->addWidget(low_, 0, 1);
  frequencies->addWidget(highLabel_, 1, 0);
  frequencies->addWidget(high_, 1, 1);
  frequencies->setRowStretch(2, 1);

  auto* grid = new QGridLayout(panel_);
  grid->setContentsMargins(10, 16, 10, 10);
  grid->setVerticalSpacing(8);
  grid->addWidget(nameGroup_, 0, 0);
  grid->addWidget(positionGroup_, 0, 1);
  grid->addWidget(orientation_, 1, 0, 1, 2);
  grid->addWidget(lnb_, 2, 0);
  grid->addLayout(frequencies, 2, 1);
  grid->addWidget(diseqc_, 3, 0);
  // Aligned to the top, the port choice keeps its own height instead of stretching to the height
  // of the DiSEqC group.
  grid->addWidget(port_, 3, 1, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel_);
  buttons->addWidget(apply_);
  buttons->addWidget(add_);
  grid->addLayout(buttons, 4, 0, 1, 2);
  guide_ = new LinkLabel(
      UiText("User guide"), [this] { host_.OpenUserGuide(); }, panel_);
  grid->addWidget(guide_, 5, 0, 1, 2, Qt::AlignRight);
  // Row 6 stays empty and takes all spare height, which keeps rows 0 to 5 packed at the top.
  grid->setRowStretch(6, 1);
  return panel_;
}

// The leading :: reaches the free Render functions, which this member's own name would otherwise
// hide.
void SatellitePageView::Render() {
  grid_->Render();
  ::Render(*panel_, page_.GroupBox1);
  ::Render(*nameGroup_, page_.GroupBox2);
  ::Render(*positionGroup_, page_.GroupBox3);
  // Each box is read out by the caption of its own little frame.
  name_->setAccessibleName(nameGroup_->title());
  position_->setAccessibleName(positionGroup_->title());
  ::Render(*lowLabel_, page_.Label1);
  ::Render(*highLabel_, page_.Label2);
  ::Render(*cancel_, page_.SpeedButton2, 'C');
  ::Render(*apply_, page_.SpeedButton1, 'A');
  ::Render(*add_, page_.SpeedButton3, 'd');
  // The boxes and choices render themselves from the page fields they were built over.
  for (MaskedLineEdit* box : {name_, position_, low_, high_}) box->Render();
  for (RadioGroupBox* choice : {orientation_, lnb_, diseqc_, port_}) choice->Render();
}

void SatellitePageView::Grow(int extra) {
  grid_->GrowBy(extra, 1);
}
