#pragma once

// A fake disk, a status bar and message boxes that record what they are given, wired into the
// services an open and a save need.

#include "channelfile/open_channel_file.h"
#include "support/fake_file_system.h"
#include "support/recording_notifications.h"

struct FakeFileServices {
  FakeFileSystem files;
  RecordingStatus status;
  RecordingMessages messages;
  const ChannelFileServices services{files, status, messages};

  void ForgetNotifications() {
    status.texts.clear();
    messages.shown.clear();
  }
};
