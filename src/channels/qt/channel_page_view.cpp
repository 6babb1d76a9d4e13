#include "channels/qt/channel_page_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "ui/qt/control_rendering.h"
#include "ui/qt/find_box.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/tab_order.h"
#include "ui/qt/tick_delegate.h"
#include "ui/qt/ui_text.h"

namespace {

constexpr int kLockColumn = 2;

// What a screen reader says for a tick: "Locked" in the "Lock" column, "In Fav 2" in "Fav 2".
QString MarkText(int col) {
  return col == kLockColumn ? UiText("Locked") : UiText("In Fav %1").arg(col - 2);
}

}  // namespace

ChannelPageView::ChannelPageView(ChannelPage& page, ViewHost& host, QWidget* parent)
    : QWidget(parent), page_(page), host_(host) {
  // Made in reading order, so that Tab enters the page at its first filter.
  QLayout* filters = BuildFilters();
  BuildGrid();
  auto* body = new QHBoxLayout;
  body->addWidget(grid_);
  body->addWidget(BuildPanel(), 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(filters);
  layout->addLayout(body, 1);
  // Reading order: the filters across the top, the grid, then the panel from top to bottom.
  ChainTabOrder({kind_, satellite_, sort_, additional_, grid_, name_, provider_, serviceId_,
                 videoPid_, audioPid_, pcrPid_, type_, caFlag_, apply_});
  Render();
}

QLayout* ChannelPageView::BuildFilters() {
  kind_ = new RadioGroupBox(page_.RadioGroup7, this);
  kind_->onClick = [this] { host_.Handle([this] { page_.RadioGroup7Click(); }); };
  sort_ = new RadioGroupBox(page_.RadioGroup8, this);
  sort_->onClick = [this] { host_.Handle([this] { page_.RadioGroup8Click(); }); };
  auto* lists = new QVBoxLayout;
  lists->setSpacing(2);
  lists->addWidget(CaptionedChoice(UiText("Sat Sort"), satellite_, page_.ComboBox2,
                                   &ChannelPage::ComboBox2Change));
  lists->addWidget(CaptionedChoice(UiText("Additional List"), additional_, page_.ComboBox3,
                                   &ChannelPage::ComboBox3Change));
  // "All Satellites", "All Providers" and the like lead the lists of names.
  satellite_->firstEntryOwnText = true;
  additional_->firstEntryOwnText = true;
  auto* filters = new QHBoxLayout;
  filters->addWidget(kind_);
  filters->addWidget(sort_);
  filters->addLayout(lists, 1);
  return filters;
}

QWidget* ChannelPageView::CaptionedChoice(const QString& caption, ChoiceBox*& box,
                                          ComboBox& control, void (ChannelPage::*handler)()) {
  auto* frame = new QWidget(this);
  auto* label = new QLabel(caption, frame);
  // Not editable: the handlers act on a chosen entry, never on typed text.
  box = new ChoiceBox(control, caption, frame);
  label->setBuddy(box);
  box->onChosen = [this, handler] { host_.Handle([this, handler] { (page_.*handler)(); }); };
  auto* layout = new QHBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(box, 1);
  return frame;
}

void ChannelPageView::BuildGrid() {
  grid_ = new StringGridView(page_.ChGrid, this);
  grid_->setAccessibleName(UiText("Channels"));
  QFont bold = grid_->font();
  bold.setBold(true);
  grid_->setFont(bold);
  grid_->horizontalHeader()->setFont(bold);
  // A long name is cut at the cell's edge; working out an elision for every cell painted would
  // cost more than the rest of its drawing.
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setItemDelegate(new TickDelegate(grid_));
  grid_->Model().SetMarks([this](int col, int row) {
    return page_.ChGridCellTicked(col, row) ? MarkText(col) : QString();
  });
  // A name has up to 30 characters, behind the two of the scrambled mark; mixed case, as most
  // names are written, shows whole.
  grid_->WidenColumnFor(1, "$ " + QString("Nn").repeated(15));
  grid_->FitWidthToColumns();

  grid_->onSelectCell = [this](int col, int row) {
    host_.HandleBeforeChange([this, col, row] { page_.ChGridSelectCell(col, row); });
  };
  grid_->onMoved = [this] { host_.Handle([this] { page_.ChGridDrawCell(); }); };
  grid_->onWheel = [this] { host_.Handle([this] { page_.ChGridMouseWheelDown(); }); };
  grid_->onKeyDown = [this](int key, ShiftState shift) {
    host_.Handle([this, key, shift] { page_.ChGridKeyDown(key, shift); });
  };
  grid_->onRowMoved = [this](int from, int to) {
    host_.Handle([this, from, to] { page_.ChGridRowMoved(from, to); });
  };
  find_ = new FindBox(*grid_, 1);

  const auto handled = [this](const std::function<void()>& handler) {
    return [this, handler] { host_.Handle(handler); };
  };
  std::vector<PopupMenu::Entry> entries = {{page_.Lock, handled([this] { page_.LockClick(); })}};
  for (int g = 0; g < static_cast<int>(page_.Fav.size()); ++g) {
    entries.push_back(
        {page_.Fav[static_cast<std::size_t>(g)], handled([this, g] { page_.FavClick(g); })});
  }
  entries.push_back({page_.DeleteCh, handled([this] { page_.DeleteChClick(); })});
  menu_ = std::make_unique<PopupMenu>(*grid_, std::move(entries));
}

QWidget* ChannelPageView::Labelled(const QString& label, MaskedLineEdit* box) {
  auto* frame = new QWidget(panel_);
  auto* caption = new QLabel(label, frame);
  caption->setBuddy(box);
  box->setParent(frame);
  box->setAccessibleName(label.trimmed().chopped(1).trimmed());
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(caption);
  layout->addWidget(box);
  return frame;
}

QWidget* ChannelPageView::BuildPanel() {
  panel_ = new QGroupBox(this);
  name_ = new MaskedLineEdit(page_.chName);
  provider_ = new MaskedLineEdit(page_.proName);
  serviceId_ = new MaskedLineEdit(page_.serID, page_.serID.mask);
  videoPid_ = new MaskedLineEdit(page_.vPid, page_.vPid.mask);
  audioPid_ = new MaskedLineEdit(page_.aPid, page_.aPid.mask);
  pcrPid_ = new MaskedLineEdit(page_.pcrPid, page_.pcrPid.mask);
  type_ = new RadioGroupBox(page_.RadioGroup9, panel_);
  caFlag_ = new RadioGroupBox(page_.RadioGroup10, panel_);

  // Where the service is received: read-only, centred in a panel of its own.
  auto* location = new QFrame(panel_);
  location->setFrameShape(QFrame::StyledPanel);
  satelliteText_ = new ElidedLabel(location);
  transponderText_ = new ElidedLabel(location);
  auto* locationLayout = new QVBoxLayout(location);
  locationLayout->setContentsMargins(4, 4, 4, 4);
  for (ElidedLabel* text : {satelliteText_, transponderText_}) {
    text->setAlignment(Qt::AlignCenter);
    locationLayout->addWidget(text);
  }

  apply_ = new QPushButton(panel_);
  apply_->setMinimumHeight(30);
  connect(apply_, &QPushButton::clicked, this,
          [this] { host_.Handle([this] { page_.SpeedButton8Click(); }); });

  auto* numbers = new QGridLayout;
  numbers->addWidget(Labelled(UiText("Service ID : "), serviceId_), 0, 0);
  numbers->addWidget(Labelled(UiText("Video Pid : "), videoPid_), 0, 1);
  numbers->addWidget(Labelled(UiText("Audio Pid : "), audioPid_), 1, 0);
  numbers->addWidget(Labelled(UiText("PCR Pid : "), pcrPid_), 1, 1);

  auto* layout = new QVBoxLayout(panel_);
  layout->setContentsMargins(8, 14, 8, 8);
  layout->addWidget(Labelled(UiText("Channel Name : "), name_));
  layout->addWidget(Labelled(UiText("Provider Name : "), provider_));
  layout->addLayout(numbers);
  layout->addWidget(type_);
  layout->addWidget(caFlag_);
  layout->addWidget(location);
  layout->addWidget(apply_);
  // A taller window makes the grid longer; the panel's controls stay where they are.
  layout->addStretch(1);
  return panel_;
}

void ChannelPageView::Render() {
  // The reload reads the database and never changes it, so it needs no handler boundary.
  if (isVisible()) page_.ChGridDrawCell();
  grid_->Render();
  if (page_.ChGrid.takesFocus && isVisible()) {
    grid_->setFocus();
    page_.ChGrid.takesFocus = false;
  }
  kind_->Render();
  sort_->Render();
  satellite_->Render();
  additional_->Render();
  menu_->Render();

  ::Render(*panel_, page_.GroupBox7);
  for (MaskedLineEdit* box : {name_, provider_, serviceId_, videoPid_, audioPid_, pcrPid_}) {
    box->Render();
  }
  type_->Render();
  caFlag_->Render();
  satelliteText_->Render(page_.StaticText3);
  transponderText_->Render(page_.StaticText4);
  ::Render(*apply_, page_.SpeedButton8, 'A');
}

void ChannelPageView::Grow(int extra) {
  grid_->GrowBy(extra, 1);
}

void ChannelPageView::OpenFind() {
  find_->Open();
}
