/*
 * Finds a shipped document's path, preferring the installed documentation folder over the
 * program's own folder.
 */
#include "ui/qt/shipped_document.h"

#include <QDir>
#include <QFileInfo>

#include "ui/qt/install_layout.h"

QString ShippedDocumentPath(const QString& programFolder, const QString& name) {
  const QDir program(programFolder);
  const QString installed =
      QDir::cleanPath(program.filePath(QString::fromUtf8(kDocFolderFromProgram) + '/' + name));
  // If the installed copy is missing, the path beside the program is returned even when it does
  // not exist either.
  return QFileInfo::exists(installed) ? installed : program.filePath(name);
}
