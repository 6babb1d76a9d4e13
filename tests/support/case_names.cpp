/*
 * Turns any text into a name of letters and digits only. It keeps alphanumerics, spells five
 * punctuation marks as words, writes any other byte as Char plus its unsigned value ("a/" gives
 * "aChar47"), and returns Empty for empty text.
 */
#include "support/case_names.h"

#include <cctype>

std::string Spelled(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
      continue;
    }
    switch (c) {
      case ' ':
        name += "Blank";
        break;
      case ',':
        name += "Comma";
        break;
      case '.':
        name += "Point";
        break;
      case '-':
        name += "Minus";
        break;
      case '+':
        name += "Plus";
        break;
      default:
        name += "Char" + std::to_string(static_cast<unsigned char>(c));
    }
  }
  return name;
}
