/*
 * Shows a FavouritesPage as a bold grid of the chosen group's members, with a find box and a popup
 * menu, beside a column holding the group choice, five name boxes, five counters and the guide
 * link. Each user action is passed to the page's handler through host_.Handle. Render copies the
 * page's state back into the widgets. Render also consumes the page's takesFocus flag, but only
 * while the view is visible.
 */
#include "operations/qt/favourites_page_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <vector>

#include "ui/qt/control_rendering.h"
#include "ui/qt/find_box.h"
#include "ui/qt/link_label.h"
#include "ui/qt/tab_order.h"
#include "ui/qt/ui_text.h"

FavouritesPageView::FavouritesPageView(FavouritesPage& page, ViewHost& host, QWidget* parent)
    : QWidget(parent), page_(page), host_(host), grid_(new StringGridView(page.FavGrid, this)) {
  QFont bold = grid_->font();
  bold.setBold(true);
  grid_->setFont(bold);
  grid_->setAccessibleName(UiText("Favourite members"));
  // The grid's width is fitted to its columns before the layout takes it; any later width comes
  // from Grow.
  grid_->FitWidthToColumns();
  grid_->onKeyDown = [this](int key, ShiftState shift) {
    host_.Handle([this, key, shift] { page_.FavGridKeyDown(key, shift); });
  };
  grid_->onRowMoved = [this](int from, int to) {
    host_.Handle([this, from, to] { page_.FavGridRowMoved(from, to); });
  };
  // Searches column 1, the member names.
  find_ = new FindBox(*grid_, 1);
  menu_ = std::make_unique<PopupMenu>(
      *grid_, std::vector<PopupMenu::Entry>{
                  {page_.FavDelete, [this] { host_.Handle([this] { page_.FavDeleteClick(); }); }}});

  auto* side = new QVBoxLayout;
  side->addWidget(BuildGroups());
  side->addWidget(BuildInformation());
  side->addStretch(1);
  auto* guide = new LinkLabel(
      UiText("User guide"), [this] { host_.OpenUserGuide(); }, this);
  side->addWidget(guide, 0, Qt::AlignRight);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(grid_);
  // Only the side column has a stretch factor, so at the least width any spare room goes there
  // rather than to the grid.
  layout->addLayout(side, 1);
  // Tab runs grid, group choice, the five name boxes in order, then the link; the counters are
  // plain labels outside the chain.
  std::vector<QWidget*> readingOrder{grid_, groupChoice_};
  readingOrder.insert(readingOrder.end(), names_.begin(), names_.end());
  readingOrder.push_back(guide);
  ChainTabOrder(readingOrder);
  Render();
}

QWidget* FavouritesPageView::BuildGroups() {
  groups_ = new QGroupBox(this);
  groupChoice_ = new RadioGroupBox(page_.RadioGroup11, groups_);
  groupChoice_->onClick = [this] { host_.Handle([this] { page_.RadioGroup11Click(); }); };
  namesBox_ = new QGroupBox(groups_);
  auto* names = new QVBoxLayout(namesBox_);
  for (int g = 0; g < kFavGroupCount; ++g) {
    // An empty mask lets any text in; the length is bounded by the edit's maxLength, set by the
    // page.
    auto* box = new MaskedLineEdit(page_.GroupNames[static_cast<std::size_t>(g)], {}, namesBox_);
    box->setAccessibleName(UiText("Fav %1 name").arg(g + 1));
    // A name has up to 19 characters, and shows whole.
    box->setMinimumWidth(
        box->fontMetrics().horizontalAdvance(QString(TFavGroup::kMaxNameLength, 'N')) +
        box->fontMetrics().averageCharWidth() * 2);
    // g is captured by value, so each box reports its own group, 0 to 4.
    box->onEdited = [this, g] { host_.Handle([this, g] { page_.GroupNameChange(g); }); };
    names->addWidget(box);
    names_[static_cast<std::size_t>(g)] = box;
  }
  auto* layout = new QHBoxLayout(groups_);
  layout->addWidget(groupChoice_, 0, Qt::AlignTop);
  layout->addWidget(namesBox_, 1);
  return groups_;
}

QWidget* FavouritesPageView::BuildInformation() {
  information_ = new QGroupBox(this);
  auto* layout = new QVBoxLayout(information_);
  for (QLabel*& counter : counters_) {
    counter = new QLabel(information_);
    layout->addWidget(counter);
  }
  return information_;
}

void FavouritesPageView::Render() {
  grid_->Render();
  menu_->Render();
  ::Render(*groups_, page_.GroupBox11);
  ::Render(*namesBox_, page_.GroupBox12);
  ::Render(*information_, page_.GroupBox13);
  groupChoice_->Render();
  for (MaskedLineEdit* box : names_) box->Render();
  for (std::size_t g = 0; g < counters_.size(); ++g) ::Render(*counters_[g], page_.GroupCounts[g]);
  // While the view is hidden the flag stays set, so the grid takes the focus on the first Render
  // after the page is shown.
  if (page_.FavGrid.takesFocus && isVisible()) {
    grid_->setFocus();
    page_.FavGrid.takesFocus = false;
  }
}

void FavouritesPageView::Grow(int extra) {
  grid_->GrowBy(extra, 1);
}

void FavouritesPageView::OpenFind() {
  find_->Open();
}
