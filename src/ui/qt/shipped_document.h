#pragma once

#include <QString>

// Where a document shipped with the program lies: in the installed documentation folder, found
// from the program's own folder so that an installed tree works wherever it was put; failing
// that, beside the program, as in the build folder.
QString ShippedDocumentPath(const QString& programFolder, const QString& name);
