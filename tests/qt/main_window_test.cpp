// The real window, driven through its widgets, with the desktop and the disk played by fakes.

#include "shell/qt/main_window.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHeaderView>
#include <QtTest>

#include "qt/widget_actions.h"
#include "satellites/qt/satellite_page_view.h"
#include "support/channel_file_builder.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"
#include "ui/qt/masked_line_edit.h"
#include "ui/qt/radio_group_box.h"
#include "ui/qt/string_grid_view.h"

namespace {

// The file every test can open; others are added per test.
const std::string kFile = "/d/list.vcn";

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // The window is built on references to the platform and the file system. Members are destroyed
  // in reverse order, so window goes before the fakes it refers to.
  std::unique_ptr<FakePlatform> platform;
  std::unique_ptr<FakeFileSystem> files;
  std::unique_ptr<MainWindow> window;

  SatellitePageView* page() { return window->satellitePage(); }
  // The path is queued first, so the chooser the Open button brings up answers with it.
  void OpenThroughTheButton(const std::string& path) {
    platform->chosenFiles.push_back(path);
    QTest::mouseClick(window->openButton(), Qt::LeftButton);
  }

 private slots:
  // Fresh fakes and a three-satellite file for each test, so no state carries over between tests.
  void init() {
    platform = std::make_unique<FakePlatform>();
    files = std::make_unique<FakeFileSystem>();
    files->files[kFile] = MakeChannelFile(MakeDatabase({.satellites = 3}));
    window = std::make_unique<MainWindow>(*platform, *files, SystemPath("/home/user"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  // Only the window is dropped here; the next init replaces the fakes.
  void cleanup() { window.reset(); }

  void startsIdleWithThePagesDisabled() {
    QCOMPARE(window->windowTitle(), QString("V.O.R.N Z5 Duo PC Channel Editor V1.3"));
    // The client area is 845 by 699 pixels, with the menu bar's height added on top.
    QCOMPARE(window->size(), QSize(845, 699 + window->menuBar()->height()));
    QVERIFY(!window->pages()->isEnabled());
    QCOMPARE(window->pages()->currentIndex(), 0);
    QCOMPARE(window->pages()->tabText(3), QString("Edit Favourites"));
    QCOMPARE(window->statusText()->text(), QString("Idle"));
    QCOMPARE(window->pathBox()->text(), QString());
    QVERIFY(window->pathBox()->isReadOnly());
    StringGridView* grid = page()->grid();
    // Before any file is open, the satellite grid still shows a single blank row.
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QString("Sat Name"));
    QCOMPARE(Cell(grid, 0, 1), QString());
  }

  void openFillsTheSatellitePage() {
    OpenThroughTheButton(kFile);
    QVERIFY(platform->messages.empty());
    QVERIFY(window->pages()->isEnabled());
    QCOMPARE(window->statusText()->text(), QString("Service DataBase CRC : OK"));
    QCOMPARE(window->pathBox()->text(), QString::fromStdString(kFile));
    StringGridView* grid = page()->grid();
    QCOMPARE(grid->model()->rowCount(), 3);
    // Column 0 is the one-based number: row 1 shows "2".
    QCOMPARE(Cell(grid, 1, 0), QString("2"));
    QCOMPARE(Cell(grid, 1, 1), QString("Sat 2"));
    // The position is shown with a dot and two spaces before the direction in the grid, but with a
    // comma in the edit box.
    QCOMPARE(Cell(grid, 1, 2), QString("14.0  W"));
    QCOMPARE(page()->nameBox()->text(), QString("Sat 1"));
    QCOMPARE(page()->positionBox()->text(), QString("13,0"));
    // The first satellite's LNB is Universal, which leaves the low frequency box disabled.
    QVERIFY(!page()->lowFrequencyBox()->isEnabled());  // Universal
  }

  void aPathThatIsNotAsciiShowsAsTheFileSystemNamesIt() {
    // These bytes are UTF-8 for a-umlaut.
    const std::string name = "/d/kan\xc3\xa4le.vcn";  // the bytes a UTF-8 file system holds
    files->files[name] = files->files[kFile];
    OpenThroughTheButton(name);
    // The path box shows the bytes decoded as UTF-8.
    QCOMPARE(window->pathBox()->text(), QString::fromUtf8("/d/kan\u00e4le.vcn"));
    QTest::mouseClick(window->saveButton(), Qt::LeftButton);
    // Save writes NEW_ in front of the file name, in the same folder, keeping the original bytes.
    QVERIFY(files->files.count("/d/NEW_kan\xc3\xa4le.vcn"));
  }

  void refusedOpenShowsItsMessageAndKeepsTheWindow() {
    OpenThroughTheButton("/d/missing.vcn");
    // A missing file gives exactly one message, and nothing is loaded.
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(platform->messages[0].text,
             std::string("Error[1] : Couldn't open VORN channel file.\n"));
    QVERIFY(!window->pages()->isEnabled());
    QCOMPARE(window->pathBox()->text(), QString());
  }

  void unappliedEditsAreDroppedWhenTheGridMoves() {
    OpenThroughTheButton(kFile);
    Retype(page()->nameBox(), "Not applied");
    // Moving the grid reloads the panel from the stored satellite, so the typed name is gone.
    ClickRow(page()->grid(), 2);
    QCOMPARE(page()->nameBox()->text(), QString("Sat 3"));
    ClickRow(page()->grid(), 0);
    QCOMPARE(page()->nameBox()->text(), QString("Sat 1"));
  }

  void editApplySaveAndReopen() {
    OpenThroughTheButton(kFile);
    ClickRow(page()->grid(), 1);
    QCOMPARE(page()->nameBox()->text(), QString("Sat 2"));
    Retype(page()->nameBox(), "Renamed");
    Retype(page()->positionBox(), "45,5");
    // Orientation item 1 gives the "E" shown in the grid below.
    ClickItem(page()->orientationChoice(), 1);
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QVERIFY(platform->messages.empty());
    QCOMPARE(Cell(page()->grid(), 1, 1), QString("Renamed"));
    // 45,5 typed with east orientation shows as "45.5  E".
    QCOMPARE(Cell(page()->grid(), 1, 2), QString("45.5  E"));

    // Ctrl+S saves to NEW_list.vcn and reports it in a message.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(platform->messages.back().text, std::string("NEW_list.vcn Created"));
    QCOMPARE(window->statusText()->text(), QString("Idle"));

    OpenThroughTheButton("/d/NEW_list.vcn");
    // The only message is still the save notice, so reopening the new file raised none.
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(Cell(page()->grid(), 1, 1), QString("Renamed"));
    // Positions are stored in tenths of a degree: 45,5 becomes 455.
    QCOMPARE(window->form().database->Config.Satellites[1].Position(), 455);
  }

  void userLnbPairIsTypedAndABlankNumberShowsTheErrorBox() {
    OpenThroughTheButton(kFile);
    // LNB item 2 is the user type, the one that enables both frequency boxes.
    ClickItem(page()->lnbChoice(), 2);
    QVERIFY(page()->lowFrequencyBox()->isEnabled());
    Retype(page()->lowFrequencyBox(), "5150");
    Retype(page()->highFrequencyBox(), "10600");
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QCOMPARE(window->form().database->Config.Satellites[0].LnbLowFreq(), 5150);
    // The LNB type stored is the item's index, 2.
    QCOMPARE(window->form().database->Config.Satellites[0].LnbType(), 2u);

    // A blank number raises a single error box titled with the window's title, and the stored
    // frequency stays 5150.
    Retype(page()->lowFrequencyBox(), "");
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(platform->messages[0].text, std::string("'' is not a valid integer value."));
    QCOMPARE(platform->messages[0].title, std::string("V.O.R.N Z5 Duo PC Channel Editor V1.3"));
    QCOMPARE(window->form().database->Config.Satellites[0].LnbLowFreq(), 5150);
  }

  void insertKeyAddsACopyOfTheSelectedSatellite() {
    OpenThroughTheButton(kFile);
    ClickRow(page()->grid(), 1);
    // Insert appends a copy of the selected row at the end and moves the selection to it: row 3,
    // numbered 4.
    QTest::keyClick(page()->grid(), Qt::Key_Insert);
    StringGridView* grid = page()->grid();
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(Cell(grid, 3, 0), QString("4"));
    QCOMPARE(Cell(grid, 3, 1), QString("Sat 2"));
    QCOMPARE(grid->currentIndex().row(), 3);
  }

  void positionBoxShowsEveryDigitAndRefusesATypedPositionPast180() {
    ChannelDatabase db = MakeDatabase({.satellites = 3});
    // Stored in tenths: 1055 shows as "105,5" and 65535 as "6553,5", every digit kept.
    db.Config.Satellites[1].SetPosition(1055);
    db.Config.Satellites[2].SetPosition(65535);
    files->files[kFile] = MakeChannelFile(db);
    OpenThroughTheButton(kFile);
    QLineEdit* box = page()->positionBox();
    QCOMPARE(box->displayText(), QString("13,0"));

    // Typing at the left edge inserts where the user sees it, and a position past 180 degrees is
    // refused before anything is stored.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, "45");
    // Typed at Home, "45" goes in front, giving 4513,0. That is past 180, so Apply refuses it and
    // the stored 130 stays.
    QCOMPARE(box->displayText(), QString("4513,0"));
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(platform->messages[0].text,
             std::string("The orbital position must lie between 0,0 and 180,0 degrees."));
    QCOMPARE(window->form().database->Config.Satellites[0].Position(), 130);

    // Letters and a second comma cannot be typed at all.
    Retype(box, "1x2,3,4");
    QCOMPARE(box->displayText(), QString("12,3"));
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QCOMPARE(window->form().database->Config.Satellites[0].Position(), 123);

    ClickRow(page()->grid(), 1);
    QCOMPARE(box->displayText(), QString("105,5"));
    ClickRow(page()->grid(), 2);
    QCOMPARE(box->displayText(), QString("6553,5"));
    // Only the name changes on the far-out satellite; applying leaves its stored 65535 as it was.
    Retype(page()->nameBox(), "Far away");
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QCOMPARE(window->form().database->Config.Satellites[2].Position(), 65535);
  }

  void aFileWithoutSatellitesEmptiesThePanel() {
    OpenThroughTheButton(kFile);
    files->files["/d/empty.vcn"] = MakeChannelFile(MakeDatabase({.satellites = 0}));
    OpenThroughTheButton("/d/empty.vcn");
    QCOMPARE(page()->nameBox()->text(), QString());
    // With no satellite, the position box shows its empty mask "00,0" and the panel is disabled.
    QCOMPARE(page()->positionBox()->text(), QString("00,0"));
    QVERIFY(!page()->nameBox()->isEnabled());
  }

  void gridKeysActWhateverModifierIsHeld() {
    OpenThroughTheButton(kFile);
    StringGridView* grid = page()->grid();
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Insert, Qt::KeypadModifier);
    // Shift+Insert and Keypad+Insert each add a row: 3 + 2 = 5.
    QCOMPARE(grid->model()->rowCount(), 5);

    // On the last row the grid cannot move, so only the key's own handler drops the edit.
    QCOMPARE(grid->currentIndex().row(), 4);
    // Both modified Downs must drop the typed name and reload the row's own, "Sat 1", the name the
    // inserted copies carry.
    for (const Qt::KeyboardModifiers held : {Qt::KeypadModifier, Qt::ShiftModifier}) {
      Retype(page()->nameBox(), "Not applied");
      QTest::keyClick(grid, Qt::Key_Down, held);
      QCOMPARE(page()->nameBox()->text(), QString("Sat 1"));
    }
  }

  void diseqcChoiceReshapesThePortList() {
    OpenThroughTheButton(kFile);
    // DiSEqC item 1 leaves two enabled ports. Item 4 keeps four port items but disables the group.
    ClickItem(page()->diseqcChoice(), 1);
    QCOMPARE(page()->portChoice()->findChildren<QRadioButton*>().size(), 2);
    QVERIFY(page()->portChoice()->isEnabled());
    ClickItem(page()->diseqcChoice(), 4);
    QCOMPARE(page()->portChoice()->findChildren<QRadioButton*>().size(), 4);
    QVERIFY(!page()->portChoice()->isEnabled());
  }

  void everyControlOfThePageHasTheNameAScreenReaderSpeaks() {
    OpenThroughTheButton(kFile);
    const std::vector<std::pair<QWidget*, QString>> named = {
        {window->pathBox(), "Path"},
        {page()->grid(), "Satellites"},
        {page()->nameBox(), "Satellite Name"},
        {page()->positionBox(), "Orbital Position"},
        {page()->lowFrequencyBox(), "Low Frequency"},
        {page()->highFrequencyBox(), "High frequency"},
        {page()->orientationChoice(), "Orientation"},
        {page()->lnbChoice(), "LNB Type"},
        {page()->diseqcChoice(), "DiSEqC Type"},
        {page()->portChoice(), "DiSEqC Port"},
        {page()->applyButton(), "Apply Changes"},
    };
    // Each widget's accessible Name must equal its expected spoken name.
    for (const auto& [widget, name] : named) {
      QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }
  }

  void ctrlZUndoesAnEditButNotTypingInABox() {
    OpenThroughTheButton(kFile);
    Retype(page()->nameBox(), "Renamed");
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QCOMPARE(Cell(page()->grid(), 0, 1), QString("Renamed"));

    // In the name box the keys undo typing; the applied name stays.
    QTest::keyClicks(page()->nameBox(), "X");
    QTest::keyClick(page()->nameBox(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!page()->nameBox()->text().endsWith("X"));
    QVERIFY(window->statusText()->text() != QString("Undone"));
    QCOMPARE(window->form().database->Config.Satellites[0].Name(), std::string("Renamed"));

    page()->grid()->setFocus();
    // On the grid, Ctrl+Z takes back the applied rename, and Ctrl+Y puts it back.
    QTest::keyClick(page()->grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(page()->grid(), 0, 1), QString("Sat 1"));
    QCOMPARE(window->statusText()->text(), QString("Undone"));
    QTest::keyClick(page()->grid(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Cell(page()->grid(), 0, 1), QString("Renamed"));
  }

  void closingWithEditsNotSavedAsksFirst() {
    OpenThroughTheButton(kFile);
    // The inserted row is an unsaved edit, so closing must ask.
    QTest::keyClick(page()->grid(), Qt::Key_Insert);
    // Cancel keeps the window open; Save closes it and writes NEW_list.vcn. That makes two
    // questions in all.
    platform->saveAnswer = SaveChoice::Cancel;
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    platform->saveAnswer = SaveChoice::Save;
    QVERIFY(window->close());
    QCOMPARE(platform->saveQuestions, 2);
    QVERIFY(files->files.count("/d/NEW_list.vcn"));
  }

  void gridModelKeepsItsContract() {
    OpenThroughTheButton(kFile);
    // The tester watches the model for as long as it lives, through the insert and the failed
    // reopen, and reports any broken rule as a QtTest failure.
    QAbstractItemModelTester tester(page()->grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTest::keyClick(page()->grid(), Qt::Key_Insert);
    OpenThroughTheButton(kFile + ".missing");
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
