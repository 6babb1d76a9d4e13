/*
 * Allocates the reusable open/save memory once and derives the save paths from a chosen file's
 * path.
 */
#include "channelfile/channel_file_session.h"

#include "channelfile/channel_file_format.h"

FileWorkspace::FileWorkspace()
    : scratch(std::make_unique<ChannelDatabase>()),
      body(std::make_unique_for_overwrite<std::uint8_t[]>(kLargestFileSize - TFileHeader::kSize)) {}

FilePaths FilePaths::From(const SystemPath& path) {
  FilePaths p;
  p.FilePath = path;
  p.FileFolder = path.Folder();
  const SystemPath name = path.Name();
  // The last dot is searched in the name alone, so a dot in a folder name never counts.
  const std::size_t dot = name.Bytes().find_last_of('.');
  p.FileExtension = dot == std::string::npos ? std::string() : name.Bytes().substr(dot);
  p.SavePath = p.FileFolder.Join(name.WithPrefix("NEW_"));
  return p;
}
