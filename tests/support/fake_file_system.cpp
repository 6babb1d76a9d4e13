/*
 * Keeps an in-memory file system. files maps each path to its bytes, held_ holds the paths open
 * through OpenHeld, and public flags make size queries, reads, writes and replaces fail. A write
 * goes to a numbered temporary in the folder, and Replace then moves it over the target. The
 * displaced target bytes become spare_, which the next temporary reuses as its buffer.
 */
#include "support/fake_file_system.h"

#include <algorithm>

namespace {

constexpr const char* kTemporaryPrefix = ".tmp";

}  // namespace

class FakeHeldFile : public HeldFile {
 public:
  FakeHeldFile(FakeFileSystem& fs, std::string path, bool holds = true)
      : fs_(fs), path_(std::move(path)), holds_(holds) {
    // A holding handle marks its path in held_ until it is destroyed. OpenForReading passes false,
    // so read handles never block OpenHeld.
    if (holds_) fs_.held_.insert(path_);
  }
  ~FakeHeldFile() override {
    if (holds_) fs_.held_.erase(path_);
  }

  std::optional<std::uint64_t> Size() override {
    if (fs_.failSizeQuery) return std::nullopt;
    return fs_.files.at(path_).size();
  }
  bool IsAt(const SystemPath& path) override { return path.Bytes() == path_; }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> data) override {
    const auto& bytes = fs_.files.at(path_);
    // A read fails whole if it reaches past the file size or shortReadAfter. With size 100 and
    // shortReadAfter 50, 40 bytes at 20 end at 60 and fail.
    const std::uint64_t end = std::min<std::uint64_t>(bytes.size(), fs_.shortReadAfter);
    if (offset + data.size() > end) return false;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), data.size(), data.begin());
    return true;
  }

 private:
  FakeFileSystem& fs_;
  std::string path_;
  bool holds_;
};

std::unique_ptr<HeldFile> FakeFileSystem::OpenHeld(const SystemPath& systemPath) {
  const std::string& path = systemPath.Bytes();
  // Returns null for a missing path, an unopenable path or one already held.
  if (!files.count(path) || unopenable.count(path) || HeldElsewhere(systemPath)) return nullptr;
  return std::make_unique<FakeHeldFile>(*this, path);
}

std::unique_ptr<HeldFile> FakeFileSystem::OpenForReading(const SystemPath& path) {
  if (!files.count(path.Bytes())) return nullptr;
  return std::make_unique<FakeHeldFile>(*this, path.Bytes(), false);
}

std::optional<SystemPath> FakeFileSystem::WriteTemporary(const SystemPath& folder,
                                                         std::span<const std::uint8_t> bytes) {
  if (failWrite || bytes.size() > spaceLeft) return std::nullopt;
  // The counter makes each name unique: the first temporary in "/d" is "/d.tmp1".
  const std::string path = folder.Bytes() + kTemporaryPrefix + std::to_string(++temporaries_);
  std::vector<std::uint8_t>& written = files[path];
  written.swap(spare_);
  written.assign(bytes.begin(), bytes.end());
  // Flips the low bit of the middle byte, so Matches against the intended bytes then fails.
  if (corruptWrites && !written.empty()) written[written.size() / 2] ^= 0x01;
  return SystemPath(path);
}

bool FakeFileSystem::Matches(const SystemPath& path, std::span<const std::uint8_t> bytes) {
  const auto file = files.find(path.Bytes());
  return file != files.end() &&
         std::equal(file->second.begin(), file->second.end(), bytes.begin(), bytes.end());
}

void FakeFileSystem::RemoveAbandonedTemporaries(const SystemPath& folder) {
  const std::string prefix = folder.Bytes() + kTemporaryPrefix;
  std::erase_if(files, [&](const auto& file) {
    // Only names directly after the prefix, with no further slash, are removed.
    return file.first.starts_with(prefix) &&
           file.first.find('/', prefix.size()) == std::string::npos;
  });
}

bool FakeFileSystem::Replace(const SystemPath& from, const SystemPath& to) {
  if (failReplace || !files.count(from.Bytes())) return false;
  std::vector<std::uint8_t>& target = files[to.Bytes()];
  // The swap puts the new bytes at the target, and the old target bytes move to spare_ before the
  // source entry is erased.
  target.swap(files[from.Bytes()]);
  spare_ = std::move(files[from.Bytes()]);
  files.erase(from.Bytes());
  return true;
}

std::set<std::string> FakeFileSystem::Paths() const {
  std::set<std::string> paths;
  for (const auto& [path, bytes] : files) paths.insert(path);
  return paths;
}

std::optional<std::string> FakeFileSystem::WriteWhole(const SystemPath& path,
                                                      std::span<const std::uint8_t> bytes) {
  if (writeWholeFailure) return writeWholeFailure;
  files[path.Bytes()].assign(bytes.begin(), bytes.end());
  return std::nullopt;
}
