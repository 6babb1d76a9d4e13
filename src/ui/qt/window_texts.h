#pragma once

#include <span>

// Every text of the window a translation may replace, as the logic writes it in English. A text
// made with numbers or names is listed as its pattern, with %1, %2 ... where they go. Qt's lupdate
// reads the list to make the translation files, so a text missing here is never translated.
std::span<const char* const> WindowTexts();

// The patterns among them.
std::span<const char* const> WindowTextPatterns();
