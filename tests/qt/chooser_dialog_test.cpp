// The chooser dialog as the platform shows it: real widgets, answered by the keyboard and mouse.

#include "operations/qt/chooser_dialog.h"
#include "operations/qt/modal_dialogs.h"

#include <QAccessible>
#include <QTimer>
#include <QtTest>

#include "support/channel_file_builder.h"
#include "ui/qt/qt_platform.h"

namespace {

// Runs the chooser through the platform's modal call; act does what the user does meanwhile.
int RunThroughThePlatform(TForm2& form, const std::function<void(ChooserDialog&)>& act) {
  QtPlatform platform;
  platform.SetDialogFactory(
      [](ModalDialog& dialog, QWidget* parent) { return MakeModalDialog(dialog, parent, [] {}); });
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<ChooserDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    act(*dialog);
  });
  return platform.RunModal(form);
}

}  // namespace

class ChooserDialogTest : public QObject {
  Q_OBJECT

 private:
  // Satellites 0 to 2; transponder slots 0 to 8 go round them, so satellite 1 has 1, 4 and 7.
  std::unique_ptr<ChannelDatabase> db =
      std::make_unique<ChannelDatabase>(MakeDatabase({.satellites = 3, .transponders = 9}));

 private slots:
  void confirmReturnsThePickedTransponder() {
    int result = kNoChoice;
    TForm2 form(*db, result);
    const int modal = RunThroughThePlatform(form, [](ChooserDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Select A Satellite & A Transponder"));
      QCOMPARE(dialog.size(), QSize(472, 296));
      QComboBox* satellites = dialog.satelliteChoice();
      // A screen reader names each box by its title, not by the entry it shows.
      QCOMPARE(QAccessible::queryAccessibleInterface(satellites)->text(QAccessible::Name),
               QString("Choose A Satellite"));
      satellites->setFocus();
      QTest::keyClick(satellites, Qt::Key_Down);
      QCOMPARE(dialog.transponderChoice()->count(), 3);
      QTest::keyClick(dialog.transponderChoice(), Qt::Key_Down);
      QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    });
    QCOMPARE(modal, kModalOk);
    QCOMPARE(result, 4);
  }

  void closingByTheTitleBarChoosesNothing() {
    int result = kNoChoice;
    TForm2 form(*db, result);
    QCOMPARE(RunThroughThePlatform(form, [](ChooserDialog& dialog) { dialog.close(); }),
             kModalCancel);
    QCOMPARE(result, kNoChoice);
  }

  void anEmptyTableShowsWhyConfirmIsOff() {
    auto empty = std::make_unique<ChannelDatabase>();
    int result = kNoChoice;
    TForm2 form(*empty, result);
    ChooserDialog dialog(form, [] {});
    QCOMPARE(dialog.satelliteChoice()->placeholderText(), QString("Choose Satellite"));
    QVERIFY(!dialog.satelliteChoice()->isEnabled());
    QVERIFY(!dialog.confirmButton()->isEnabled());
    // The prompt shows in the box; a screen reader still names each box by its title.
    const std::pair<QComboBox*, QString> boxes[] = {
        {dialog.satelliteChoice(), "Choose A Satellite"},
        {dialog.transponderChoice(), "Choose A Transponder"}};
    for (const auto& [box, name] : boxes) {
      QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
      QCOMPARE(spoken->text(QAccessible::Name), name);
      QCOMPARE(spoken->text(QAccessible::Value), box->placeholderText());
    }
  }
};

QTEST_MAIN(ChooserDialogTest)
#include "chooser_dialog_test.moc"
