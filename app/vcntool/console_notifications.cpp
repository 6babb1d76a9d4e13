#include "console_notifications.h"

#include <iostream>

void ConsoleStatus::SetStatus(std::string_view text) {
  std::cout << text << '\n' << std::flush;
}

void ConsoleMessages::ShowMessage(const MessageText& message, const std::string&,
                                  MessageIcon icon) {
  if (boxes_ == Boxes::ErrorsOnly && icon != MessageIcon::Error) return;
  std::ostream& out = icon == MessageIcon::Error ? std::cerr : std::cout;
  // The terminal takes the file name's bytes as they are.
  const std::string text = message.file.Bytes() + message.words;
  // Some texts (Error[1]) end with their own line feed; the line is not ended twice.
  out << text;
  if (text.empty() || text.back() != '\n') out << '\n';
  out << std::flush;
}
