#pragma once

// What the editor keeps about the channel file between an open and a save.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "channelfile/file_system.h"
#include "channelfile/system_path.h"
#include "database/channel_database.h"

struct FilePaths {
  SystemPath FilePath;        // as chosen
  SystemPath FileFolder;      // up to and including the last separator
  std::string FileExtension;  // from the name's last dot, dot included; empty without one
  SystemPath SavePath;        // FileFolder + "NEW_" + the file's name

  static FilePaths From(const SystemPath& path);
};

// The memory opens and saves work in, kept from one to the next. A file body and a database are
// each most of a megabyte, and fresh memory of that size (mapped, faulted in, zeroed) costs more
// than every check of an open together.
struct FileWorkspace {
  FileWorkspace();

  std::unique_ptr<ChannelDatabase> scratch;  // a file is loaded here, then copied on success
  std::unique_ptr<std::uint8_t[]> body;      // room for the largest file after its header
  std::vector<std::uint8_t> image;           // the file a save writes
};

struct ChannelFileSession {
  FilePaths paths;
  std::unique_ptr<HeldFile> FileHandle;  // held from a successful open until a save
  FileWorkspace workspace;
};
