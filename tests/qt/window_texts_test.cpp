// Every text the window shows as its own reaches the screen through the translation lookup: with a
// translator that brackets every known text, no caption, header, item, label, menu entry or status
// text of any page or dialog stays bare. The receiver's names stay bare, as they must.

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

#include "qt/page_view_fixture.h"
#include "support/channel_file_builder.h"
#include "ui/qt/elided_label.h"
#include "ui/qt/ui_text.h"
#include "ui/qt/window_texts.h"

namespace {

// Knows every window text and gives it back in brackets.
class Bracketing : public QTranslator {
 public:
  Bracketing() {
    for (const char* text : WindowTexts()) known_.insert(text);
  }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, kUiTextContext) != 0 || !known_.contains(source)) return {};
    return "[[" + QString::fromUtf8(source) + "]]";
  }
  bool isEmpty() const override { return false; }

 private:
  QSet<QByteArray> known_;
};

bool Bare(const QString& text) {
  static const QRegularExpression nothingToTranslate("^[\\d\\s.,:/()%$&-]*$");
  return !text.contains("[[") && !nothingToTranslate.match(text).hasMatch();
}

// The window's own texts among widget's children that did not pass through the lookup.
QStringList BareTexts(QWidget* widget) {
  QStringList bare;
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    if (!child->isVisibleTo(widget)) continue;
    QStringList texts{child->accessibleName(), child->toolTip()};
    if (auto* label = qobject_cast<QLabel*>(child)) {
      // The location of a channel and the caption band are the receiver's and the product's.
      if (qobject_cast<ElidedLabel*>(label) || label->objectName() == "captionBand") continue;
      texts << label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
      texts << button->text();
    } else if (auto* box = qobject_cast<QGroupBox*>(child)) {
      texts << box->title();
    } else if (auto* table = qobject_cast<QTableView*>(child)) {
      for (int col = 0; col < table->model()->columnCount(); ++col) {
        texts << table->model()->headerData(col, Qt::Horizontal).toString();
      }
    } else if (auto* tabs = qobject_cast<QTabBar*>(child)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    } else if (auto* menu = qobject_cast<QMenu*>(child)) {
      for (QAction* action : menu->actions()) texts << action->text();
    } else {
      continue;
    }
    for (const QString& text : texts) {
      if (Bare(text)) bare << QString(child->metaObject()->className()) + ": " + text;
    }
  }
  return bare;
}

}  // namespace

class WindowTextsTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { UseUiTranslator(new Bracketing); }

  // A text with numbers or names goes by its pattern, its parts as they are, a line at a time; a
  // text no pattern fits stays as it is.
  void patternsKeepTheirParts() {
    QCOMPARE(UiText("2 channels moved to row 5"), QString("[[2 channels moved to row 5]]"));
    QCOMPARE(UiText("Channel list exported: %2 channels."),
             QString("[[Channel list exported: %2 channels.]]"));
    QCOMPARE(UiText("Matched by name: 3\nUnmatched in the target: 4"),
             QString("[[Matched by name: 3]]\n[[Unmatched in the target: 4]]"));
    QCOMPARE(UiText("Astra  19.2  E"), QString("Astra  19.2  E"));
  }

  void everyOwnTextOfEveryPageAndDialogIsLookedUp() {
    files->files["/d/list.vcn"] = MakeChannelFile(MakeDatabase({.satellites = 3, .services = 40}));
    StartWindow();
    Open("/d/list.vcn");
    QStringList bare;
    const int dialogs = VisitEveryView("/d/list.vcn", [&](QWidget* view, const QString& name) {
      if (Bare(name)) bare << "title: " + name;
      bare << BareTexts(view);
    });
    QCOMPARE(dialogs, 5);
    // The menus, the tabs and the status bar.
    bare << BareTexts(window.get());
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join("\n")));
    QVERIFY(!Bare(window->statusText()->text()));
  }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
