/*
 * Reads integers the user typed. StrToInt throws ConversionError for text that is not a whole
 * number, and StrToIntInRange adds the RangeError check on top of it.
 */
#include "ui/integer_text.h"

#include <charconv>

std::string Trimmed(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

int StrToInt(const std::string& text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars accepts a leading '-' but not '+', so one '+' is stripped first. "+-5" would then
  // read as -5, so it is refused here. A lone "+" becomes empty, "12a" fails the end check, and no
  // blanks are skipped.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      (text.size() > 1 && text[0] == '+' && text[1] == '-')) {
    throw ConversionError("'" + text + "' is not a valid integer value");
  }
  return value;
}

int StrToIntInRange(const std::string& text, int low, int high, const std::string& field) {
  const int value = StrToInt(text);
  if (value < low || value > high) {
    throw RangeError(field + " " + std::to_string(value) +
                     " is out of range: enter a number from " + std::to_string(low) + " to " +
                     std::to_string(high));
  }
  return value;
}
