// In every language the window speaks, every page and dialog holds its texts: no caption,
// label or item is cut off, and no page needs more room than the window gives it. The language
// comes from CHANNEL_EDITOR_TEST_LANGUAGE (ctest runs this once for each); without it, English.

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

#include "qt/page_view_fixture.h"
#include "support/channel_file_builder.h"
#include "ui/qt/elided_label.h"
#include "ui/qt/ui_text.h"

namespace {

// The texts of widget's children that do not fit the room they have.
QStringList CutTexts(QWidget* widget) {
  QStringList cut;
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    if (!child->isVisibleTo(widget)) continue;
    const int room = child->width();
    if (auto* label = qobject_cast<QLabel*>(child)) {
      // An eliding label shortens on purpose; a wrapping one grows downwards.
      if (qobject_cast<ElidedLabel*>(label) || label->wordWrap() || label->text().isEmpty()) {
        continue;
      }
      if (label->sizeHint().width() > room) cut << label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
      if (!button->text().isEmpty() && button->sizeHint().width() > room) cut << button->text();
    } else if (auto* table = qobject_cast<QTableView*>(child)) {
      const QHeaderView* header = table->horizontalHeader();
      for (int col = 0; col < table->model()->columnCount(); ++col) {
        const QString title = table->model()->headerData(col, Qt::Horizontal).toString();
        if (!header->isHidden() &&
            header->fontMetrics().horizontalAdvance(title) + 2 > table->columnWidth(col)) {
          cut << title;
        }
      }
    } else if (auto* box = qobject_cast<QGroupBox*>(child)) {
      if (box->fontMetrics().horizontalAdvance(box->title()) + 16 > room) cut << box->title();
    }
  }
  return cut;
}

}  // namespace

class TranslatedLayoutTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QByteArray language = qgetenv("CHANNEL_EDITOR_TEST_LANGUAGE");
    if (!language.isEmpty()) QVERIFY(UseUiTranslation(QLocale(QString::fromLatin1(language))));
  }

  void everyPageHoldsItsTexts() {
    files->files["/d/list.vcn"] = MakeChannelFile(MakeDatabase({.satellites = 3, .services = 40}));
    StartWindow();
    Open("/d/list.vcn");
    QStringList problems;
    const int dialogs = VisitEveryView("/d/list.vcn", [&](QWidget* view, const QString& name) {
      if (const int over = view->minimumSizeHint().width() - view->width(); over > 0) {
        problems << name + QString(" needs %1 pixels more").arg(over);
      }
      problems << CutTexts(view);
    });
    QCOMPARE(dialogs, 5);
    problems << CutTexts(window->menuBar());
    if (window->pages()->tabBar()->sizeHint().width() > window->pages()->width()) {
      problems << "the page tabs";
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
  }
};

QTEST_MAIN(TranslatedLayoutTest)
#include "translated_layout_test.moc"
