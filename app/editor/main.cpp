// The channel editor: one window over the receiver's channel file.

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <exception>

#include "channelfile/posix_file_system.h"
#include "channelfile/standard_streams.h"
#include "operations/qt/chooser_dialog.h"
#include "shell/qt/application_setup.h"
#include "shell/qt/main_window.h"
#include "ui/exception_box.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_text.h"

namespace {

int RunEditor(QApplication& app) {
  QtPlatform platform;
  PosixFileSystem files;
  MainWindow window(platform, files, ToSystemPath(QDir::currentPath()));
  platform.SetParent(&window);
  platform.SetBeforeModal([&window] { window.RenderAll(); });
  platform.SetDialogFactory([&platform](ModalDialog& dialog, QWidget* parent) {
    return MakeModalDialog(dialog, parent,
                           [&platform] { platform.OpenDocument(SystemPath(kUserGuideAddress)); });
  });

  const QRect screen = app.primaryScreen()->availableGeometry();
  window.move(screen.center() - window.rect().center());
  window.show();
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything is opened, the X connection included.
  if (!OpenClosedStandardStreams()) return 1;
  QApplication app(argc, argv);
  ConfigureApplication();
  // The window and its platform are gone by now, so the box has a platform of its own.
  QtPlatform platform;
  try {
    return RunEditor(app);
  } catch (const std::exception& e) {
    ShowExceptionBox(platform, e.what());
  } catch (...) {
    ShowExceptionBox(platform, "");
  }
  return 1;
}
