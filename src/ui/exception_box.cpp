/*
 * Formats the message of an escaped error and shows it through the message port with an error icon
 * under the application's title.
 */
#include "ui/exception_box.h"

std::string ExceptionBoxText(const std::string& message) {
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

void ShowExceptionBox(MessageBoxPort& messages, const std::string& message) {
  messages.ShowMessage(ExceptionBoxText(message), kApplicationTitle, MessageIcon::Error);
}
