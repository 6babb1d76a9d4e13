#pragma once

// One channel file opened and saved by the very functions behind the editor's Open and Save
// buttons, with the terminal standing in for the status bar and the message boxes.

#include <memory>
#include <string>

#include "channelfile/channel_file_session.h"
#include "channelfile/open_channel_file.h"
#include "channelfile/posix_file_system.h"
#include "console_notifications.h"
#include "database/channel_database.h"

class ToolSession {
 public:
  explicit ToolSession(StatusSink& status,
                       ConsoleMessages::Boxes boxes = ConsoleMessages::Boxes::All)
      : messages_(boxes), services_{files_, status, messages_} {}

  // Returns kExitOk, or the exit code of the refusal after its message has been shown.
  int Open(const std::string& path);
  // The same checks and refusals, but the database stays as the file stores it, without the
  // open's upkeep; for reports on the file only, never for a save.
  int OpenAsStored(const std::string& path);
  // Writes NEW_<name> beside the opened file; the status returns to "Idle" afterwards, as the
  // editor's does once the save has reported.
  int Save();

  // Lets go of the opened file, keeping what was read: a second session may then open the very
  // same file, or replace it.
  void Release() { session_.FileHandle.reset(); }

  const ChannelDatabase& Database() const { return *db_; }
  ChannelDatabase& Database() { return *db_; }

 private:
  PosixFileSystem files_;
  ConsoleMessages messages_;
  ChannelFileServices services_;
  // Far too big for the stack.
  std::unique_ptr<ChannelDatabase> db_ = std::make_unique<ChannelDatabase>();
  ChannelFileSession session_;
};
