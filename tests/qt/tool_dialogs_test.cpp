// The Tools menu through its real items and real dialogs: duplicates found and removed, and the
// list checked with a finding shown on its page.

#include <QTimer>
#include <QtTest>

#include "channels/qt/channel_page_view.h"
#include "operations/qt/duplicate_review_dialog.h"
#include "operations/qt/list_check_dialog.h"
#include "qt/page_view_fixture.h"
#include "qt/widget_actions.h"
#include "support/channel_file_builder.h"
#include "support/doubled_list.h"

class ToolDialogsTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private:
  QString Status() { return window->statusText()->text(); }

 private slots:
  void init() { Reset(); }
  void cleanup() { window.reset(); }

  // The later copies come chosen; Space on one keeps it; Remove takes the others, one undo step.
  void duplicatesChosenInTheDialogAreRemoved() {
    files->files["/d/list.vcn"] = MakeChannelFile(*MakeDoubledList({}));
    StartWindow();
    Open("/d/list.vcn");
    const int services = db().ServiceCount;
    platform->modalAnswer = [](ModalDialog& logic) {
      DuplicateReviewDialog dialog(dynamic_cast<DuplicateReview&>(logic));
      QTimer::singleShot(0, &dialog, [&dialog] {
        QCOMPARE(dialog.windowTitle(), QString("Find Duplicates"));
        QVERIFY2(dialog.summary()->text().startsWith(
                     "Channels listed more than once (one service ID on one transponder): 12\n"),
                 qPrintable(dialog.summary()->text()));
        StringGridView* grid = dialog.copiesGrid();
        QCOMPARE(SpokenName(grid), QString("Copies"));
        QCOMPARE(SpokenName(dialog.removeButton()), QString("Remove Duplicates"));
        QCOMPARE(Cell(grid, 0, 2), QString("Keep"));
        QCOMPARE(Cell(grid, 1, 2), QString("Remove"));
        ClickRow(grid, 1);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(Cell(grid, 1, 2), QString("Keep"));
        QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
      });
      return dialog.exec() == QDialog::Accepted ? kModalOk : kModalCancel;
    };
    window->action(window->form().Menu.FindDuplicates)->trigger();
    QCOMPARE(Status(), QString("11 duplicates removed"));
    QCOMPARE(db().ServiceCount, services - 11);
    window->action(window->form().Menu.Undo)->trigger();
    QCOMPARE(db().ServiceCount, services);
  }

  // Every fifth service is radio and has a video PID: the second finding is "Channel 10".
  void aFindingChosenInTheCheckIsShownOnItsPage() {
    files->files["/d/list.vcn"] =
        MakeChannelFile(MakeDatabase({.satellites = 2, .transponders = 4, .services = 10}));
    StartWindow();
    Open("/d/list.vcn");
    platform->modalAnswer = [](ModalDialog& logic) {
      ListCheckDialog dialog(dynamic_cast<ListCheck&>(logic));
      QTimer::singleShot(0, &dialog, [&dialog] {
        QCOMPARE(dialog.windowTitle(), QString("Check Channel List"));
        QCOMPARE(dialog.counts()->text(), QString("2 findings."));
        QCOMPARE(SpokenName(dialog.grid()), QString("Findings"));
        QCOMPARE(Cell(dialog.grid(), 1, 0), QString("radio service with a video PID"));
        // A double click: the first click, then the second press.
        ClickRow(dialog.grid(), 1);
        QTest::mouseDClick(dialog.grid()->viewport(), Qt::LeftButton, {},
                           RowCentre(dialog.grid(), 1));
      });
      return dialog.exec() == QDialog::Accepted ? kModalOk : kModalCancel;
    };
    window->action(window->form().Menu.CheckList)->trigger();
    QCOMPARE(window->pages()->currentWidget(), window->channelPage());
    QCOMPARE(window->channelPage()->nameBox()->text(), QString("Channel 10"));
  }
};

QTEST_MAIN(ToolDialogsTest)
#include "tool_dialogs_test.moc"
