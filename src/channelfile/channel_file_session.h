#pragma once

// What the editor keeps about the channel file between an open and a save.

#include <memory>
#include <string>

#include "channelfile/file_system.h"
#include "channelfile/system_path.h"

struct FilePaths {
  SystemPath FilePath;        // as chosen
  SystemPath FileFolder;      // up to and including the last separator
  std::string FileExtension;  // from the name's last dot, dot included; empty without one
  SystemPath SavePath;        // FileFolder + "NEW_" + the file's name

  static FilePaths From(const SystemPath& path);
};

struct ChannelFileSession {
  FilePaths paths;
  std::unique_ptr<HeldFile> FileHandle;  // held from a successful open until a save
};
