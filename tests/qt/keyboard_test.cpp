// The editor without a mouse: Tab runs through each page in reading order, and a button's
// Alt+letter presses it while the button still shows and speaks its caption.

#include <QApplication>
#include <QRadioButton>
#include <QtTest>

#include "channels/qt/channel_page_view.h"
#include "operations/qt/favourites_page_view.h"
#include "qt/page_view_fixture.h"
#include "satellites/qt/satellite_page_view.h"
#include "support/channel_file_builder.h"
#include "transponders/qt/transponder_page_view.h"
#include "ui/qt/link_label.h"
#include "ui/qt/mnemonic.h"

namespace {

// The one file every test opens.
const std::string kFile = "/d/list.vcn";

// Where Tab stops for each widget in turn: a radio group at its chosen item, anything disabled
// not at all.
QWidgetList Stops(const QWidgetList& widgets) {
  // Example: a RadioGroupBox whose second item is checked adds only that radio button, and a
  // disabled widget adds nothing.
  QWidgetList stops;
  for (QWidget* widget : widgets) {
    // A disabled group is skipped whole, before its items are looked at.
    if (!widget->isEnabled()) continue;
    if (auto* group = qobject_cast<RadioGroupBox*>(widget)) {
      for (QRadioButton* item : group->findChildren<QRadioButton*>()) {
        if (item->isChecked()) stops << item;
      }
    } else {
      stops << widget;
    }
  }
  return stops;
}

// The widgets focus passes through, pressing Tab from start until it comes back there. A link
// label takes two presses, the first onto the label and the second onto its link; it is one stop.
QWidgetList TabCycle(QWidget* start) {
  start->setFocus();
  QWidgetList visited{start};
  // The 100-press cap ends a cycle that never comes back to start instead of looping forever.
  for (int presses = 0; presses < 100; ++presses) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    // Reaching start again closes the cycle, so start appears only once, at the front.
    if (focus == start) break;
    // Only a repeat of the last entry is dropped, so the two presses a link label takes give one
    // stop; a widget met again later is still listed.
    if (focus != visited.last()) visited << focus;
  }
  return visited;
}

}  // namespace

