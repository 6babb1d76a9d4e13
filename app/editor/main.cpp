// The channel editor: one window over the receiver's channel file.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <exception>
#include <optional>

#include "channelfile/posix_file_system.h"
#include "channelfile/standard_streams.h"
#include "operations/qt/modal_dialogs.h"
#include "shell/qt/application_setup.h"
#include "shell/qt/main_window.h"
#include "ui/exception_box.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_text.h"

namespace {

// What the command line asks for: a file to open at start, or nothing. --help and --version are
// answered here, before the window system is reached, so that they work in any terminal.
std::optional<QString> ParseCommandLine(int argc, char** argv, int& exitCode) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCoreApplication::setApplicationName("channel-editor");
  QCoreApplication::setApplicationVersion(CHANNEL_EDITOR_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Edits the channel list (.vcn) of a V.O.R.N Z5 Duo satellite receiver: satellites,\n"
      "transponders, channels and five favourite groups. The opened file is never\n"
      "overwritten; Save writes NEW_<name> beside it.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument("FILE", "a channel file (.vcn) to open at start", "[FILE]");
  // Without an application object yet, Qt does not know the program's name for the usage line.
  const QString usage = parser.helpText().replace("<executable_name>", "channel-editor");
  exitCode = -1;
  if (!parser.parse(arguments) || parser.positionalArguments().size() > 1) {
    const QString error =
        parser.errorText().isEmpty() ? QString("give at most one FILE") : parser.errorText();
    std::fprintf(stderr, "channel-editor: %s\n%s", qPrintable(error), qPrintable(usage));
    exitCode = 2;
  } else if (parser.isSet(help)) {
    std::fputs(qPrintable(usage), stdout);
    exitCode = 0;
  } else if (parser.isSet(version)) {
    std::printf("channel-editor %s\n", CHANNEL_EDITOR_VERSION);
    exitCode = 0;
  }
  if (exitCode >= 0 || parser.positionalArguments().isEmpty()) return std::nullopt;
  return parser.positionalArguments().constFirst();
}

int RunEditor(QApplication& app, const std::optional<QString>& file) {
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
  // A file named at start opens as Open would, once the window is there for its messages.
  if (file) window.OpenAtStart(ToSystemPath(*file));
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything is opened, the X connection included.
  if (!OpenClosedStandardStreams()) return 1;
  int exitCode = 0;
  const std::optional<QString> file = ParseCommandLine(argc, argv, exitCode);
  if (exitCode >= 0) return exitCode;
  QApplication app(argc, argv);
  ConfigureApplication();
  // The window and its platform are gone by now, so the box has a platform of its own.
  QtPlatform platform;
  try {
    return RunEditor(app, file);
  } catch (const std::exception& e) {
    ShowExceptionBox(platform, e.what());
  } catch (...) {
    ShowExceptionBox(platform, "");
  }
  return 1;
}
