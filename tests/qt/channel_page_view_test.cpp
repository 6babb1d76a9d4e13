// The "Edit Channels" page in the real window, driven through its widgets, with the desktop and
// the disk played by fakes.

#include "channels/qt/channel_page_view.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHeaderView>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include "database/fav_groups.h"
#include "operations/qt/chooser_dialog.h"
#include "qt/page_view_fixture.h"
#include "qt/widget_actions.h"
#include "support/channel_file_builder.h"

namespace {

// Stored again by init before each test, so edits saved by one test never reach the next.
const std::string kFile = "/d/list.vcn";

// Twenty services "Channel 1" .. "Channel 20" on three satellites; every fifth is radio, every
// third scrambled. "Channel 2" is locked, and "Fav 1" holds the first three.
ChannelDatabase ListOfTwenty() {
  // The single extra lock is on the second service, "Channel 2".
  ChannelDatabase db = MakeDatabase({.satellites = 3, .transponders = 6, .services = 20});
  db.Services[1].SetLocked(true);
  return db;
}

// Types letters beyond ASCII too, which the keyboard sends as text.
void TypeLetters(QWidget* box, const QString& letters) {
  for (QChar letter : letters) {
    // Sent as text with an unknown key code, so the box receives the letter itself.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
  }
}

}  // namespace

