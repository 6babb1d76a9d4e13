// The "Edit Favourites" page driven through its widgets, in the real window, with the desktop and
// the disk played by fakes.

#include "operations/qt/favourites_page_view.h"

#include <QtTest>

#include "database/fav_groups.h"
#include "qt/page_view_fixture.h"
#include "qt/widget_actions.h"
#include "support/channel_file_builder.h"

namespace {

const std::string kFile = "/d/list.vcn";

// Reads column 1 of each row from top to bottom, so a test can compare the grid's order as a list
// of names.
QStringList Members(StringGridView* grid) {
  QStringList names;
  for (int row = 0; row < grid->model()->rowCount(); ++row) names << Cell(grid, row, 1);
  return names;
}

}  // namespace

class FavouritesPageViewTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private:
  FavouritesPageView* page() { return window->favouritesPage(); }
  StringGridView* grid() { return page()->grid(); }
  void ShowThePage() { ShowPage(3, page()); }
  // A click on the top row and a shift-click on the bottom row select both and every row between,
  // as a user would.
  void SelectRows(int top, int bottom) {
    ClickRow(grid(), top);
    ClickRow(grid(), bottom, Qt::ShiftModifier);
  }

 private slots:
  void init() {
    Reset();
    ChannelDatabase built = MakeDatabase({.services = 20});
    // Slots 0 to 7 show as "Channel 1" to "Channel 8". Choosing index 1 below therefore fills the
    // grid with Channel 1 to 4.
    for (int slot : {0, 1, 2, 3}) AddToFavGroup(built, slot, 1);  // A, B, C, D in "Fav 2"
    for (int slot : {4, 5, 6, 7}) AddToFavGroup(built, slot, 2);  // E, F, G, H in "Fav 3"
    files->files[kFile] = MakeChannelFile(built);
    StartWindow();
    Open(kFile);
    ShowThePage();
    ClickItem(page()->groupChoice(), 1);
  }

  void cleanup() { window.reset(); }

  void everyPartHasANameAScreenReaderSpeaks() {
    QCOMPARE(SpokenName(grid()), QString("Favourite members"));
    QCOMPARE(SpokenName(page()->groupChoice()), QString("Choose Group"));
    QCOMPARE(SpokenName(page()->nameBox(4)), QString("Fav 5 name"));
    // The counter reads 4 of 200 because init put four slots in group 1.
    QCOMPARE(SpokenName(page()->counter(1)), QString("Fav2 List Contains: 4 / 200"));
  }

  // Another group refills the grid: the block selected in the group before is not what a drag
  // moves, only the rows shown selected are.
  void aDragMovesOnlyTheRowsShownSelected() {
    SelectRows(2, 3);
    // Rows 2 and 3 were selected in "Fav 2". Once group 2 refills the grid, dragging row 2 is
    // refused with a message and moves nothing.
    ClickItem(page()->groupChoice(), 2);
    QCOMPARE(Members(grid()), QStringList({"Channel 5", "Channel 6", "Channel 7", "Channel 8"}));
    DragRow(grid(), 2, 0);
    QCOMPARE(Members(grid()), QStringList({"Channel 5", "Channel 6", "Channel 7", "Channel 8"}));
    QCOMPARE(platform->messages.back().text, std::string("You must move Selection."));
    platform->messages.clear();

    SelectRows(2, 3);
    // Reselected in the new group, rows 2 and 3 move to the top: 7, 8, 5, 6.
    DragRow(grid(), 3, 0);
    QVERIFY(platform->messages.empty());
    QCOMPARE(Members(grid()), QStringList({"Channel 7", "Channel 8", "Channel 5", "Channel 6"}));
  }

  // The frames keep clear of the grid's scroll bar, each is read by its own title, and a group
  // name of 19 characters shows whole.
  void theFramesKeepClearOfTheGridAndNamesShowWhole() {
    // The frames start right of the grid's right edge, so the scroll bar stays uncovered.
    QVERIFY(page()->groupsFrame()->geometry().left() > grid()->geometry().right());
    QCOMPARE(SpokenName(page()->groupsFrame()), QString("Favourite Groups"));
    QCOMPARE(SpokenName(page()->namesFrame()), QString("Group Names"));
    MaskedLineEdit* box = page()->nameBox(0);
    Retype(box, "ABCDEFGHIJKLMNOPQRS");
    QCOMPARE(box->text(), QString("ABCDEFGHIJKLMNOPQRS"));
    // A name of 19 letters must fit with more than 8 pixels spare inside the box.
    QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) < box->contentsRect().width() - 8);
  }

  void renameDragDeleteSaveAndReopen() {
    QCOMPARE(Members(grid()), QStringList({"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
    Retype(page()->nameBox(1), "Sport");
    // A rename reaches the database at once, before any save.
    QCOMPARE(db().Config.FavGroups[1].Name(), std::string("Sport"));

    SelectRows(2, 3);
    DragRow(grid(), 2, 0);
    QCOMPARE(Members(grid()), QStringList({"Channel 3", "Channel 4", "Channel 1", "Channel 2"}));
    // The selected block, Channel 3 and 4, lands above row 0, and the current row follows it to 0.
    QCOMPARE(grid()->currentIndex().row(), 0);

    SelectRows(1, 2);
    QTest::keyClick(grid(), Qt::Key_Delete);
    // Rows 1 and 2, Channel 4 and Channel 1, leave the group only. The counter falls from 4 to 2
    // while ServiceCount stays 20.
    QCOMPARE(Members(grid()), QStringList({"Channel 3", "Channel 2"}));
    QCOMPARE(page()->counter(1)->text(), QString("Fav2 List Contains: 2 / 200"));
    QCOMPARE(db().ServiceCount, 20);

    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S writes a new file with "NEW_" before the name. Reopening it shows the delete and the
    // rename survived.
    QCOMPARE(platform->messages.back().text, std::string("NEW_list.vcn Created"));
    platform->messages.clear();
    Open("/d/NEW_list.vcn");
    ShowThePage();
    QCOMPARE(Members(grid()), QStringList({"Channel 3", "Channel 2"}));
    QCOMPARE(page()->nameBox(1)->text(), QString("Sport"));
  }

  void draggingARowOutsideTheSelectionSaysSoAndMovesNothing() {
    SelectRows(0, 1);
    // Row 3 lies outside the selection of rows 0 and 1, so one "Move Error" message is shown and
    // the order stays.
    DragRow(grid(), 3, 0);
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(platform->messages[0].title, std::string("Move Error"));
    QCOMPARE(Members(grid()), QStringList({"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
  }

  void findMovesTheCurrentRowToTheNextNameThatMatches() {
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_F, Qt::ControlModifier);
    auto* find = grid()->findChild<QLineEdit*>();
    QVERIFY(find != nullptr && find->isVisible() && find->hasFocus());
    QTest::keyClicks(find, "CHAN");
    // "CHAN" matches "Channel 1" regardless of case, so row 0 stays current. Return and F3 step
    // forward to the next match; Shift+F3 steps back.
    QCOMPARE(grid()->currentIndex().row(), 0);
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(grid()->currentIndex().row(), 1);
    QTest::keyClick(find, Qt::Key_F3);
    QCOMPARE(grid()->currentIndex().row(), 2);
    QTest::keyClick(find, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(grid()->currentIndex().row(), 1);
    // "CHANx" matches no row, so the current row stays and the box gets a background style.
    QTest::keyClicks(find, "x");
    QCOMPARE(grid()->currentIndex().row(), 1);
    QVERIFY(find->styleSheet().contains("background"));
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(!find->isVisible());
    QCOMPARE(Members(grid()), QStringList({"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
  }

  void showingThePageChangesNoByte() {
    const ChannelDatabase before = db();
    // Choosing each of groups 0 to 4 only displays them; the database compares equal afterwards.
    for (int i : {0, 1, 2, 3, 4}) ClickItem(page()->groupChoice(), i);
    QVERIFY(db() == before);
  }
};

QTEST_MAIN(FavouritesPageViewTest)
#include "favourites_page_view_test.moc"
