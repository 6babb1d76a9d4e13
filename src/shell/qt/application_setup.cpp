#include "shell/qt/application_setup.h"

#include <QApplication>

#include "ui/exception_box.h"
#include "ui/qt/install_layout.h"
#include "ui/qt/ui_text.h"

void ConfigureApplication() {
  QApplication::setApplicationName(kApplicationTitle);
  // No display name: the desktop would append it to every window title, and the message boxes
  // must carry their own short titles ("File Error", "Success") exactly.
  // The desktop entry's name, so that the desktop shows the windows under the entry's icon.
  QApplication::setDesktopFileName(kDesktopFileName);
  // The desktop's language, where the window has a translation for it; English otherwise.
  UseUiTranslation(QLocale());
}
