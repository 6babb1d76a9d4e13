/*
 * Converts between 8-bit receiver text and UTF-8, taking each byte as a code point from 0 to 255.
 */
#include "export/latin1_text.h"

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8.push_back(c);
    } else {
      // A byte from 0x80 to 0xFF takes two bytes: 0xE9 gives 0xC3 0xA9.
      utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return utf8;
}

std::string Utf8ToLatin1(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      bytes.push_back(static_cast<char>(c));
    } else if ((c == 0xC2 || c == 0xC3) && at + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[++at]);
      bytes.push_back(static_cast<char>(((c & 0x03) << 6) | (next & 0x3F)));
    } else if (c >= 0xC0) {
      // The lead byte of a character beyond one byte: one '?' for the whole of it.
      while (at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xC0) == 0x80) {
        ++at;
      }
      bytes.push_back('?');
    }
  }
  return bytes;
}