// Every test starts on the satellite page of an opened file, with the window active.
class KeyboardTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private:
  // The window's shared controls, which Tab visits before any page's own widgets, ending on the
  // tab bar.
  QWidgetList FileGroup() {
    return {window->pathBox(), window->openButton(), window->saveButton(), window->helpButton(),
            window->pages()->tabBar()};
  }

 private slots:
  void init() {
    Reset();
    // Three satellites and ten transponders give the grids rows to land on.
    files->files[kFile] = MakeChannelFile(MakeDatabase({.satellites = 3, .transponders = 10}));
    StartWindow();
    Open(kFile);
    // Key clicks and focus only act in the active window, so the test waits until it is active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  void cleanup() { window.reset(); }

  void tabRunsThroughTheSatellitePageInReadingOrder() {
    SatellitePageView* page = window->satellitePage();
    const QWidgetList expected = Stops(
        FileGroup() +
        QWidgetList{page->grid(), page->nameBox(), page->positionBox(), page->orientationChoice(),
                    page->lnbChoice(), page->lowFrequencyBox(), page->highFrequencyBox(),
                    page->diseqcChoice(), page->portChoice(), page->cancelButton(),
                    page->applyButton(), page->addButton(), page->findChild<LinkLabel*>()});
    // The cycle starts at the path box, so the expected list starts with the file group.
    QCOMPARE(TabCycle(window->pathBox()), expected);
  }

  void tabRunsThroughTheTransponderPageInReadingOrder() {
    TransponderPageView* page = window->transponderPage();
    ShowPage(1, page);
    // Until a satellite is chosen there is nothing to edit, and the panel is greyed out.
    page->satelliteChoice()->setFocus();
    // Down picks the first satellite, which enables the editing panel; the Apply check proves the
    // panel is live before the order is taken.
    QTest::keyClick(page->satelliteChoice(), Qt::Key_Down);
    QVERIFY(page->applyButton()->isEnabled());
    const QWidgetList expected = Stops(
        FileGroup() + QWidgetList{page->satelliteChoice(), page->grid(), page->frequencyBox(),
                                  page->symbolRateBox(), page->polarityChoice(), page->fecChoice(),
                                  page->cancelButton(), page->applyButton(), page->addButton(),
                                  page->deleteButton(), page->findChild<LinkLabel*>()});
    QCOMPARE(TabCycle(window->pathBox()), expected);
  }

  void tabRunsThroughTheFavouritesPageInReadingOrder() {
    FavouritesPageView* page = window->favouritesPage();
    ShowPage(3, page);
    QWidgetList order = FileGroup() + QWidgetList{page->grid(), page->groupChoice()};
    // One name box follows the group choice for each of the kFavGroupCount groups.
    for (int g = 0; g < kFavGroupCount; ++g) order << page->nameBox(g);
    order << page->findChild<LinkLabel*>();
    QCOMPARE(TabCycle(window->pathBox()), Stops(order));
  }

  void tabRunsThroughTheChannelPageInReadingOrder() {
    ChannelPageView* page = window->channelPage();
    ShowPage(2, page);
    // Unlike the other pages, the channel page ends at its Apply button with no link label.
    const QWidgetList expected = Stops(
        FileGroup() + QWidgetList{page->kindChoice(), page->satelliteChoice(), page->sortChoice(),
                                  page->additionalChoice(), page->grid(), page->nameBox(),
                                  page->providerBox(), page->serviceIdBox(), page->videoPidBox(),
                                  page->audioPidBox(), page->pcrPidBox(), page->typeChoice(),
                                  page->caFlagChoice(), page->applyButton()});
    QCOMPARE(TabCycle(window->pathBox()), expected);
  }

  void rebuiltRadioItemsKeepTheirPlaceInTheTabOrder() {
    SatellitePageView* page = window->satellitePage();
    // ToneBurst offers two ports where the other types offer four: the port items are made anew.
    QRadioButton* toneBurst = page->diseqcChoice()->findChildren<QRadioButton*>().at(1);
    toneBurst->click();
    // Without this the new port items are not yet placed and cannot take focus.
    QCoreApplication::processEvents();  // the new items show once the layout has placed them
    QCOMPARE(page->portChoice()->findChildren<QRadioButton*>().size(), 2);
    toneBurst->setFocus();
    QTest::keyClick(toneBurst, Qt::Key_Tab);
    // Tab from the DiSEqC item lands on a radio item inside the rebuilt port group, not somewhere
    // else.
    QCOMPARE(QApplication::focusWidget()->parentWidget(), page->portChoice());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The next stop is Cancel, or Apply if Cancel is disabled; Stops picks the first enabled one.
    QCOMPARE(QApplication::focusWidget(), Stops({page->cancelButton(), page->applyButton()}).at(0));
  }

  void anArrowChoosesInARadioGroupAndTabLeavesIt() {
    SatellitePageView* page = window->satellitePage();
    const QList<QRadioButton*> lnbs = page->lnbChoice()->findChildren<QRadioButton*>();
    // The first LNB item starts checked.
    QVERIFY(lnbs.at(0)->isChecked());
    lnbs.at(0)->setFocus();
    // Down moves the check to the next item of the group, and focus follows it.
    QTest::keyClick(lnbs.at(0), Qt::Key_Down);
    QVERIFY(lnbs.at(1)->isChecked());
    // Tab leaves the group instead of stepping to the next radio item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(
        QApplication::focusWidget(),
        Stops({page->lowFrequencyBox(), page->highFrequencyBox(), page->diseqcChoice()}).at(0));
  }

  void enterOnTheGuideLinkOpensTheGuide() {
    window->satellitePage()->addButton()->setFocus();
    // From Add, one press reaches the label and a second reaches its link, and the label stays the
    // focus widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->satellitePage()->findChild<LinkLabel*>());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return on the link asks the platform to open exactly one document.
    QCOMPARE(platform->openedDocuments.size(), std::size_t{1});
  }

  void altAndALetterPressesTheButtonThatShowsIt() {
    SatellitePageView* page = window->satellitePage();
    // The ampersand marks D as the mnemonic, and the spoken name leaves it out.
    QCOMPARE(page->addButton()->text(), QString("A&dd satellite"));
    QCOMPARE(SpokenName(page->addButton()), QString("Add satellite"));
    // Add appends a row, so the row count shows that the button was pressed.
    const int rows = page->grid()->model()->rowCount();
    // The key goes to the window, not the button, so the mnemonic itself must find Add.
    QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
    // A mnemonic shows the button pressed for a moment before it clicks.
    QTRY_COMPARE(page->grid()->model()->rowCount(), rows + 1);
  }

  void altOOpensAFile() {
    QCOMPARE(SpokenName(window->openButton()), QString("Open"));
    platform->chosenFiles.push_back(kFile);
    // Counting requests beforehand means only a request made by Alt+O counts.
    const std::size_t asked = platform->openRequests.size();
    // The chooser is given kFile to answer with.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(platform->openRequests.size(), asked + 1);
  }

  void aCaptionKeepsItsTextWithItsLetterMarked() {
    // The first matching letter is marked whatever its case: 'l' marks the first l of "Delete",
    // and 'D' marks the lowercase d in "Add".
    QCOMPARE(WithMnemonic("Delete Selected", 'l'), QString("De&lete Selected"));
    QCOMPARE(WithMnemonic("Add satellite", 'D'), QString("A&dd satellite"));
    // A literal ampersand is doubled so it still shows as one, and 'c' marks the capital C.
    QCOMPARE(WithMnemonic("Fish & Chips", 'c'), QString("Fish && &Chips"));
    // A letter the caption lacks leaves the caption unchanged.
    QCOMPARE(WithMnemonic("Cancel", 'x'), QString("Cancel"));
  }

  void theTransponderPageHasALetterForEveryButton() {
    TransponderPageView* page = window->transponderPage();
    ShowPage(1, page);
    // Each button paired with the caption it must show, mnemonic marked.
    const std::pair<QPushButton*, QString> shown[] = {{page->cancelButton(), "&Cancel"},
                                                      {page->applyButton(), "&Apply Changes"},
                                                      {page->addButton(), "Add &Transponder"},
                                                      {page->deleteButton(), "&Delete Selected"}};
    for (const auto& [button, text] : shown) {
      QCOMPARE(button->text(), text);
      // The spoken name is the caption with every ampersand removed.
      QCOMPARE(SpokenName(button), QString(text).remove('&'));
    }
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
