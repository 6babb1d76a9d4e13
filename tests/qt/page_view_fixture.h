#pragma once

// The real window for the page view tests, with the desktop and the disk played by fakes.

#include <QAccessible>
#include <QTabBar>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "channels/qt/channel_page_view.h"
#include "operations/qt/modal_dialogs.h"
#include "shell/qt/main_window.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"

// The name a screen reader speaks for widget.
inline QString SpokenName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

class PageViewFixture {
 protected:
  std::unique_ptr<FakePlatform> platform = std::make_unique<FakePlatform>();
  std::unique_ptr<FakeFileSystem> files = std::make_unique<FakeFileSystem>();
  std::unique_ptr<MainWindow> window;

  ChannelDatabase& db() { return *window->form().database; }

  // A fresh desktop and disk; put files on the disk, then StartWindow.
  void Reset() {
    window.reset();
    platform = std::make_unique<FakePlatform>();
    files = std::make_unique<FakeFileSystem>();
  }
  void StartWindow() {
    window = std::make_unique<MainWindow>(*platform, *files, SystemPath("/home/user"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  // Open through the button, and no message may come of it.
  void Open(const std::string& path) {
    platform->chosenFiles.push_back(path);
    QTest::mouseClick(window->openButton(), Qt::LeftButton);
    QVERIFY(platform->messages.empty());
  }
  // Clicks the tab of the page with this index, which must show page.
  void ShowPage(int index, QWidget* page) {
    QTabBar* tabs = window->pages()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(window->pages()->currentWidget(), page);
  }
  // With path open: every page, then every dialog the window opens (the chooser, Find Duplicates,
  // Check Channel List, and Apply Reference List and Compare With File with the open file as the
  // other), each handed to look by its name as it first shows. The number of dialogs shown.
  int VisitEveryView(const std::string& path,
                     const std::function<void(QWidget* view, const QString& name)>& look) {
    for (int page = 0; page < window->pages()->count(); ++page) {
      ShowPage(page, window->pages()->widget(page));
      QTest::qWait(20);
      look(window->pages()->widget(page), window->pages()->tabText(page));
    }
    int dialogs = 0;
    platform->modalAnswer = [&](ModalDialog& logic) {
      ++dialogs;
      const std::unique_ptr<QDialog> dialog = MakeModalDialog(logic, window.get(), [] {});
      dialog->show();
      QTest::qWait(20);
      look(dialog.get(), dialog->windowTitle());
      return kModalCancel;
    };
    ShowPage(2, window->channelPage());
    QTest::keyClick(window->channelPage()->grid(), Qt::Key_Insert);
    const MainMenu& menu = window->form().Menu;
    for (const MenuItem* item :
         {&menu.FindDuplicates, &menu.CheckList, &menu.ApplyReference, &menu.CompareWithFile}) {
      platform->chosenFiles.push_back(path);
      window->action(*item)->trigger();
    }
    return dialogs;
  }
};
