/*
 * Implements the FileSystem interface over POSIX calls; a setting chosen at construction decides
 * whether writes are flushed to the disk before they are reported done.
 */
#pragma once

#include "channelfile/file_system.h"

class PosixFileSystem : public FileSystem {
 public:
  // NoSync leaves flushing to the kernel; only benchmarks that measure the editor's own work use
  // it.
  enum class Durability { Sync, NoSync };
  explicit PosixFileSystem(Durability durability = Durability::Sync) : durability_(durability) {}

  std::unique_ptr<HeldFile> OpenHeld(const SystemPath& path) override;
  bool HeldElsewhere(const SystemPath& path) override;
  std::unique_ptr<HeldFile> OpenForReading(const SystemPath& path) override;
  bool Exists(const SystemPath& path) override;
  std::optional<SystemPath> WriteTemporary(const SystemPath& folder,
                                           std::span<const std::uint8_t> bytes) override;
  bool Matches(const SystemPath& path, std::span<const std::uint8_t> bytes) override;
  void RemoveAbandonedTemporaries(const SystemPath& folder) override;
  bool Replace(const SystemPath& from, const SystemPath& to) override;
  bool Remove(const SystemPath& path) override;
  std::optional<std::string> WriteWhole(const SystemPath& path,
                                        std::span<const std::uint8_t> bytes) override;

 private:
  // With Sync, WriteTemporary and WriteWhole call fsync on the new file, and Replace also flushes
  // the folder after its rename; NoSync skips every one of these flushes.
  Durability durability_;
};
