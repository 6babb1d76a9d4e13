// "Compare With File" through the real menu item and the real dialog.

#include <QTimer>
#include <QtTest>

#include "channels/qt/channel_page_view.h"
#include "operations/qt/file_comparison_dialog.h"
#include "qt/page_view_fixture.h"
#include "qt/widget_actions.h"
#include "shell/qt/main_window.h"
#include "support/channel_file_builder.h"
#include "support/scanned_list.h"

// Each test gets a fresh desktop, disk and window from init, and compares the open list against a
// rescan that holds every kind of change.
class FileComparisonDialogTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private slots:
  void init() {
    Reset();
    // Both files come from one scanned list: the open file is the list itself and the file chosen
    // later is a rescan of it, so the comparison has something of every kind to show.
    const auto list = MakeScannedList({});
    files->files["/d/list.vcn"] = MakeChannelFile(*list);
    files->files["/d/scan.vcn"] = MakeChannelFile(*Rescan(*list, EveryKindOfChange()));
    StartWindow();
    Open("/d/list.vcn");
  }
  void cleanup() { window.reset(); }

  void aRenamedChannelChosenInTheListIsShownOnTheChannelPage() {
    QString renamed;
    // Stands in for the modal run, building the real dialog around the logic the window hands
    // over. The reference dynamic_cast throws std::bad_cast if that logic is not a FileComparison.
    platform->modalAnswer = [&renamed](ModalDialog& logic) {
      FileComparisonDialog dialog(dynamic_cast<FileComparison&>(logic));
      // A zero-delay timer runs the checks once exec has started its event loop; queued any
      // earlier, the clicks would have no open dialog to reach.
      QTimer::singleShot(0, &dialog, [&dialog, &renamed] {
        QCOMPARE(dialog.windowTitle(), QString("Compare With File"));
        QVERIFY(dialog.counts()->text().startsWith("satellites: 1 added"));
        StringGridView* grid = dialog.grid();
        QVERIFY(!dialog.showButton()->isEnabled());  // the first change is a satellite's
        int row = 0;
        while (Cell(grid, row, 0) != "channel renamed") ++row;
        renamed = Cell(grid, row, 1);
        ClickRow(grid, row);
        QVERIFY(dialog.showButton()->isEnabled());
        QTest::mouseClick(dialog.showButton(), Qt::LeftButton);
      });
      // Only an accepted dialog counts as OK; closing it any other way reports cancel to the
      // window.
      return dialog.exec() == QDialog::Accepted ? kModalOk : kModalCancel;
    };
    // The window asks for the other file through the chooser, which takes this queued path.
    platform->chosenFiles.push_back("/d/scan.vcn");
    QAction* item = window->action(window->form().Menu.CompareWithFile);
    QCOMPARE(item->text(), QString("Compare With File..."));
    item->trigger();
    // Pressing Show switches the window to the channel page with the chosen channel loaded.
    QCOMPARE(window->pages()->currentWidget(), window->channelPage());
    const QString name = window->channelPage()->nameBox()->text();
    QVERIFY(!name.isEmpty());
    // The grid's second column begins with the new name in quotes, and that name must match the
    // one the channel page now shows; the message prints both on failure.
    QVERIFY2(renamed.startsWith("\"" + name + "\""), qPrintable(renamed + " / " + name));
  }
};

QTEST_MAIN(FileComparisonDialogTest)
#include "file_comparison_dialog_test.moc"
