#pragma once

// Where the open and the save report: the status bar's one line of text, and modal message boxes.

#include <string>
#include <string_view>

#include "channelfile/system_path.h"

class StatusSink {
 public:
  virtual ~StatusSink() = default;
  virtual void SetStatus(std::string_view text) = 0;
};

enum class MessageIcon { None, Information, Error };

// The text of a message box: the program's own words, after the name of the file the message
// speaks of, if any. The name is shown as the file system names the file.
struct MessageText {
  MessageText(const char* words) : words(words) {}
  MessageText(std::string words) : words(std::move(words)) {}
  MessageText(SystemPath file, std::string words)
      : file(std::move(file)), words(std::move(words)) {}

  SystemPath file;
  std::string words;
};

class MessageBoxPort {
 public:
  virtual ~MessageBoxPort() = default;
  // A modal box with one OK button; returns once it is closed.
  virtual void ShowMessage(const MessageText& text, const std::string& title, MessageIcon icon) = 0;
};
