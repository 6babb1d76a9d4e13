// The window as a desktop application: its menu bar, a file named at start or dropped on it, and
// a window that grows. Real widgets, with the desktop and the disk played by fakes.

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include "channels/qt/channel_page_view.h"
#include "operations/qt/favourites_page_view.h"
#include "qt/page_view_fixture.h"
#include "qt/widget_actions.h"
#include "shell/qt/main_window.h"
#include "support/channel_file_builder.h"

namespace {

// The only channel file the tests place on the fake disk, so any other path, such as
// "/d/missing.vcn", fails to open.
const std::string kFile = "/d/list.vcn";

}  // namespace

class DesktopIntegrationTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private:
  // Looks up the Qt action the window built for one item of the form's menu, so a test can read
  // its text, shortcut and enabled state or trigger it as a click would.
  QAction* Item(const MenuItem& item) { return window->action(item); }
  MainMenu& Menu() { return window->form().Menu; }

 private slots:
  // QtTest calls this before every test slot. It resets the fixture, puts a file with 2 satellites
  // and 20 services under kFile and starts the window without opening it, so each test begins with
  // nothing loaded.
  void init() {
    Reset();
    files->files[kFile] = MakeChannelFile(MakeDatabase({.satellites = 2, .services = 20}));
    StartWindow();
  }
  // Called after every slot; dropping the window means the next init starts a fresh one.
  void cleanup() { window.reset(); }

  void theMenuBarHoldsEveryCommandWithItsKey() {
    QStringList titles;
    for (QAction* menu : window->menuBar()->actions()) {
      // Hidden menus are skipped, so only the four top-level menus a user sees are compared, in
      // their order.
      if (menu->isVisible()) titles << menu->text();
    }
    QCOMPARE(titles, QStringList({"&File", "&Edit", "Too&ls", "Hel&p"}));
    // The menu bar must lie wholly above the path box. The box's top-left is mapped into window
    // coordinates and compared with the bar's bottom edge.
    QVERIFY(window->menuBar()->geometry().bottom() <
            window->pathBox()->mapTo(window.get(), QPoint()).y());
    // Each entry pairs an item with its text and shortcut; an empty QKeySequence means the item
    // has no key at all.
    const std::tuple<const MenuItem*, QString, QKeySequence> items[] = {
        {&Menu().Open, "Open...", QKeySequence("Ctrl+O")},
        {&Menu().Save, "Save", QKeySequence("Ctrl+S")},
        {&Menu().ExportList, "Export Channel List...", QKeySequence()},
        {&Menu().PrintList, "Print Channel List...", QKeySequence("Ctrl+P")},
        {&Menu().Quit, "Quit", QKeySequence("Ctrl+Q")},
        {&Menu().Undo, "Undo", QKeySequence("Ctrl+Z")},
        {&Menu().Redo, "Redo", QKeySequence("Ctrl+Shift+Z")},
        {&Menu().Find, "Find...", QKeySequence("Ctrl+F")},
        {&Menu().FindDuplicates, "Find Duplicates...", QKeySequence()},
        {&Menu().CheckList, "Check Channel List...", QKeySequence()},
        {&Menu().UserGuide, "User Guide", QKeySequence("F1")},
        {&Menu().About, "About", QKeySequence()}};
    for (const auto& [item, text, keys] : items) {
      QCOMPARE(Item(*item)->text(), text);
      QCOMPARE(Item(*item)->shortcut(), keys);
    }
    // With no file open, these commands, which all work on a loaded list, start disabled.
    for (const MenuItem* off :
         {&Menu().Save, &Menu().ExportList, &Menu().PrintList, &Menu().Undo, &Menu().Redo,
          &Menu().Find, &Menu().FindDuplicates, &Menu().CheckList}) {
      QVERIFY(!Item(*off)->isEnabled());
    }

    // The fake desktop answers the next file dialog with kFile, so triggering Open loads it
    // without a real dialog.
    platform->chosenFiles.push_back(kFile);
    Item(Menu().Open)->trigger();
    QCOMPARE(window->pathBox()->text(), QString::fromStdString(kFile));
    QVERIFY(Item(Menu().Save)->isEnabled() && Item(Menu().PrintList)->isEnabled());
    // Find acts on the grid of the page shown, so it is checked only once the channel page is up.
    ShowPage(2, window->channelPage());
    QVERIFY(Item(Menu().Find)->isEnabled());

    // The keys go to the window, not to an open menu, so the shortcuts work straight from the
    // window. Ctrl+P records one print job on the fake, and F1 asks the desktop to open the user
    // guide.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(platform->printed.size(), std::size_t{1});
    QTest::keyClick(window.get(), Qt::Key_F1);
    QCOMPARE(platform->openedDocuments, std::vector<std::string>{"user-guide.html"});
    Item(Menu().About)->trigger();
    QCOMPARE(platform->messages.back().title, std::string("About"));
  }

  // The menus' letters and the buttons' letters never meet: each Alt+letter reaches its own.
  void everyMnemonicReachesItsOwnTarget() {
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);  // the Open button
    // A mnemonic shows the button pressed for a moment before it clicks.
    QTRY_COMPARE(platform->openRequests.size(), std::size_t{1});
    // Alt+F, Alt+E and Alt+P each open their menu's popup, and the bar's active action tells which
    // one. The popup is closed so the next letter starts from the bar again.
    for (const auto& [letter, title] :
         {std::pair{Qt::Key_F, "&File"}, std::pair{Qt::Key_E, "&Edit"},
          std::pair{Qt::Key_P, "Hel&p"}}) {
      QTest::keyClick(window.get(), letter, Qt::AltModifier);
      // Polls, since the popup may only appear once queued events are processed.
      QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
      QCOMPARE(window->menuBar()->activeAction()->text(), QString(title));
      QApplication::activePopupWidget()->close();
    }
  }

  // Ctrl+F gives focus to a box named "Find a channel", and typing a name moves the grid's current
  // row to it. The first two characters of the Name cell are dropped before comparing.
  void findOpensTheBoxOverTheGridOfThePageShown() {
    Open(kFile);
    ShowPage(2, window->channelPage());
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QWidget* box = QApplication::focusWidget();
    QVERIFY(box != nullptr && box->isVisible());
    QCOMPARE(box->accessibleName(), QString("Find a channel"));
    QTest::keyClicks(box, "Channel 7");
    StringGridView* grid = window->channelPage()->grid();
    QCOMPARE(Cell(grid, grid->currentIndex().row(), 1).mid(2), QString("Channel 7"));
  }

  void quitAsksAboutEditsNotSaved() {
    Open(kFile);
    ShowPage(2, window->channelPage());
    window->channelPage()->grid()->setFocus();
    // This key on the focused grid is the edit that leaves the list unsaved, so Quit must ask.
    // Cancel keeps the window open; Discard lets it close.
    QTest::keyClick(window->channelPage()->grid(), Qt::Key_L, Qt::ControlModifier);
    platform->saveAnswer = SaveChoice::Cancel;
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(platform->saveQuestions, 1);
    QVERIFY(window->isVisible());
    platform->saveAnswer = SaveChoice::Discard;
    Item(Menu().Quit)->trigger();
    QVERIFY(!window->isVisible());
  }

  void aFileNamedAtStartOpensAsOpenWould() {
    // A file named at start takes Open's path: no message, its path shown and the pages enabled.
    window->OpenAtStart(SystemPath(kFile));
    QVERIFY(platform->messages.empty());
    QCOMPARE(window->pathBox()->text(), QString::fromStdString(kFile));
    QVERIFY(window->pages()->isEnabled());
  }

  void aRefusedFileNamedAtStartLeavesTheWindowAsItStarts() {
    // The path is not on the fake disk, so one error message is shown and the window stays as
    // started, with an empty path box and disabled pages.
    window->OpenAtStart(SystemPath("/d/missing.vcn"));
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(platform->messages[0].text,
             std::string("Error[1] : Couldn't open VORN channel file.\n"));
    QCOMPARE(window->pathBox()->text(), QString());
    QVERIFY(!window->pages()->isEnabled());
  }

  void aDroppedChannelFileOpens() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(kFile))});
    const QPointF at(window->width() / 2.0, window->height() / 2.0);
    // The drag must be accepted on entry, or a real drop would never arrive. The drop then carries
    // kFile as a local-file URL to the window's centre.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QCOMPARE(window->pathBox()->text(), QString::fromStdString(kFile));
  }

  // The size it starts at is the least; made larger, the grids and their Name columns take the
  // room and the panels beside them keep their size and their place beside the grid.
  void theWindowGrowsAndTheGridsTakeTheRoom() {
    // The window starts at its minimum size, so resizing can only grow it.
    QCOMPARE(window->minimumSize(), window->size());
    Open(kFile);
    ShowPage(2, window->channelPage());
    ChannelPageView* page = window->channelPage();
    const int name = page->grid()->columnWidth(1);
    const QSize grid = page->grid()->size();
    const QSize panel = page->panel()->size();
    // Gap from the grid's right edge to the panel's left; geometry().right() is x + width - 1.
    const int gap = page->panel()->x() - page->grid()->geometry().right();
    window->resize(window->width() + 200, window->height() + 100);
    // Growing by 200 by 100 gives all 200 extra pixels to the Name column, so a Name 150 wide
    // becomes 350. This polls because the layout settles after the resize event.
    QTRY_COMPARE(page->grid()->columnWidth(1), name + 200);
    QCOMPARE(page->grid()->width(), grid.width() + 200);
    QVERIFY(page->grid()->height() > grid.height());
    QCOMPARE(page->panel()->width(), panel.width());
    QCOMPARE(page->panel()->x() - page->grid()->geometry().right(), gap);
    ShowPage(3, window->favouritesPage());
    // The favourites page, shown afterwards, has the channel page's size, so both fill the same
    // grown area.
    QCOMPARE(window->favouritesPage()->size(), page->size());
  }
};

// Builds the application and runs each private slot, wrapped in init and cleanup.
QTEST_MAIN(DesktopIntegrationTest)
#include "desktop_integration_test.moc"
