#pragma once

// An in-memory file system whose faults a test switches on one by one. Files are kept under
// their paths' bytes.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "channelfile/file_system.h"

class FakeFileSystem : public FileSystem {
 public:
  std::map<std::string, std::vector<std::uint8_t>> files;

  // Faults.
  std::set<std::string> unopenable;    // e.g. read-only files
  std::set<std::string> heldByOthers;  // files another program holds
  bool failWrite = false;              // a write to a new file fails part way
  std::size_t spaceLeft = SIZE_MAX;    // a new file larger than this does not fit
  bool failReplace = false;
  bool corruptWrites = false;  // a new file reads back with one byte changed
  bool failSizeQuery = false;
  std::size_t shortReadAfter = SIZE_MAX;         // reads of held files end early at this offset
  std::optional<std::string> writeWholeFailure;  // the reason every WriteWhole fails with

  std::unique_ptr<HeldFile> OpenHeld(const SystemPath& path) override;
  // Reads what unopenable and the holds would refuse too; it holds nothing.
  std::unique_ptr<HeldFile> OpenForReading(const SystemPath& path) override;
  bool HeldElsewhere(const SystemPath& path) override {
    return held_.count(path.Bytes()) > 0 || heldByOthers.count(path.Bytes()) > 0;
  }
  bool Exists(const SystemPath& path) override { return files.count(path.Bytes()) > 0; }
  std::optional<SystemPath> WriteTemporary(const SystemPath& folder,
                                           std::span<const std::uint8_t> bytes) override;
  bool Matches(const SystemPath& path, std::span<const std::uint8_t> bytes) override;
  // Removes every temporary in folder: in the fake, no save runs beside the one under test.
  void RemoveAbandonedTemporaries(const SystemPath& folder) override;
  bool Replace(const SystemPath& from, const SystemPath& to) override;
  bool Remove(const SystemPath& path) override { return files.erase(path.Bytes()) > 0; }
  // Fails with writeWholeFailure when one is set, writing nothing.
  std::optional<std::string> WriteWhole(const SystemPath& path,
                                        std::span<const std::uint8_t> bytes) override;

  bool IsHeld(const std::string& path) const { return held_.count(path) > 0; }
  std::set<std::string> Paths() const;

 private:
  friend class FakeHeldFile;
  std::set<std::string> held_;
  int temporaries_ = 0;
  // The bytes of a file a replace dropped, kept for the next new file: a fuzzer writing megabytes
  // per input would otherwise measure the allocator.
  std::vector<std::uint8_t> spare_;
};
