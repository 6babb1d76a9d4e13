#include "ui/qt/radio_group_box.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include "ui/qt/qt_text.h"
#include "ui/qt/ui_text.h"

RadioGroupBox::RadioGroupBox(RadioGroup& group, QWidget* parent)
    : QGroupBox(UiText(group.caption), parent), group_(group) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(2);
  // Any item that becomes checked, by a click, a key or an assistive technology's "Toggle"; the
  // rendering below blocks the group's signals, so only what the user did is reported.
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (!checked || id == group_.itemIndex) return;
    group_.itemIndex = id;
    ShowTabStop();
    if (onClick) onClick();
  });
  Render();
}

void RadioGroupBox::Render() {
  if (shownItems_ != group_.items) RebuildItems();
  setEnabled(group_.enabled);
  setTitle(UiText(group_.caption));
  // Read out by its own caption, not by the title of the box it sits in.
  setAccessibleName(title());
  const QSignalBlocker blocker(&buttons_);
  // An exclusive group cannot show "no item", so it is lifted while everything is cleared.
  buttons_.setExclusive(false);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setChecked(static_cast<int>(i) == group_.itemIndex);
  }
  buttons_.setExclusive(true);
  ShowTabStop();
}

void RadioGroupBox::ShowTabStop() {
  // Tab stops once in the group, at its chosen item (the first when none is chosen); the arrow
  // keys then move between the items.
  const int stop = group_.itemIndex >= 0 && group_.itemIndex < static_cast<int>(items_.size())
                       ? group_.itemIndex
                       : 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setFocusPolicy(static_cast<int>(i) == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void RadioGroupBox::RebuildItems() {
  // New items take the old ones' place in the tab order, not the end of the window's: behind the
  // nearest widget before them that Tab stops at (Qt chains nothing behind one it never stops at).
  QWidget* before = items_.empty() ? nullptr : items_.front()->previousInFocusChain();
  while (before && (before->focusPolicy() == Qt::NoFocus || isAncestorOf(before))) {
    before = before == items_.front() ? nullptr : before->previousInFocusChain();
  }
  for (QRadioButton* item : items_) {
    buttons_.removeButton(item);
    delete item;
  }
  items_.clear();
  auto* grid = static_cast<QGridLayout*>(layout());
  const int columns = std::max(group_.columns, 1);
  for (std::size_t i = 0; i < group_.items.size(); ++i) {
    auto* item = new QRadioButton(UiText(group_.items[i]), this);
    const int index = static_cast<int>(i);
    grid->addWidget(item, index / columns, index % columns);
    buttons_.addButton(item, index);
    if (before) setTabOrder(before, item);
    before = item;
    items_.push_back(item);
  }
  shownItems_ = group_.items;
}
