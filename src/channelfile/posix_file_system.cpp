#include "channelfile/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "channelfile/save_temporary.h"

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

  bool IsAt(const SystemPath& path) override {
    struct stat held {
    }, named{};
    return ::fstat(fd_, &held) == 0 && ::stat(path.CString(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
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
  errno = 0;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Opens a fresh, unused name in folder, locked for as long as it is written; the mode lets the
// umask decide, as for any new file.
int CreateUniqueFile(const std::string& folder, std::string& path) {
  std::random_device seed;
  std::mt19937_64 random(static_cast<std::uint64_t>(seed()) << 32 | seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = folder + SaveTemporaryName(::getpid(), random());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// A file that another process has held since before this one started gets no lower number than
// the standard streams: a report written to standard output must never land in a channel file.
int AboveStandardStreams(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  ::close(fd);
  return moved;
}

// True when the temporary at path was left by a save that is gone and holds nothing but what a
// save writes. Our own saves run one at a time, so a temporary of ours is left from one that
// failed; one of another process is abandoned once that process is gone and its lock with it.
bool IsAbandonedTemporary(const std::string& path, pid_t writer) {
  if (writer != ::getpid() && !(::kill(writer, 0) != 0 && errno == ESRCH)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  PosixHeldFile file(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    return false;
  }
  std::vector<std::uint8_t> head(static_cast<std::size_t>(
      std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), SaveImageHeadSize())));
  return file.ReadAt(0, head) && CouldBeSaveImage(head, static_cast<std::uint64_t>(st.st_size));
}

}  // namespace

std::unique_ptr<HeldFile> PosixFileSystem::OpenHeld(const SystemPath& path) {
  if (path.Empty()) return nullptr;
  const int fd = AboveStandardStreams(::open(path.CString(), O_RDWR | O_CLOEXEC));
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixHeldFile>(fd);
}

std::unique_ptr<HeldFile> PosixFileSystem::OpenForReading(const SystemPath& path) {
  if (path.Empty()) return nullptr;
  const int fd = AboveStandardStreams(::open(path.CString(), O_RDONLY | O_CLOEXEC));
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixHeldFile>(fd);
}

bool PosixFileSystem::HeldElsewhere(const SystemPath& path) {
  if (path.Empty()) return false;
  const int fd = ::open(path.CString(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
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
    const std::optional<pid_t> writer = SaveTemporaryWriter(entry->d_name);
    if (!writer) continue;
    const SystemPath path = folder.Join(SystemPath(entry->d_name));
    if (IsAbandonedTemporary(path.Bytes(), *writer)) ::unlink(path.CString());
  }
  ::closedir(dir);
}

bool PosixFileSystem::Replace(const SystemPath& from, const SystemPath& to) {
  // The file replaced keeps its permissions: a list its owner kept private stays private. The
  // owner first, since a change of owner may clear the mode's set-id bits.
  struct stat replaced {};
  if (::stat(to.CString(), &replaced) == 0) {
    if (::chown(from.CString(), replaced.st_uid, replaced.st_gid) != 0) {
      // Only root may give a file away; the mode below is kept all the same.
    }
    ::chmod(from.CString(), replaced.st_mode & 07777);
  }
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

std::optional<std::string> PosixFileSystem::WriteWhole(const SystemPath& path,
                                                       std::span<const std::uint8_t> bytes) {
  std::string temporary;
  const SystemPath folder = path.Folder();
  const int fd = CreateUniqueFile(folder.Empty() ? std::string("./") : folder.Bytes(), temporary);
  if (fd < 0) return std::strerror(errno);
  int error = 0;
  // A write that takes nothing without an error of its own is a full disk.
  if (!WriteAll(fd, bytes)) error = errno != 0 ? errno : ENOSPC;
  if (error == 0 && durability_ == Durability::Sync && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.CString()) != 0) error = errno;
  if (error == 0) return std::nullopt;
  ::unlink(temporary.c_str());
  return std::strerror(error);
}
