// The "Edit Transponders" page driven through its widgets, in the real window, with the desktop
// and the disk played by fakes.

#include "transponders/qt/transponder_page_view.h"

#include <QtTest>

#include "qt/page_view_fixture.h"
#include "qt/widget_actions.h"
#include "support/channel_file_builder.h"
#include "ui/qt/link_label.h"

namespace {

// The path in the fake file store; init writes a fresh three-satellite, ten-transponder list there
// before every test.
const std::string kFile = "/d/list.vcn";

QStringList Frequencies(StringGridView* grid) {
  return ColumnTexts(grid, 0);
}

}  // namespace

class TransponderPageViewTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private:
  TransponderPageView* page() { return window->transponderPage(); }
  StringGridView* grid() { return page()->grid(); }
  // The transponder page is tab 1 of the window.
  void ShowThePage() { ShowPage(1, page()); }
  // Picks satellite slot i from the drop-down with the keyboard, as a user without a mouse does.
  void Choose(int satellite) {
    QComboBox* choice = page()->satelliteChoice();
    choice->setFocus();
    while (choice->currentIndex() < satellite) QTest::keyClick(choice, Qt::Key_Down);
  }

 private slots:
  void init() {
    Reset();
    // Transponder i lands on satellite i mod 3 with frequency 10700+i. Slot 0 therefore holds
    // 10700, 10703, 10706 and 10709, and slot 1 holds 10701, 10704 and 10707. Tests needing
    // another shape rewrite the file before Open.
    files->files[kFile] = MakeChannelFile(MakeDatabase({.satellites = 3, .transponders = 10}));
    StartWindow();
  }

  void cleanup() { window.reset(); }

  void everyBoxHasANameAScreenReaderSpeaks() {
    const std::pair<QWidget*, QString> named[] = {
        {page()->satelliteChoice(), "Choose Satellite"}, {grid(), "Transponders"},
        {page()->frequencyBox(), "Frequency"},           {page()->symbolRateBox(), "Symbol Rate"},
        {page()->polarityChoice(), "Polarity"},          {page()->fecChoice(), "F.E.C"}};
    for (const auto& [widget, name] : named) QCOMPARE(SpokenName(widget), name);
    QCOMPARE(page()->satelliteChoice()->toolTip(), QString("Choose Satellite"));
  }

  void choosingASatelliteListsItsTransponders() {
    Open(kFile);
    ShowThePage();
    QComboBox* choice = page()->satelliteChoice();
    QCOMPARE(choice->count(), 3);
    QCOMPARE(choice->itemText(1), QString("Sat 2  14.0  W"));
    // After opening, no satellite is chosen, so Add stays disabled until Choose picks one.
    QCOMPARE(choice->currentIndex(), -1);
    QVERIFY(!page()->addButton()->isEnabled());
    QCOMPARE(page()->tableCount()->text(),
             QString("Number Of Transponders In The Whole Data Base   : 10/3500"));

    // Choosing fills the grid, moves focus to it and loads the first row into the edit boxes.
    Choose(1);
    QCOMPARE(Frequencies(grid()), QStringList({"10701", "10704", "10707"}));
    QVERIFY(grid()->hasFocus());
    QCOMPARE(page()->frequencyBox()->text(), QString("10701"));
    QCOMPARE(page()->satelliteCount()->text(),
             QString("Number Of Transponders In The current Satellite : 3/200"));
    QVERIFY(page()->deleteButton()->isEnabled());

    // Emitting the signal directly stands in for a click on the help link; the fake platform
    // records the document it was asked to open.
    emit page()->findChild<LinkLabel*>()->linkActivated("#");
    QCOMPARE(platform->openedDocuments, std::vector<std::string>{kUserGuideAddress});
  }

  void editApplyAddSaveAndReopen() {
    Open(kFile);
    ShowThePage();
    Choose(1);
    // Row 1 is made current so that Apply writes the boxes into it.
    ClickRow(grid(), 1);
    Retype(page()->frequencyBox(), "12345");
    Retype(page()->symbolRateBox(), "22000");
    ClickItem(page()->polarityChoice(), 1);
    ClickItem(page()->fecChoice(), 3);
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QVERIFY(platform->messages.empty());
    QCOMPARE(Cell(grid(), 1, 0), QString("12345"));
    QCOMPARE(Cell(grid(), 1, 1), QString("V"));
    QCOMPARE(Cell(grid(), 1, 2), QString("22000"));
    QCOMPARE(Cell(grid(), 1, 3), QString("3/4"));

    // Add appends a row after the last one and makes it current, its symbol rate shown as five
    // zeros.
    QTest::mouseClick(page()->addButton(), Qt::LeftButton);
    QCOMPARE(grid()->model()->rowCount(), 4);
    QCOMPARE(grid()->currentIndex().row(), 3);
    QCOMPARE(page()->symbolRateBox()->text(), QString("00000"));

    // Ctrl+S writes a NEW_ copy beside the opened file rather than overwriting it, and reports
    // that in a message.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(platform->messages.back().text, std::string("NEW_list.vcn Created"));
    platform->messages.clear();
    Open("/d/NEW_list.vcn");
    ShowThePage();
    QCOMPARE(page()->satelliteChoice()->currentIndex(), 1);
    QCOMPARE(Frequencies(grid()), QStringList({"10701", "12345", "10707", "0"}));
    // Row 1 of slot 1 is transponder 4 (10704), so the applied symbol rate lands in
    // Transponders[4]; the added row is index 10, after the ten built ones.
    QCOMPARE(db().Transponders[4].SymbolRate(), 22000);
    QCOMPARE(db().Transponders[10].TpFlags(), 0xF0);
  }

  void aSymbolRateBeyondSixteenBitsIsRefusedInTheErrorBox() {
    Open(kFile);
    ShowThePage();
    Choose(0);
    Retype(page()->symbolRateBox(), "70000");
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(platform->messages[0].text,
             std::string("Symbol Rate 70000 is out of range: enter a number from 0 to 65535."));
    QCOMPARE(platform->messages[0].title, std::string(kApplicationTitle));
    // The refused value leaves the stored rate and its cell at the built 27500.
    QCOMPARE(db().Transponders[0].SymbolRate(), 27500);
    QCOMPARE(Cell(grid(), 0, 2), QString("27500"));
  }

  // A digit deleted from the middle leaves a blank the box shows; the number is refused as shown,
  // never stored as the digits pushed together. Blanks at either end are only unused places.
  void aBlankBetweenDigitsIsRefusedAsTheBoxShowsIt() {
    Open(kFile);
    ShowThePage();
    Choose(0);
    // Kept so the refusal can be shown to leave the stored frequency untouched.
    const std::uint32_t before = db().Transponders[0].Frequency();
    Retype(page()->frequencyBox(), "12345");
    QTest::keyClick(page()->frequencyBox(), Qt::Key_Left);
    QTest::keyClick(page()->frequencyBox(), Qt::Key_Left);
    // After Retype the cursor follows the 5; two Lefts put it between 3 and 4, and Backspace
    // removes the 3, leaving a blank inside the digits.
    QTest::keyClick(page()->frequencyBox(), Qt::Key_Backspace);
    QCOMPARE(page()->frequencyBox()->displayText(), QString("12 45"));
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(platform->messages[0].text, std::string("'12 45' is not a valid integer value."));
    QCOMPARE(db().Transponders[0].Frequency(), before);

    platform->messages.clear();
    Retype(page()->frequencyBox(), "1245");
    // A shorter number only leaves an unused place at the end; Apply stores it multiplied by 1000,
    // so 1245 becomes 1245000.
    QCOMPARE(page()->frequencyBox()->displayText(), QString("1245 "));
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QVERIFY(platform->messages.empty());
    QCOMPARE(db().Transponders[0].Frequency(), std::uint32_t{1245000});
  }

  void aRangeDraggedWithTheMouseIsDeleted() {
    files->files[kFile] =
        MakeChannelFile(MakeDatabase({.satellites = 1, .transponders = 10, .services = 30}));
    Open(kFile);
    ShowThePage();
    Choose(0);
    QTest::mousePress(grid()->viewport(), Qt::LeftButton, {}, RowCentre(grid(), 2));
    QTest::mouseMove(grid()->viewport(), RowCentre(grid(), 3));
    QTest::mouseMove(grid()->viewport(), RowCentre(grid(), 4));
    QTest::mouseRelease(grid()->viewport(), Qt::LeftButton, {}, RowCentre(grid(), 4));
    QCOMPARE(SelectedRows(grid()), QList<int>({2, 3, 4}));
    // The form counts rows one higher than the view: view rows 2 to 4 are selection 3 to 5.
    QCOMPARE(window->form().transponders.TpGrid.selection.top, 3);
    QCOMPARE(window->form().transponders.TpGrid.selection.bottom, 5);

    QTest::mouseClick(page()->deleteButton(), Qt::LeftButton);
    QCOMPARE(Frequencies(grid()),
             QStringList({"10700", "10701", "10705", "10706", "10707", "10708", "10709"}));
    QCOMPARE(grid()->currentIndex().row(), 2);
    QCOMPARE(SelectedRows(grid()), QList<int>({2}));
    // Deleting three transponders from a thirty-service list leaves 21, so each transponder took
    // three services with it.
    QCOMPARE(db().ServiceCount, 21);
  }

  void shiftClickAndCtrlASelectRanges() {
    Open(kFile);
    ShowThePage();
    Choose(0);  // four rows
    ClickRow(grid(), 0);
    ClickRow(grid(), 1, Qt::ShiftModifier);
    QCOMPARE(SelectedRows(grid()), QList<int>({0, 1}));
    // View rows 0 and 1 become form rows 1 and 2, the same offset of one.
    QCOMPARE(window->form().transponders.TpGrid.selection.top, 1);
    QCOMPARE(window->form().transponders.TpGrid.selection.bottom, 2);

    // A range a handler sets shows as it is, the current row with it.
    window->form().transponders.TpGrid.SelectRows(2, 3);
    // SelectRows(2, 3) is in form rows, so after rendering the view shows rows 1 and 2, current on
    // the lower one.
    window->RenderAll();
    QCOMPARE(SelectedRows(grid()), QList<int>({1, 2}));
    QCOMPARE(grid()->currentIndex().row(), 2);

    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(SelectedRows(grid()), QList<int>({0, 1, 2, 3}));
    QCOMPARE(grid()->currentIndex().row(), 3);
    QTest::keyClick(grid(), Qt::Key_Delete);
    // All four rows of slot 0 are removed, so ten transponders drop to six.
    QCOMPARE(db().TransponderCount, 6);
    // An emptied satellite still shows one blank row; Add stays enabled, while Delete has nothing
    // to remove.
    QCOMPARE(Frequencies(grid()), QStringList({""}));
    QVERIFY(page()->addButton()->isEnabled());
    QVERIFY(!page()->deleteButton()->isEnabled());
  }
};

QTEST_MAIN(TransponderPageViewTest)
#include "transponder_page_view_test.moc"
