#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>

// The window's own texts in the user's language. The logic writes every text in English; a text
// the window shows as its own (a caption, header, menu item, status text, message) goes through
// UiText on its way to the screen, never the receiver's texts (names of channels, providers,
// satellites and groups), which stay the file's 8-bit bytes.
//
// A text is looked up whole; one made of several lines line by line; one with numbers or names in
// it by the pattern it follows ("%1 channels moved to row %2"), its parts kept as they are. A text
// no translation knows stays English, and without a translation loaded every text is exactly the
// English the logic wrote.
QString UiText(const std::string& english);

// Loads the translation of the window and of Qt's own dialogs for locale and puts them in use;
// false when the window has none for it (English stays).
bool UseUiTranslation(const QLocale& locale);

// Puts a translator of the window's texts in use, the application taking it over.
void UseUiTranslator(QTranslator* translator);

// The translation context of every window text.
inline constexpr const char* kUiTextContext = "ChannelEditor";
