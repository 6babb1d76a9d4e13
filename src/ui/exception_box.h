#pragma once

// The standard exception box: an error that escapes a handler, or the start-up, is shown with an
// error icon under the application's title.

#include <string>

#include "channelfile/notifications.h"

inline constexpr const char* kApplicationTitle = "V.O.R.N Z5 Duo PC Channel Editor V1.3";

// The message as the box shows it: a full stop is added unless the message already ends in a
// character that sorts at or before ".".
std::string ExceptionBoxText(const std::string& message);

void ShowExceptionBox(MessageBoxPort& messages, const std::string& message);
