#pragma once

// A status bar and message boxes that show nothing, for benchmarks that time the open and the save
// alone.

#include <string>
#include <string_view>

#include "channelfile/notifications.h"

class Quiet : public StatusSink, public MessageBoxPort {
 public:
  void SetStatus(std::string_view) override {}
  void ShowMessage(const MessageText&, const std::string&, MessageIcon) override {}
};
