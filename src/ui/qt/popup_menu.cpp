/*
 * Builds a widget's context menu from menu entries. Each entry gets one action, and the actions
 * are kept in the same order, so Render copies each entry's caption, shortcut and enabled state
 * onto actions_[i].
 */
#include "ui/qt/popup_menu.h"

#include "ui/qt/qt_text.h"
#include "ui/qt/ui_text.h"

PopupMenu::PopupMenu(QWidget& owner, std::vector<Entry> entries) : entries_(std::move(entries)) {
  owner.setContextMenuPolicy(Qt::ActionsContextMenu);
  for (const Entry& entry : entries_) {
    auto* action = new QAction(&owner);
    // The shortcut works only while the owner widget has the focus.
    action->setShortcutContext(Qt::WidgetShortcut);
    if (entry.handler) QObject::connect(action, &QAction::triggered, &owner, entry.handler);
    owner.addAction(action);
    actions_.push_back(action);
  }
  Render();
}

void PopupMenu::Render() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const MenuItem& item = entries_[i].item;
    QAction* action = actions_[i];
    action->setText(UiText(item.caption));
    action->setShortcut(QKeySequence(ToQString(item.shortcut)));
    action->setEnabled(item.enabled);
  }
}
