#pragma once

#include <QChar>
#include <QString>

// A button's caption is a fixed text of the program; its Alt+letter key is only how it is drawn.
// Returns the caption as Qt's button text with the first `letter` (either case) underlined, and
// every '&' of the caption doubled so that it still shows as itself. A caption without the letter
// is returned with no key at all.
QString WithMnemonic(const QString& caption, QChar letter);