// QtTest runs every private slot as a test, calling init before each and cleanup after.
class ChannelPageViewTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private:
  ChannelPageView* page() { return window->channelPage(); }
  StringGridView* grid() { return page()->grid(); }
  // Tab 2 is "Edit Channels".
  void ShowThePage() { ShowPage(2, page()); }
  // Moves through a drop-down with the keyboard, as a user without a mouse does.
  void Choose(QComboBox* choice, int entry) {
    choice->setFocus();
    while (choice->currentIndex() < entry) QTest::keyClick(choice, Qt::Key_Down);
    while (choice->currentIndex() > entry) QTest::keyClick(choice, Qt::Key_Up);
  }
  QStringList Names() {
    QStringList names;
    // Column 1 holds each name with its two-character mark in front.
    for (int row = 0; row < grid()->model()->rowCount(); ++row) names << Cell(grid(), row, 1);
    return names;
  }
  // The names without the "$ " or blank mark before them.
  QStringList BareNames() {
    QStringList names;
    // Drops the two-character mark, so names compare on their own.
    for (const QString& name : Names()) names << name.mid(2);
    return names;
  }

 private slots:
  void init() {
    Reset();
    files->files[kFile] = MakeChannelFile(ListOfTwenty());
    // The file must be in the fake file system before the window starts.
    StartWindow();
  }

  void cleanup() { window.reset(); }

  void kindSatelliteAndSortChooseWhatTheGridLists() {
    Open(kFile);
    ShowThePage();
    QAbstractItemModelTester tester(grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Every fifth of the twenty services is radio, leaving 16 TV rows; scrambled services such as
    // Channel 1 carry "$ ".
    QCOMPARE(grid()->model()->rowCount(), 16);
    QCOMPARE(Cell(grid(), 0, 0), QString("1"));
    QCOMPARE(Cell(grid(), 0, 1), QString("$ Channel 1"));
    QCOMPARE(Cell(grid(), 1, 1), QString("  Channel 2"));
    QCOMPARE(page()->nameBox()->text(), QString("Channel 1"));
    QCOMPARE(page()->satelliteText()->text(), QString("Sat 1  13.0  E"));
    // The extra list stays disabled until a sort that fills it is chosen.
    QVERIFY(!page()->additionalChoice()->isEnabled());

    // Picking radio moves the focus to the grid and checks the radio button that matches it.
    ClickItem(page()->kindChoice(), 1);
    QCOMPARE(Names(), (QStringList{"  Channel 5", "$ Channel 10", "  Channel 15", "  Channel 20"}));
    QCOMPARE(window->focusWidget(), grid());
    QCOMPARE(page()->typeChoice()->findChildren<QRadioButton*>().at(1)->isChecked(), true);

    // Radio services sit on transponders 4, 3, 2 and 1: satellites 2, 1, 3 and 2.
    QComboBox* satellites = page()->satelliteChoice();
    QCOMPARE(satellites->count(), 4);
    QCOMPARE(satellites->itemText(1), QString("Sat 2"));
    // Entry 1 is Sat 2, which holds only Channels 5 and 20 among the radio services.
    Choose(satellites, 1);
    QCOMPARE(Names(), (QStringList{"  Channel 5", "  Channel 20"}));

    ClickItem(page()->sortChoice(), 2);  // "Z - A"
    // Names compare as text, so "Channel 5" sorts after "Channel 20"; Z - A keeps 5 first and A -
    // Z puts 20 first.
    QCOMPARE(Names(), (QStringList{"  Channel 5", "  Channel 20"}));
    ClickItem(page()->sortChoice(), 1);  // "A - Z"
    QCOMPARE(Names(), (QStringList{"  Channel 20", "  Channel 5"}));
    // The name box follows the first row, and the satellite choice is kept through the re-sort.
    QCOMPARE(page()->nameBox()->text(), QString("Channel 20"));
    QCOMPARE(satellites->currentIndex(), 1);

    ClickItem(page()->sortChoice(), 6);  // "Provider"
    QComboBox* additional = page()->additionalChoice();
    QVERIFY(additional->isEnabled());
    QCOMPARE(additional->itemText(0), QString("All Providers"));
    // "All Providers" first, then two providers.
    QCOMPARE(additional->count(), 3);
    QCOMPARE(additional->itemText(2), QString("Provider 3"));
    Choose(additional, 2);
    QCOMPARE(additional->currentIndex(), 2);
    QCOMPARE(Names(), (QStringList{"  Channel 20"}));

    // Going back to TV resets the satellite choice and the sort to their first entries and lists
    // all 16 rows.
    ClickItem(page()->kindChoice(), 0);
    QCOMPARE(satellites->currentIndex(), 0);
    QCOMPARE(page()->sortChoice()->findChildren<QRadioButton*>().at(0)->isChecked(), true);
    QCOMPARE(grid()->model()->rowCount(), 16);
  }

  void editApplySaveReopenFindsTheEdit() {
    Open(kFile);
    ShowThePage();
    ClickRow(grid(), 1);
    QCOMPARE(page()->nameBox()->text(), QString("Channel 2"));
    Retype(page()->nameBox(), "");
    // A letter without an 8-bit form cannot be typed.
    TypeLetters(page()->nameBox(), QString::fromUtf8("Caf\u00e9 \u0141odz"));
    // The letter with no 8-bit form is dropped; é is kept.
    QCOMPARE(page()->nameBox()->text(), QString::fromUtf8("Caf\u00e9 odz"));
    Retype(page()->providerBox(), "Prov");
    Retype(page()->serviceIdBox(), "4242");
    Retype(page()->videoPidBox(), "9999");  // past 8191: the old PID stays
    Retype(page()->audioPidBox(), "8191");
    // Entry 1 makes the service scrambled, which brings the "$ " mark to its row.
    ClickItem(page()->caFlagChoice(), 1);
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QVERIFY(platform->messages.empty());
    QCOMPARE(Cell(grid(), 1, 1), QString::fromUtf8("$ Caf\u00e9 odz"));
    QCOMPARE(grid()->currentIndex().row(), 1);
    // The refused 9999 left the stored video PID, 201, in the box.
    QCOMPARE(page()->videoPidBox()->text(), QString("201"));

    QTest::mouseClick(window->saveButton(), Qt::LeftButton);
    QCOMPARE(platform->messages.back().text, std::string("NEW_list.vcn Created"));
    platform->messages.clear();
    Open("/d/NEW_list.vcn");
    ShowThePage();
    QCOMPARE(Cell(grid(), 1, 1), QString::fromUtf8("$ Caf\u00e9 odz"));
    const TService& stored = db().Services[1];
    // é is stored as the single byte 0xE9.
    QCOMPARE(stored.Name(), std::string("Caf\xe9 odz"));
    QCOMPARE(stored.Provider(), std::string("Prov"));
    QCOMPARE(stored.ServiceId(), 4242);
    QCOMPARE(stored.VideoPid(), 201);
    QCOMPARE(stored.AudioPid(), 8191);
    QVERIFY(stored.Scrambled());
    // The lock from ListOfTwenty survives the edit, the save and the reopen.
    QVERIFY(stored.Locked());
  }

  void aRefusedApplyShowsTheErrorBoxAndChangesNothing() {
    Open(kFile);
    ShowThePage();
    const TService before = db().Services[0];
    Retype(page()->serviceIdBox(), "");
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    Retype(page()->serviceIdBox(), "65536");
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    // Each refused apply shows exactly one box: the empty box fails as a number and 65536 is one
    // past the largest service ID.
    QCOMPARE(platform->messages.size(), std::size_t{2});
    QCOMPARE(platform->messages[0].text, std::string("'' is not a valid integer value."));
    QCOMPARE(platform->messages[1].text,
             std::string("Service ID 65536 is out of range: enter a number from 0 to 65535."));
    QCOMPARE(platform->messages[1].title, std::string("V.O.R.N Z5 Duo PC Channel Editor V1.3"));
    QVERIFY(db().Services[0] == before);
  }

  void aBlankBetweenTheDigitsOfAServiceIdIsRefused() {
    Open(kFile);
    ShowThePage();
    const TService before = db().Services[0];
    Retype(page()->serviceIdBox(), "12345");
    QTest::keyClick(page()->serviceIdBox(), Qt::Key_Left);
    QTest::keyClick(page()->serviceIdBox(), Qt::Key_Left);
    // From the end of "12345", two moves left put the cursor after the 3; Backspace blanks it
    // within the five-digit mask, giving "12 45".
    QTest::keyClick(page()->serviceIdBox(), Qt::Key_Backspace);
    QTest::mouseClick(page()->applyButton(), Qt::LeftButton);
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(platform->messages[0].text, std::string("'12 45' is not a valid integer value."));
    QVERIFY(db().Services[0] == before);
  }

  // A long satellite name neither widens the panel over the grid nor moves it; the text is cut
  // with "…" and the whole of it is the tooltip and what a screen reader says.
  void thePanelKeepsItsPlaceWhateverTheSatelliteText() {
    ChannelDatabase list = ListOfTwenty();
    // A 19-character name, longer than the panel shows.
    list.Config.Satellites[0].SetName("ABCDEFGHIJKLMNOPQRS");
    files->files[kFile] = MakeChannelFile(list);
    Open(kFile);
    ShowThePage();
    const QRect panel = page()->panel()->geometry();
    // The panel lies right of the grid and inside the page, and clicking other rows leaves its
    // geometry unchanged.
    QVERIFY(panel.left() > grid()->geometry().right());
    QVERIFY(panel.right() < page()->width());
    QVERIFY(page()->satelliteText()->toolTip().startsWith("ABCDEFGHIJKLMNOPQRS"));
    for (int row : {1, 2, 3}) {
      ClickRow(grid(), row);
      QCOMPARE(page()->panel()->geometry(), panel);
      const QString full = page()->satelliteText()->toolTip();
      QCOMPARE(page()->satelliteText()->accessibleDescription(), full);
      QCOMPARE(SpokenName(page()->satelliteText()), full);
    }
  }

  // The header row and the number column are sky blue; the Name column shows a name of 30
  // characters whole.
  void fixedCellsAreSkyBlueAndAWholeNameShows() {
    Open(kFile);
    ShowThePage();
    // 0xA6, 0xCA, 0xF0 is the blue of the number column and the header; name cells give no
    // background.
    const QColor skyBlue(0xA6, 0xCA, 0xF0);
    QCOMPARE(grid()->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), skyBlue);
    QVERIFY(!grid()->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    QCOMPARE(grid()->horizontalHeader()->palette().color(QPalette::Button), skyBlue);
    const QString longest = "$ Discovery Channel Showcase HD+";
    // Two characters of mark plus a 30-character name, the name box's limit.
    QCOMPARE(longest.size(), 2 + 30);
    // Must fit with at least 4 pixels to spare.
    QVERIFY(grid()->fontMetrics().horizontalAdvance(longest) < grid()->columnWidth(1) - 4);
    QVERIFY(grid()->fontMetrics().horizontalAdvance("$ ABCDEFGHIJKLMNOPQRSTUVWXYZABCD") <
            grid()->columnWidth(1) - 4);
  }

  // What a screen reader or voice control does to a radio button reaches the page.
  void anAssistiveToggleChoosesTheSortOrder() {
    Open(kFile);
    ShowThePage();
    ClickItem(page()->kindChoice(), 1);  // the radio channels: 5, 10, 15, 20
    QRadioButton* byName = page()->sortChoice()->findChildren<QRadioButton*>().at(1);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(byName);
    QVERIFY(item->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    // An assistive toggle must choose the sort just as a click does; as text, Channel 5 comes
    // after Channels 10, 15 and 20.
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(byName->isChecked());
    QCOMPARE(BareNames(), QStringList({"Channel 10", "Channel 15", "Channel 20", "Channel 5"}));

    // And a drop-down's entry set from outside, as an assistive technology sets it.
    page()->satelliteChoice()->setCurrentIndex(1);  // "Sat 2"
    QStringList onSat2 = BareNames();
    // Sorted here so only which names show is compared, not their order.
    onSat2.sort();
    QCOMPARE(onSat2, QStringList({"Channel 20", "Channel 5"}));
  }

  void ticksAreReadOutAsText() {
    Open(kFile);
    ShowThePage();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    QVERIFY(table && table->tableInterface());
    const auto spoken = [table](int row, int col) {
      return table->tableInterface()->cellAt(row, col)->text(QAccessible::Name);
    };
    // Column 3 reads "In Fav 1" for the group's members; an unticked cell reads nothing.
    QCOMPARE(spoken(0, 3), QString("In Fav 1"));  // "Channel 1"
    QCOMPARE(spoken(0, 2), QString());
    QCOMPARE(spoken(1, 2), QString("Locked"));  // "Channel 2"
    QCOMPARE(spoken(1, 3), QString("In Fav 1"));
    QCOMPARE(spoken(1, 4), QString());
    QCOMPARE(spoken(3, 3), QString());  // "Channel 4" is in no group
    QCOMPARE(spoken(1, 1), QString("  Channel 2"));
  }

  void popupMenuFollowsTheGrid() {
    const std::vector<QAction*>& items = page()->popupMenu().Actions();
    QCOMPARE(items.size(), std::size_t{7});
    QCOMPARE(items[0]->text(), QString("Lock/Unlock Selected"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    QCOMPARE(items[2]->text(), QString("Add to/Remove from Fav2"));
    QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    QCOMPARE(items[6]->text(), QString("Delete Selected"));
    QCOMPARE(items[6]->shortcut(), QKeySequence(Qt::Key_Delete));
    // The grid carries the same actions, so their shortcuts work while it has focus.
    QCOMPARE(grid()->actions(), QList<QAction*>(items.begin(), items.end()));
    // With no file open every item is disabled; opening one enables them all.
    for (QAction* item : items) QVERIFY(!item->isEnabled());

    Open(kFile);
    ShowThePage();
    for (QAction* item : items) QVERIFY(item->isEnabled());

    // An empty view: nothing to edit, nothing for the menu to act on.
    files->files["/d/tv.vcn"] = MakeChannelFile(MakeDatabase({.services = 4}));  // no radio
    Open("/d/tv.vcn");
    ShowThePage();
    ClickItem(page()->kindChoice(), 1);
    // A file without radio services shows no rows here, which disables the menu and the apply
    // button and leaves the boxes empty.
    for (QAction* item : items) QVERIFY(!item->isEnabled());
    QVERIFY(!page()->applyButton()->isEnabled());
    QCOMPARE(page()->nameBox()->text(), QString());
    QCOMPARE(page()->serviceIdBox()->text(), QString("00000"));
  }

  void rowOperationsThroughKeysMenuAndDragThenSaveAndReopen() {
    Open(kFile);
    ShowThePage();
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+L toggles each selected service: the locked Channel 2 is unlocked and Channel 1 becomes
    // locked.
    QTest::keyClick(grid(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!db().Services[1].Locked());
    QVERIFY(db().Services[0].Locked());
    QCOMPARE(grid()->model()->index(0, 2).data(Qt::AccessibleTextRole).toString(),
             QString("Locked"));

    ClickRow(grid(), 0);
    ClickRow(grid(), 1, Qt::ShiftModifier);
    // Ctrl+F2 adds both selected rows to the second group, "Fav2".
    QTest::keyClick(grid(), Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(IsInFavGroup(db(), 0, 1) && IsInFavGroup(db(), 1, 1));

    // Channels 1 and 2 dragged by their number cell onto the fourth row.
    DragRow(grid(), 0, 3);
    QCOMPARE(BareNames().mid(0, 4),
             QStringList({"Channel 3", "Channel 4", "Channel 1", "Channel 2"}));
    // The moved block lands on rows 2 and 3, and the current row follows it to row 3.
    QCOMPARE(grid()->currentIndex().row(), 3);

    ClickRow(grid(), 0);
    // Deleting row 0, now Channel 3, leaves Channel 4 first.
    QTest::keyClick(grid(), Qt::Key_Delete);
    QCOMPARE(BareNames().first(), QString("Channel 4"));

    // Insert opens the chooser; the user confirms the transponder it offers first.
    platform->modalAnswer = [](ModalDialog& logic) {
      ChooserDialog dialog(dynamic_cast<TForm2&>(logic), [] {});
      // exec blocks, so the confirm click is queued to run once the dialog's own loop starts.
      QTimer::singleShot(0, &dialog,
                         [&dialog] { QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton); });
      return dialog.exec() == QDialog::Accepted ? kModalOk : kModalCancel;
    };
    QTest::keyClick(grid(), Qt::Key_Insert);
    QCOMPARE(BareNames().last(), QString("Noname"));
    QCOMPARE(grid()->currentIndex().row(), grid()->model()->rowCount() - 1);

    // Ctrl+S on the window saves to NEW_list.vcn beside the opened file.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    platform->messages.clear();
    Open("/d/NEW_list.vcn");
    ShowThePage();
    QCOMPARE(BareNames().first(), QString("Channel 4"));
    QCOMPARE(BareNames().last(), QString("Noname"));
    QVERIFY(IsInFavGroup(db(), 2, 1));  // channel 1, now in slot 2
  }

  // A drag moves the rows the grid shows selected when it starts, and no others.
  void aDragMovesOnlyTheRowsShownSelected() {
    Open(kFile);
    ShowThePage();
    const QString moveError = "You must move Selection.";

    // A right-click selects the row it is on, for the pop-up menu.
    ClickRow(grid(), 0);
    ClickRow(grid(), 1, Qt::ShiftModifier);
    // The right-click selects row 4 alone, replacing the block, so the drag from row 0 is refused
    // with a message and nothing moves.
    QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, RowCentre(grid(), 4));
    QTest::keyClick(grid(), Qt::Key_Escape);
    QStringList before = Names();
    DragRow(grid(), 0, 3);
    QCOMPARE(Names(), before);
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(platform->messages.back().text), moveError);
    platform->messages.clear();

    // Another sort refills the grid; the block selected before it is gone.
    ClickItem(page()->sortChoice(), 1);  // "A - Z"
    ClickRow(grid(), 1);
    ClickRow(grid(), 3, Qt::ShiftModifier);
    ClickItem(page()->sortChoice(), 0);  // "1-2-3"
    before = Names();
    DragRow(grid(), 2, 5);
    QCOMPARE(Names(), before);
    QCOMPARE(platform->messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(platform->messages.back().text), moveError);
    platform->messages.clear();

    // A block that stays highlighted after Ctrl+L is the block a drag moves.
    ClickRow(grid(), 0);
    ClickRow(grid(), 1, Qt::ShiftModifier);
    // Ctrl+L leaves rows 0 and 1 selected, so this drag moves them.
    QTest::keyClick(grid(), Qt::Key_L, Qt::ControlModifier);
    DragRow(grid(), 0, 3);
    QVERIFY(platform->messages.empty());
    QCOMPARE(BareNames().mid(0, 4),
             QStringList({"Channel 3", "Channel 4", "Channel 1", "Channel 2"}));
  }

  void ctrlZUndoesADeleteAndCtrlShiftZRedoesIt() {
    Open(kFile);
    ShowThePage();
    const QStringList before = Names();
    ClickRow(grid(), 2);
    QTest::keyClick(grid(), Qt::Key_Delete);
    const QStringList after = Names();
    // The delete removes exactly one row; Ctrl+Z brings it back and Ctrl+Shift+Z removes it again,
    // each saying so in the status text.
    QCOMPARE(after.size(), before.size() - 1);
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Names(), before);
    QCOMPARE(window->statusText()->text(), QString("Undone"));
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Names(), after);
    QCOMPARE(window->statusText()->text(), QString("Redone"));
  }

  void everyBoxHasTheNameAScreenReaderSpeaks() {
    const std::pair<QWidget*, QString> named[] = {
        {page()->kindChoice(), "Tv or Radio"},
        {page()->satelliteChoice(), "Sat Sort"},
        {page()->sortChoice(), "Sort by"},
        {page()->additionalChoice(), "Additional List"},
        {grid(), "Channels"},
        {page()->nameBox(), "Channel Name"},
        {page()->providerBox(), "Provider Name"},
        {page()->serviceIdBox(), "Service ID"},
        {page()->videoPidBox(), "Video Pid"},
        {page()->audioPidBox(), "Audio Pid"},
        {page()->pcrPidBox(), "PCR Pid"},
        {page()->typeChoice(), "Type"},
        {page()->caFlagChoice(), "CA Flag"},
        {page()->applyButton(), "Apply Changes"},
    };
    // Checked before any file is opened, when the drop-downs are still empty.
    for (const auto& [widget, name] : named) QCOMPARE(SpokenName(widget), name);
    // Filled drop-downs are still read by their labels, not by their entries.
    Open(kFile);
    ShowThePage();
    ClickItem(page()->sortChoice(), 6);  // "Provider"
    QVERIFY(page()->additionalChoice()->count() > 0);
    QCOMPARE(SpokenName(page()->satelliteChoice()), QString("Sat Sort"));
    QCOMPARE(SpokenName(page()->additionalChoice()), QString("Additional List"));
    const QList<QRadioButton*> sorts = page()->sortChoice()->findChildren<QRadioButton*>();
    // Eight sort buttons; the last one's text ends in a space.
    QCOMPARE(sorts.size(), 8);
    QCOMPARE(sorts[7]->text(), QString("Language "));
    QCOMPARE(page()->nameBox()->maxLength(), 30);
    QCOMPARE(page()->providerBox()->maxLength(), 20);
    // The masks allow five digits for the service ID and four for the PCR PID.
    QCOMPARE(page()->serviceIdBox()->inputMask(), QString("00000"));
    QCOMPARE(page()->pcrPidBox()->inputMask(), QString("0000"));
  }
};

QTEST_MAIN(ChannelPageViewTest)
#include "channel_page_view_test.moc"
