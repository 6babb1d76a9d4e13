#include "channelfile/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace {

class PosixHeldFile : public HeldFile {
 public:
  explicit PosixHeldFile(int fd) : fd_(fd) {}
  ~PosixHeldFile() override { ::close(fd_); }
  PosixHeldFile(const PosixHeldFile&) = delete;
  PosixHeldFile& operator=(const PosixHeldFile&) = delete;

  std::optional<std::uint64_t> Size() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
  }

  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> data) override {
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t n =
          ::pread(fd_, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A temporary is named after the process writing it, so that a later save can tell one whose
// writer is gone: ".vcn-save-<pid>-<random>.tmp".
constexpr std::string_view kTemporaryPrefix = ".vcn-save-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// The process that wrote the temporary called name, or nothing when name is no temporary of ours.
std::optional<pid_t> TemporaryWriter(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
  name.remove_prefix(kTemporaryPrefix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || end == name.data() || *end != '-') return std::nullopt;
  return pid;
}

// Opens a fresh, unused name in folder; the mode lets the umask decide, as for any new file.
int CreateUniqueFile(const std::string& folder, std::string& path) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%d-%08x", static_cast<int>(::getpid()),
                  static_cast<unsigned>(random()));
    path = folder + std::string(kTemporaryPrefix) + suffix + std::string(kTemporarySuffix);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::unique_ptr<HeldFile> PosixFileSystem::OpenHeld(const SystemPath& path) {
  if (path.Empty()) return nullptr;
  const int fd = ::open(path.CString(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixHeldFile>(fd);
}

bool PosixFileSystem::Exists(const SystemPath& path) {
  struct stat st {};
  return !path.Empty() && ::lstat(path.CString(), &st) == 0;
}

std::optional<SystemPath> PosixFileSystem::WriteTemporary(const SystemPath& folder,
                                                          std::span<const std::uint8_t> bytes) {
  std::string path;
  const int fd = CreateUniqueFile(folder.Bytes(), path);
  if (fd < 0) return std::nullopt;
  bool ok = WriteAll(fd, bytes);
  if (ok && durability_ == Durability::Sync) {
    ok = ::fsync(fd) == 0;
    // Once the bytes are on the disk, the cached copy goes, so that reading back reads the disk.
    if (ok) ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  }
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(path.c_str());
    return std::nullopt;
  }
  return SystemPath(path);
}

bool PosixFileSystem::Matches(const SystemPath& path, std::span<const std::uint8_t> bytes) {
  const int fd = ::open(path.CString(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  PosixHeldFile file(fd);
  const std::optional<std::uint64_t> size = file.Size();
  if (!size || *size != bytes.size()) return false;
  std::vector<std::uint8_t> chunk(std::min<std::size_t>(bytes.size(), 1 << 16));
  for (std::size_t at = 0; at < bytes.size(); at += chunk.size()) {
    const std::span<std::uint8_t> part(chunk.data(), std::min(chunk.size(), bytes.size() - at));
    if (!file.ReadAt(at, part) || !std::equal(part.begin(), part.end(), bytes.begin() + at)) {
      return false;
    }
  }
  return true;
}

void PosixFileSystem::RemoveAbandonedTemporaries(const SystemPath& folder) {
  DIR* dir = ::opendir(folder.Empty() ? "." : folder.CString());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<pid_t> writer = TemporaryWriter(entry->d_name);
    if (!writer) continue;
    // Our own saves run one at a time, so a temporary of ours is left from one that failed; one
    // of another process is abandoned once that process is gone.
    const bool abandoned = *writer == ::getpid() || (::kill(*writer, 0) != 0 && errno == ESRCH);
    if (abandoned) ::unlink(folder.Join(SystemPath(entry->d_name)).CString());
  }
  ::closedir(dir);
}

bool PosixFileSystem::Replace(const SystemPath& from, const SystemPath& to) {
  if (::rename(from.CString(), to.CString()) != 0) return false;
  if (durability_ == Durability::Sync) {
    // The rename itself lives in the folder; flush it too, so a crash cannot undo the save.
    const SystemPath folder = to.Folder().Empty() ? SystemPath(".") : to.Folder();
    const int fd = ::open(folder.CString(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
  return true;
}

bool PosixFileSystem::Remove(const SystemPath& path) {
  return ::unlink(path.CString()) == 0;
}
