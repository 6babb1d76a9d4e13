#pragma once

// The few file services the editor needs, behind one interface so tests can inject faults.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "channelfile/system_path.h"

// A channel file opened for reading and writing and locked against every other open.
class HeldFile {
 public:
  virtual ~HeldFile() = default;
  virtual std::optional<std::uint64_t> Size() = 0;
  // Reads exactly data.size() bytes from offset; false on error or when the file ends first.
  virtual bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> data) = 0;
  // True when path names this very file, however it is reached (another name, a link).
  virtual bool IsAt(const SystemPath& path) = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // nullptr when the file is missing, cannot be opened for writing, or is held already.
  virtual std::unique_ptr<HeldFile> OpenHeld(const SystemPath& path) = 0;
  // The file opened for reading only, without a lock: a file read once and let go, which may be
  // held by this very program. nullptr when it is missing or cannot be read.
  virtual std::unique_ptr<HeldFile> OpenForReading(const SystemPath& path) = 0;
  // After OpenHeld gave nothing: true when that was because some other open holds the file.
  virtual bool HeldElsewhere(const SystemPath& path) = 0;
  virtual bool Exists(const SystemPath& path) = 0;
  // Writes bytes to a new file in folder (which ends with its separator) and flushes it to disk.
  // Returns its path, or nothing when it could not be created or fully written (nothing is left).
  virtual std::optional<SystemPath> WriteTemporary(const SystemPath& folder,
                                                   std::span<const std::uint8_t> bytes) = 0;
  // True when the file at path holds exactly bytes, read back from the disk as far as the system
  // allows.
  virtual bool Matches(const SystemPath& path, std::span<const std::uint8_t> bytes) = 0;
  // Removes the temporary files in folder that a save killed half way left behind; a temporary
  // that a running save is still writing stays, and so does every file this program did not make.
  virtual void RemoveAbandonedTemporaries(const SystemPath& folder) = 0;
  // Puts from in the place of to, atomically replacing an existing file, whose permissions (and
  // owner, where the process may set it) the new one keeps.
  virtual bool Replace(const SystemPath& from, const SystemPath& to) = 0;
  virtual bool Remove(const SystemPath& path) = 0;
  // Writes bytes as the file at path, completely or not at all: through a temporary beside it,
  // flushed, then renamed over it. Nothing on success, the system's reason on failure.
  virtual std::optional<std::string> WriteWhole(const SystemPath& path,
                                                std::span<const std::uint8_t> bytes) = 0;
};
