// Takes the pictures of the user guide and the README: the window on each page with FILE open, as
// docs/screenshots/<page>.png. Run it under a display with the fonts users have (xvfb-run does).
// Usage: take_screenshots FILE OUTPUT_FOLDER [WIDTHxHEIGHT [REFERENCE]]
// (a size: the window made that large; a reference: the review of applying it, as reference.png)
// The window speaks the language of the environment (LANG=de_DE.UTF-8), as the editor does.

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <string>

#include "channelfile/posix_file_system.h"
#include "channels/qt/channel_page_view.h"
#include "operations/qt/favourites_page_view.h"
#include "operations/qt/reference_review_dialog.h"
#include "shell/qt/main_window.h"
#include "support/fake_platform.h"
#include "transponders/qt/transponder_page_view.h"
#include "ui/qt/ui_text.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  UseUiTranslation(QLocale());
  if (argc < 3) {
    std::fprintf(stderr, "usage: take_screenshots FILE OUTPUT_FOLDER\n");
    return 2;
  }
  FakePlatform platform;
  PosixFileSystem files;
  MainWindow window(platform, files, SystemPath(QDir::currentPath().toStdString()));
  if (argc > 3 && QString(argv[3]).contains('x')) {
    const QStringList size = QString(argv[3]).split('x');
    if (size.size() == 2) window.resize(size[0].toInt(), size[1].toInt());
  }
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  platform.chosenFiles.push_back(argv[1]);
  QTest::mouseClick(window.openButton(), Qt::LeftButton);
  if (!platform.messages.empty()) {
    std::fprintf(stderr, "%s\n", platform.messages.front().text.c_str());
    return 1;
  }
  // The pages as the guide describes them: a satellite chosen, the radio channels from A to Z,
  // the third favourite group.
  const QDir output(argv[2]);
  const char* names[] = {"satellites", "transponders", "channels", "favourites"};
  for (int page = 0; page < 4; ++page) {
    window.pages()->setCurrentIndex(page);
    if (page == 1) window.transponderPage()->satelliteChoice()->setCurrentIndex(0);
    if (page == 2) {
      window.channelPage()->kindChoice()->findChildren<QRadioButton*>().at(1)->click();
      window.channelPage()->sortChoice()->findChildren<QRadioButton*>().at(1)->click();
    }
    if (page == 3)
      window.favouritesPage()->groupChoice()->findChildren<QRadioButton*>().at(2)->click();
    QTest::qWait(50);
    if (!window.grab().save(output.filePath(QString(names[page]) + ".png"))) return 1;
  }
  // The Edit menu on the channel page listing in list order, with a block of rows selected.
  window.pages()->setCurrentIndex(2);
  window.channelPage()->sortChoice()->findChildren<QRadioButton*>().at(0)->click();
  StringGridView* grid = window.channelPage()->grid();
  grid->setFocus();
  grid->selectionModel()->select(
      QItemSelection(grid->model()->index(2, 0), grid->model()->index(4, 1)),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QMenu* edit = window.menuBar()->actions().at(1)->menu();
  edit->popup(window.mapToGlobal(QPoint(40, 0)));
  QTest::qWait(100);
  if (!edit->grab().save(output.filePath("edit-menu.png"))) return 1;
  edit->hide();
  if (argc > 4) {
    bool saved = false;
    platform.modalAnswer = [&](ModalDialog& logic) {
      ReferenceReviewDialog dialog(dynamic_cast<ReferenceReview&>(logic), &window);
      QTimer::singleShot(200, &dialog, [&] {
        saved = dialog.grab().save(output.filePath("reference.png"));
        dialog.reject();
      });
      dialog.exec();
      return kModalCancel;
    };
    platform.chosenFiles.push_back(argv[4]);
    window.action(window.form().Menu.ApplyReference)->trigger();
    if (!saved) return 1;
  }
  return 0;
}
