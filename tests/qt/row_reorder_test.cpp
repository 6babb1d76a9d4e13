// Reordering the channel and favourites lists from the keyboard and the Edit menu, and dragging a
// block past the edge of a long list, through the real window.

#include <QAction>
#include <QScrollBar>
#include <QtTest>

#include "channels/qt/channel_page_view.h"
#include "database/fav_groups.h"
#include "operations/qt/favourites_page_view.h"
#include "qt/page_view_fixture.h"
#include "qt/widget_actions.h"
#include "support/channel_file_builder.h"

namespace {

const std::string kFile = "/d/list.vcn";

// The second column, which holds the channel names.
QStringList Column(StringGridView* grid) {
  return ColumnTexts(grid, 1);
}

}  // namespace

// Each test starts with an empty window; the tests that need a list open their own.
class RowReorderTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private:
  StringGridView* channels() { return window->channelPage()->grid(); }
  StringGridView* favourites() { return window->favouritesPage()->grid(); }
  // A list of TV services "Channel 1" .. "Channel n", the first four in "Fav 2".
  void OpenListOf(int services) {
    ChannelDatabase built =
        MakeDatabase({.satellites = 2, .transponders = 4, .services = services});
    for (int s = 0; s < services; ++s) built.Services[s].SetServiceType(kServiceTv);
    // Services in slots 0 to 3 go to group index 1, shown as "Fav 2".
    for (int slot : {0, 1, 2, 3}) AddToFavGroup(built, slot, 1);
    files->files[kFile] = MakeChannelFile(built);
    Open(kFile);
  }
  // Click the top row, then shift-click the bottom to select the block between them.
  void SelectRows(StringGridView* grid, int top, int bottom) {
    ClickRow(grid, top);
    ClickRow(grid, bottom, Qt::ShiftModifier);
  }
  QString Status() { return window->statusText()->text(); }

 private slots:
  void init() {
    Reset();
    StartWindow();
  }

  void cleanup() { window.reset(); }

  void theEditMenuCarriesTheKeysAndActsOnlyWhereRowsCanBeDragged() {
    const MainMenu& menu = window->form().Menu;
    const std::pair<const MenuItem*, QKeySequence> keys[] = {
        {&menu.MoveUp, QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {&menu.MoveDown, QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {&menu.MovePageUp, QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        {&menu.MovePageDown, QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        {&menu.MoveToTop, QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {&menu.MoveToBottom, QKeySequence(Qt::CTRL | Qt::Key_End)},
        {&menu.MoveToRow, QKeySequence(Qt::CTRL | Qt::Key_G)}};
    // Each move item carries its Ctrl shortcut.
    for (const auto& [item, key] : keys) QCOMPARE(window->action(*item)->shortcut(), key);
    QCOMPARE(window->action(menu.SortSelection)->text(), QString("Sort Selection By Name"));
    OpenListOf(12);
    // Move Up is disabled while the satellite page shows and enabled once the channel page does.
    QVERIFY(!window->action(menu.MoveUp)->isEnabled());
    ShowPage(2, window->channelPage());
    QVERIFY(window->action(menu.MoveUp)->isEnabled());
    QVERIFY(window->action(menu.SortSelection)->isEnabled());
  }

  // Ctrl and the arrows move the block a row at a time and it stays selected, so the key can be
  // pressed again; Ctrl+End and Ctrl+Home take it to either end; one undo takes back one move.
  void theKeysMoveTheSelectedBlockOnTheChannelGrid() {
    OpenListOf(12);
    ShowPage(2, window->channelPage());
    // Selects Channel 2 and Channel 3, rows 1 and 2.
    SelectRows(channels(), 1, 2);
    QTest::keyClick(channels(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(channels(), Qt::Key_Down, Qt::ControlModifier);
    // Two moves down put the block at rows 3 and 4; the status counts rows from one, so it says
    // row 4.
    QCOMPARE(Column(channels()).mid(0, 5), QStringList({"$ Channel 1", "$ Channel 4", "  Channel 5",
                                                        "  Channel 2", "  Channel 3"}));
    QCOMPARE(SelectedRows(channels()), QList<int>({3, 4}));
    QCOMPARE(channels()->currentIndex().row(), 3);
    QCOMPARE(window->focusWidget(), channels());
    QCOMPARE(Status(), QString("2 channels moved to row 4"));
    QCOMPARE(window->channelPage()->nameBox()->text(), QString("Channel 2"));

    // Ctrl+End takes the block to the last two of the 12 rows, 10 and 11.
    QTest::keyClick(channels(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(Column(channels()).mid(10), QStringList({"  Channel 2", "  Channel 3"}));
    QCOMPARE(SelectedRows(channels()), QList<int>({10, 11}));
    QTest::keyClick(channels(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(Column(channels()).mid(0, 2), QStringList({"  Channel 2", "  Channel 3"}));
    QCOMPARE(Status(), QString("2 channels moved to row 1"));

    QTest::keyClick(channels(), Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back only the Ctrl+Home move, so the block is at the end again.
    QCOMPARE(Column(channels()).mid(10), QStringList({"  Channel 2", "  Channel 3"}));
  }

  void moveToRowAsksAndSortSortsOnTheFavouritesGrid() {
    OpenListOf(12);
    ShowPage(3, window->favouritesPage());
    // Group item 1 holds the four channels added to it.
    ClickItem(window->favouritesPage()->groupChoice(), 1);
    SelectRows(favourites(), 0, 1);
    // The number asked for is one-based: 3 moves the block at rows 0 and 1 to rows 2 and 3.
    platform->numberAnswer = 3;
    QTest::keyClick(favourites(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(platform->numberRequests.size(), std::size_t{1});
    QCOMPARE(Column(favourites()),
             QStringList({"Channel 3", "Channel 4", "Channel 1", "Channel 2"}));
    QCOMPARE(SelectedRows(favourites()), QList<int>({2, 3}));
    QCOMPARE(Status(), QString("2 channels moved to row 3"));

    // The selected block at rows 2 and 3 moves up to rows 1 and 2, leaving Channel 4 last.
    QTest::keyClick(favourites(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Column(favourites()),
             QStringList({"Channel 3", "Channel 1", "Channel 2", "Channel 4"}));
    SelectRows(favourites(), 0, 3);
    window->action(window->form().Menu.SortSelection)->trigger();
    QCOMPARE(Column(favourites()),
             QStringList({"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
    QCOMPARE(Status(), QString("4 channels sorted by name"));
  }

  // Held below the grid, a dragged row scrolls the list to its end and lands on the last row.
  void aDragHeldPastTheEdgeReachesTheEndOfALongList() {
    // 400 rows are more than the grid shows, so the drag has to scroll.
    OpenListOf(400);
    ShowPage(2, window->channelPage());
    QWidget* surface = channels()->viewport();
    const QPoint handle = channels()->visualRect(channels()->model()->index(0, 0)).center();
    // The mouse is held 60 pixels below the bottom of the viewport.
    const QPoint below(handle.x(), surface->height() + 60);
    QTest::mousePress(surface, Qt::LeftButton, {}, handle);
    QTest::mouseMove(surface, below);
    QScrollBar* scroll = channels()->verticalScrollBar();
    // Scrolling while dragging takes time, so the scroll bar is polled for up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(scroll->value(), scroll->maximum(), 20000);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, below);
    // Channel 1 lands on the last row, 399, and the rest shift up one.
    QCOMPARE(Cell(channels(), 399, 1), QString("$ Channel 1"));
    QCOMPARE(Cell(channels(), 0, 1), QString("  Channel 2"));

    // A page of rows is what the grid shows at once.
    ClickRow(channels(), 0);
    QTest::keyClick(channels(), Qt::Key_PageDown, Qt::ControlModifier);
    // Ctrl+PageDown moves by the rows that fit in the viewport. For example, a 500-pixel viewport
    // with 25-pixel rows moves row 0 to row 20.
    QCOMPARE(channels()->currentIndex().row(), surface->height() / channels()->rowHeight(0));
    // Row 0 now holds Channel 2, so the moved row shows it.
    QCOMPARE(Cell(channels(), channels()->currentIndex().row(), 1), QString("  Channel 2"));
  }
};

QTEST_MAIN(RowReorderTest)
#include "row_reorder_test.moc"
