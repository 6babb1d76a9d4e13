/*
 * Builds the Qt widgets for a TransponderPage and routes each user action back to the page's
 * handler through the ViewHost. The constructor assembles the satellite choice and grid, the edit
 * panel, the information group and the button column, then chains the tab order and calls Render.
 * The widgets wrap the page's own control objects, and Render copies the page's current captions
 * and state into them. Each button, grid event and choice runs its page handler inside a host_
 * callback, never directly.
 */
#include "transponders/qt/transponder_page_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/control_rendering.h"
#include "ui/qt/link_label.h"
#include "ui/qt/tab_order.h"
#include "ui/qt/ui_text.h"

// The Build methods fill the member pointers that ChainTabOrder and Render use, so they must run
// first. HandlerButton makes buttons without text; they get their captions only from the closing
// Render.
TransponderPageView::TransponderPageView(TransponderPage& page, ViewHost& host, QWidget* parent)
    : QWidget(parent), page_(page), host_(host) {
  auto* top = new QHBoxLayout;
  top->addWidget(BuildList());
  auto* panelColumn = new QVBoxLayout;
  panelColumn->addWidget(BuildPanel());
  panelColumn->addStretch(1);
  // Stretch 1 gives the panel column whatever width the list does not take.
  top->addLayout(panelColumn, 1);

  // The counters are long texts; they get the page's whole width but for the buttons beside them.
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BuildInformation(), 1);
  bottom->addLayout(BuildButtons());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  // The order follows the screen: choice, grid, the panel's boxes and buttons, then Add, Delete
  // and the guide link.
  ChainTabOrder({satellite_, grid_, frequency_, symbolRate_, polarity_, fec_, cancel_, apply_, add_,
                 delete_, guide_});
  Render();
}

QWidget* TransponderPageView::BuildList() {
  auto* list = new QWidget(this);
  satellite_ = new ChoiceBox(page_.ComboBox1, UiText("Choose Satellite"), list);
  satellite_->setToolTip(UiText("Choose Satellite"));
  // After a new satellite is chosen, focus moves to the grid so keys act on the new list at once.
  satellite_->onChosen = [this] {
    host_.Handle([this] { page_.ComboBox1Change(); });
    grid_->setFocus();
  };

  grid_ = new StringGridView(page_.TpGrid, list);
  grid_->setAccessibleName(UiText("Transponders"));
  // The widths were chosen for a smaller font; no header may be cut short.
  QHeaderView* header = grid_->horizontalHeader();
  for (int col = 0; col < header->count(); ++col) {
    grid_->setColumnWidth(col, std::max(header->sectionSize(col), header->sectionSizeHint(col)));
  }
  // Fitted only after the widths above, so the grid is as wide as the widened columns.
  grid_->FitWidthToColumns();
  grid_->onSelectCell = [this](int col, int row) {
    host_.HandleBeforeChange([this, col, row] { page_.TpGridSelectCell(col, row); });
  };
  // A move or a wheel turn runs TpGridDrawCell, which refills the panel from the new current row
  // while the list is filled, dropping unapplied edits.
  grid_->onMoved = [this] { host_.Handle([this] { page_.TpGridDrawCell(); }); };
  grid_->onKeyDown = [this](int key, ShiftState shift) {
    host_.Handle([this, key, shift] { page_.TpGridKeyDown(key, shift); });
  };
  grid_->onWheel = [this] { host_.Handle([this] { page_.TpGridMouseWheelDown(); }); };

  auto* layout = new QVBoxLayout(list);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(satellite_);
  layout->addWidget(grid_, 1);
  return list;
}

