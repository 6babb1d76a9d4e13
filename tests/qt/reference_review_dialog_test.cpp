// "Apply Reference List" through the real menu item and the real review dialog.

#include <QTimer>
#include <QtTest>

#include "operations/qt/reference_review_dialog.h"
#include "qt/page_view_fixture.h"
#include "qt/widget_actions.h"
#include "shell/qt/main_window.h"
#include "support/channel_file_builder.h"
#include "support/scanned_list.h"

// The reference list is applied to the open scan, with the real review dialog doing the choosing.
class ReferenceReviewDialogTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private:
  // The dialog shown for the review, worked by act while it is open.
  void AnswerWith(const std::function<void(ReferenceReviewDialog&)>& act) {
    // act is copied into the stored answer because the reference parameter is gone once AnswerWith
    // returns.
    platform->modalAnswer = [act](ModalDialog& logic) {
      ReferenceReviewDialog dialog(dynamic_cast<ReferenceReview&>(logic));
      // The zero-delay timer runs act once exec's event loop is running.
      QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
      // Only an accepted dialog counts as OK.
      return dialog.exec() == QDialog::Accepted ? kModalOk : kModalCancel;
    };
  }

 private slots:
  void init() {
    Reset();
    const auto reference = MakeScannedList({});
    files->files["/d/mylist.vcn"] = MakeChannelFile(*reference);
    // The open file is a rescan of the reference, so matching finds changes of every kind.
    files->files["/d/scan.vcn"] = MakeChannelFile(*Rescan(*reference, EveryKindOfChange()));
    StartWindow();
    Open("/d/scan.vcn");
  }
  void cleanup() { window.reset(); }

  void theReviewShowsWhatWillChangeAndApplyCarriesTheTickedParts() {
    QAction* item = window->action(window->form().Menu.ApplyReference);
    QCOMPARE(item->text(), QString("Apply Reference List..."));
    QVERIFY(item->isEnabled());
    // A copy kept so that one undo can be checked against it.
    const ChannelDatabase before = db();
    AnswerWith([](ReferenceReviewDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Apply Reference List"));
      QVERIFY(dialog.summary()->text().startsWith("Matched by service ID: 110\n"));
      QCOMPARE(dialog.resultGrid()->model()->rowCount(), 122);
      QCOMPARE(Cell(dialog.resultGrid(), 0, 1), QString("Channel 1 New"));
      QCOMPARE(Cell(dialog.resultGrid(), 0, 4), QString("by service ID"));
      QCOMPARE(dialog.missingGrid()->model()->rowCount(), 8);
      QCOMPARE(dialog.carryBox(1)->text(), QString("Locks"));
      QVERIFY(dialog.carryBox(0)->isChecked() && dialog.carryBox(2)->isChecked());
      // Unticking Locks keeps the scan's locks instead of taking the reference's.
      QTest::mouseClick(dialog.carryBox(1), Qt::LeftButton);  // locks stay as they are
      QVERIFY(!dialog.carryBox(1)->isChecked());
      QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    });
    platform->chosenFiles.push_back("/d/mylist.vcn");
    item->trigger();
    QVERIFY(platform->messages.empty());
    QCOMPARE(db().Services[0].Name(), std::string("Channel 1 New"));
    // No service ends up locked, because locks were not carried over.
    for (int slot = 0; slot < db().ServiceCount; ++slot) QVERIFY(!db().Services[slot].Locked());
    QCOMPARE(window->statusText()->text(),
             QString("Reference list applied: 112 channels matched, 10 new."));
    // A single undo must restore the whole database exactly.
    window->action(window->form().Menu.Undo)->trigger();  // one step undoes it all
    QVERIFY(db() == before);
  }

  void cancelChangesNothing() {
    const ChannelDatabase before = db();
    AnswerWith([](ReferenceReviewDialog& dialog) {
      QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    });
    platform->chosenFiles.push_back("/d/mylist.vcn");
    window->action(window->form().Menu.ApplyReference)->trigger();
    QVERIFY(db() == before);
    // A cancelled review leaves nothing to undo.
    QVERIFY(!window->action(window->form().Menu.Undo)->isEnabled());
  }
};

QTEST_MAIN(ReferenceReviewDialogTest)
#include "reference_review_dialog_test.moc"
