#include "ui/qt/choice_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/qt/qt_text.h"
#include "ui/qt/ui_text.h"

namespace {

// Qt reads a drop-down on Linux by its current entry, so "Sat Sort" would be heard as "All
// Satellites". This one is read by its name, with the entry as its value.
class AccessibleChoiceBox : public QAccessibleWidget {
 public:
  explicit AccessibleChoiceBox(ChoiceBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const QComboBox*>(widget());
    if (t == QAccessible::Name && !box->accessibleName().isEmpty()) return box->accessibleName();
    if (t == QAccessible::Value || t == QAccessible::Name) {
      return box->currentIndex() >= 0 ? box->currentText() : box->placeholderText();
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction()) {
      static_cast<QComboBox*>(widget())->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
};

QAccessibleInterface* ChoiceBoxAccessibility(const QString& className, QObject* object) {
  if (className == QLatin1String("ChoiceBox") && object->isWidgetType()) {
    return new AccessibleChoiceBox(static_cast<ChoiceBox*>(object));
  }
  return nullptr;
}

}  // namespace

ChoiceBox::ChoiceBox(ComboBox& control, const QString& name, QWidget* parent)
    : QComboBox(parent), control_(control) {
  static const bool accessible = (QAccessible::installFactory(ChoiceBoxAccessibility), true);
  (void)accessible;
  setAccessibleName(name);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (rendering_ || index == control_.itemIndex) return;
    // A pick announces itself right after this, in the same call; a change an assistive
    // technology made does not, and the mark must not outlive the call.
    changedInThisPick_ = true;
    QMetaObject::invokeMethod(
        this, [this] { changedInThisPick_ = false; }, Qt::QueuedConnection);
    Choose(index);
  });
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (!changedInThisPick_) Choose(index);
    changedInThisPick_ = false;
  });
  Render();
}

void ChoiceBox::Choose(int index) {
  control_.itemIndex = index;
  if (onChosen) onChosen();
}

// The entries are replaced only when they differ, so an open drop-down is not rebuilt under the
// user.
void ChoiceBox::Render() {
  rendering_ = true;
  QStringList entries;
  for (const std::string& item : control_.items) {
    entries << (entries.isEmpty() && firstEntryOwnText ? UiText(item) : ToQString(item));
  }
  QStringList shown;
  for (int i = 0; i < count(); ++i) shown << itemText(i);
  if (shown != entries) {
    clear();
    addItems(entries);
  }
  setCurrentIndex(control_.itemIndex);
  setEnabled(control_.enabled);
  rendering_ = false;
}