QWidget* TransponderPageView::BuildPanel() {
  panel_ = new QGroupBox(this);
  frequency_ = new MaskedLineEdit(page_.MaskEdit4, page_.MaskEdit4.mask, panel_);
  symbolRate_ = new MaskedLineEdit(page_.MaskEdit5, page_.MaskEdit5.mask, panel_);
  // LabelFor parents each label to its box's parent, so both boxes must already sit in panel_ when
  // it runs.
  frequencyLabel_ = LabelFor(page_.Label3, frequency_);
  symbolRateLabel_ = LabelFor(page_.Label4, symbolRate_);
  polarity_ = new RadioGroupBox(page_.RadioGroup5, panel_);
  fec_ = new RadioGroupBox(page_.RadioGroup6, panel_);

  // "Apply Changes" can throw for an unreadable or out-of-range number; the exception arises
  // inside host_.Handle, and the table is untouched because SpeedButton5Click reads both numbers
  // before storing either.
  cancel_ = HandlerButton(panel_, &TransponderPage::SpeedButton4Click);
  apply_ = HandlerButton(panel_, &TransponderPage::SpeedButton5Click);

  auto* numbers = new QGridLayout;
  numbers->addWidget(frequencyLabel_, 0, 0);
  numbers->addWidget(frequency_, 0, 1);
  numbers->addWidget(symbolRateLabel_, 1, 0);
  numbers->addWidget(symbolRate_, 1, 1);
  numbers->setHorizontalSpacing(12);
  // Column 2 takes the spare width, which keeps the labels and the 80-pixel boxes at the left.
  numbers->setColumnStretch(2, 1);
  for (MaskedLineEdit* box : {frequency_, symbolRate_}) box->setFixedWidth(80);

  auto* grid = new QGridLayout(panel_);
  grid->setContentsMargins(10, 16, 10, 10);
  grid->setVerticalSpacing(8);
  grid->addLayout(numbers, 0, 0, 1, 2);
  // Aligned to the top, so polarity's two items stay level with the first of the taller F.E.C
  // group.
  grid->addWidget(polarity_, 1, 0, Qt::AlignTop);
  grid->addWidget(fec_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel_);
  buttons->addWidget(apply_);
  grid->addLayout(buttons, 2, 0, 1, 2);
  return panel_;
}

QWidget* TransponderPageView::BuildInformation() {
  information_ = new QGroupBox(this);
  satelliteCount_ = new QLabel(information_);
  tableCount_ = new QLabel(information_);
  auto* layout = new QVBoxLayout(information_);
  layout->setContentsMargins(10, 16, 10, 10);
  layout->addWidget(satelliteCount_);
  layout->addWidget(tableCount_);
  return information_;
}

QLayout* TransponderPageView::BuildButtons() {
  add_ = HandlerButton(this, &TransponderPage::SpeedButton6Click);
  delete_ = HandlerButton(this, &TransponderPage::SpeedButton7Click);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {add_, delete_}) {
    button->setMinimumWidth(160);
    buttons->addWidget(button);
  }
  // The guide link goes to the host, not to the page; its text is set here and Render never
  // changes it.
  guide_ = new LinkLabel(
      UiText("User guide"), [this] { host_.OpenUserGuide(); }, this);
  buttons->addWidget(guide_, 0, Qt::AlignRight);
  return buttons;
}

// The member pointer is called on page_ inside host_.Handle, so each button reaches its page
// handler through the host.
QPushButton* TransponderPageView::HandlerButton(QWidget* parent,
                                                void (TransponderPage::*handler)()) {
  auto* button = new QPushButton(parent);
  button->setMinimumHeight(32);
  connect(button, &QPushButton::clicked, this,
          [this, handler] { host_.Handle([this, handler] { (page_.*handler)(); }); });
  return button;
}

// The label shares the box's parent and is its buddy, so the label's shortcut focuses the box; the
// same caption names the box for screen readers.
QLabel* TransponderPageView::LabelFor(const StaticText& text, QWidget* box) {
  auto* label = new QLabel(UiText(text.caption), box->parentWidget());
  label->setBuddy(box);
  box->setAccessibleName(UiText(text.caption));
  return label;
}

// Copies the page's state into every widget built above but the guide link, so it should run after
// any handler that changes the page.
void TransponderPageView::Render() {
  satellite_->Render();
  grid_->Render();
  ::Render(*panel_, page_.GroupBox4);
  ::Render(*frequencyLabel_, page_.Label3);
  ::Render(*symbolRateLabel_, page_.Label4);
  ::Render(*apply_, page_.SpeedButton5, 'A');
  ::Render(*cancel_, page_.SpeedButton4, 'C');
  ::Render(*information_, page_.GroupBox5);
  ::Render(*satelliteCount_, page_.StaticText1);
  ::Render(*tableCount_, page_.StaticText2);
  ::Render(*add_, page_.SpeedButton6, 'T');
  ::Render(*delete_, page_.SpeedButton7, 'D');
  for (MaskedLineEdit* box : {frequency_, symbolRate_}) box->Render();
  for (RadioGroupBox* choice : {polarity_, fec_}) choice->Render();
}

void TransponderPageView::Grow(int extra) {
  grid_->GrowBy(extra, 3);  // no name here: the last column, so the numbers stay in place
}
