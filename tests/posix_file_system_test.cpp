/*
 * Exercises the POSIX file system against a real folder: holding a file under a lock and reading
 * from it, writing temporaries beside a target and renaming them over it, comparing written bytes,
 * clearing temporaries an ended save left behind, and whole-file writes. Each test gets its own
 * folder from SetUp, TearDown removes it, and Left lists the names a test leaves there. Some tests
 * fork: a child that exits at once yields a process id no longer running, and a child with its
 * standard streams closed checks which descriptor numbers a held file may take.
 */
#include "channelfile/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "channelfile/channel_file_format.h"
#include "channelfile/save_temporary.h"
#include "channelfile/standard_streams.h"

namespace {

namespace fs = std::filesystem;

class PosixFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps two test processes running at once from sharing
    // files.
    folder = fs::temp_directory_path() / ("vcn-fs-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  SystemPath Path(const std::string& name) const { return SystemPath((folder / name).string()); }
  // The trailing slash is the folder form that WriteTemporary and RemoveAbandonedTemporaries are
  // given.
  SystemPath Folder() const { return SystemPath(folder.string() + "/"); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name).Bytes(), std::ios::binary) << text;
  }

  std::set<std::string> Left() const {
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename());
    return left;
  }

  fs::path folder;
  PosixFileSystem files{PosixFileSystem::Durability::NoSync};
};

TEST_F(PosixFileSystemTest, HeldFileIsLockedUntilReleased) {
  Write("list.vcn", "0123456789");
  auto held = files.OpenHeld(Path("list.vcn"));
  ASSERT_NE(held, nullptr);
  // While the first handle lives, a second hold of the same file is refused.
  EXPECT_EQ(files.OpenHeld(Path("list.vcn")), nullptr);
  EXPECT_EQ(held->Size(), 10u);
  std::array<std::uint8_t, 4> bytes{};
  EXPECT_TRUE(held->ReadAt(6, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "6789");
  // Four bytes from offset 7 would need bytes 7 to 10 of a 10-byte file, one past its end.
  EXPECT_FALSE(held->ReadAt(7, bytes));  // past the end
  // Dropping the handle releases the lock, so the file can be held again.
  held.reset();
  EXPECT_NE(files.OpenHeld(Path("list.vcn")), nullptr);
}

TEST_F(PosixFileSystemTest, RefusesWhatCannotBeOpenedForWriting) {
  EXPECT_EQ(files.OpenHeld(Path("missing.vcn")), nullptr);
  EXPECT_EQ(files.OpenHeld(Folder()), nullptr);
  EXPECT_EQ(files.OpenHeld(SystemPath()), nullptr);
  // For root the read-only file would open for writing, so the last check could not hold.
  if (::geteuid() == 0) GTEST_SKIP() << "root opens read-only files for writing";
  Write("ro.vcn", "x");
  fs::permissions(Path("ro.vcn").Bytes(), fs::perms::owner_read);
  EXPECT_EQ(files.OpenHeld(Path("ro.vcn")), nullptr);
}

TEST_F(PosixFileSystemTest, TemporaryThenReplaceSwapsTheFileWhole) {
  Write("NEW_list.vcn", "old");
  const std::vector<std::uint8_t> bytes = {'n', 'e', 'w', '!'};
  const auto temporary = files.WriteTemporary(Folder(), bytes);
  ASSERT_TRUE(temporary.has_value());
  // The temporary sits in the target's folder, and the replace leaves one entry: the temporary is
  // gone, not copied.
  EXPECT_EQ(fs::path(temporary->Bytes()).parent_path(), folder);
  EXPECT_TRUE(files.Replace(*temporary, Path("NEW_list.vcn")));
  std::ifstream in(Path("NEW_list.vcn").Bytes(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new!");
  EXPECT_FALSE(files.Exists(*temporary));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(PosixFileSystemTest, AWrittenFileMatchesItsBytesAndNoOthers) {
  const std::vector<std::uint8_t> bytes(200000, 0x5A);
  const auto temporary = files.WriteTemporary(Folder(), bytes);
  ASSERT_TRUE(temporary.has_value());
  EXPECT_TRUE(files.Matches(*temporary, bytes));
  std::vector<std::uint8_t> other = bytes;
  // A single changed byte at 123456, a copy one byte shorter, or a missing file all fail to match.
  other[123456] = 0;
  EXPECT_FALSE(files.Matches(*temporary, other));
  other.pop_back();
  EXPECT_FALSE(files.Matches(*temporary, other));
  EXPECT_FALSE(files.Matches(Path("missing"), bytes));
}

TEST_F(PosixFileSystemTest, OnlyTemporariesWhoseWriterIsGoneAreRemoved) {
  const pid_t gone = ::fork();
  // The child exits at once and is reaped, so its id names a process that is no longer running.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string mine = SaveTemporaryName(::getpid(), 1);
  const std::string dead = SaveTemporaryName(gone, 2);
  // The parent is still running, so a temporary named with its id stays.
  const std::string running = SaveTemporaryName(::getppid(), 3);
  for (const std::string& name :
       {mine, dead, running, std::string("list.vcn"), std::string(".vcn-save-x.tmp")}) {
    Write(name, "VORAX");  // a save killed as it began to write
  }
  files.RemoveAbandonedTemporaries(Folder());
  // Both the dead process's temporary and this process's own unlocked one are removed; the
  // parent's stays, and so do names that do not have the temporary form.
  EXPECT_EQ(Left(), (std::set<std::string>{running, "list.vcn", ".vcn-save-x.tmp"}));
}

// Only what a save of ours writes goes: a user's file named like a temporary, one with our kind
// of name but other bytes, and one still locked by the save writing it all stay.
TEST_F(PosixFileSystemTest, FilesThisProgramDidNotLeaveStay) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // Uses a dead process's id but "-mine" where the generated names carry a number.
  const std::string usersOwn = ".vcn-save-" + std::to_string(gone) + "-mine.tmp";
  const std::string otherBytes = SaveTemporaryName(gone, 4);
  const std::string tooLarge = SaveTemporaryName(gone, 5);
  const std::string locked = SaveTemporaryName(::getpid(), 6);
  const std::string empty = SaveTemporaryName(gone, 7);
  Write(usersOwn, "VORAX_V_VN_ALL");
  Write(otherBytes, "my notes");
  // Content larger than kLargestFileSize keeps the file.
  Write(tooLarge, "VORAX_V_VN_ALL" + std::string(kLargestFileSize, '\0'));
  Write(locked, "VORAX_V_VN_ALL");
  Write(empty, "");
  // An exclusive lock taken on a separate descriptor stands for a save still writing; it must be
  // held while the pass runs and is dropped only afterwards.
  const int writing = ::open(Path(locked).CString(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(writing, LOCK_EX | LOCK_NB), 0);
  files.RemoveAbandonedTemporaries(Folder());
  ::close(writing);
  // Only the empty file is removed.
  EXPECT_EQ(Left(), (std::set<std::string>{usersOwn, otherBytes, tooLarge, locked}));
}

TEST_F(PosixFileSystemTest, AReplacedFileKeepsItsMode) {
  Write("NEW_list.vcn", "old");
  ::chmod(Path("NEW_list.vcn").CString(), 0640);
  const auto temporary = files.WriteTemporary(Folder(), std::vector<std::uint8_t>{'n'});
  ASSERT_TRUE(temporary.has_value());
  ASSERT_TRUE(files.Replace(*temporary, Path("NEW_list.vcn")));
  struct stat st {};
  ASSERT_EQ(::stat(Path("NEW_list.vcn").CString(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(PosixFileSystemTest, AHeldFileKnowsEveryNameThatLeadsToItAndIsSeenHeldFromElsewhere) {
  Write("NEW_list.vcn", "x");
  Write("other.vcn", "x");
  // list.vcn is a symbolic link to NEW_list.vcn, so holding it through the link holds the target.
  fs::create_symlink("NEW_list.vcn", folder / "list.vcn");
  auto held = files.OpenHeld(Path("list.vcn"));
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->IsAt(Path("NEW_list.vcn")));
  EXPECT_TRUE(held->IsAt(Path("list.vcn")));
  EXPECT_FALSE(held->IsAt(Path("other.vcn")));
  EXPECT_FALSE(held->IsAt(Path("missing.vcn")));
  // A held file is seen as held when looked up under its target's name as well.
  EXPECT_TRUE(files.HeldElsewhere(Path("NEW_list.vcn")));
  EXPECT_FALSE(files.HeldElsewhere(Path("other.vcn")));
  EXPECT_FALSE(files.HeldElsewhere(Path("missing.vcn")));
}

// Run in a child with the standard streams closed, as from cron: the held file must not take
// their numbers, and once they are opened again nothing else can.
TEST_F(PosixFileSystemTest, TheHeldFileNeverTakesTheNumberOfAStandardStream) {
  Write("list.vcn", "x");
  const auto inChild = [&](auto check) {
    const pid_t child = ::fork();
    if (child == 0) {
      // Descriptors 0 to 2 are closed, so the next opens would otherwise be given those numbers.
      for (int fd = 0; fd <= 2; ++fd) ::close(fd);
      ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The check's answer comes back as the child's exit status: 0 only if it held.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  EXPECT_TRUE(inChild([&] {
    auto held = files.OpenHeld(Path("list.vcn"));
    // F_GETFD failing on 0, 1 and 2 shows the held file took none of their numbers.
    return held != nullptr && ::fcntl(0, F_GETFD) == -1 && ::fcntl(1, F_GETFD) == -1 &&
           ::fcntl(2, F_GETFD) == -1;
  }));
  EXPECT_TRUE(inChild([&] {
    if (!OpenClosedStandardStreams()) return false;
    const int next = ::open(Path("list.vcn").CString(), O_RDONLY);
    // Once the streams are opened again, a new open gets a number above 2 and empty writes to 1
    // and 2 succeed.
    return next > 2 && ::write(1, "", 0) == 0 && ::write(2, "", 0) == 0;
  }));
}

TEST_F(PosixFileSystemTest, AWholeWriteReplacesTheFileOrSaysWhyAndLeavesNothing) {
  Write("list.csv", "old");
  const std::vector<std::uint8_t> bytes = {'n', 'e', 'w'};
  // Success returns nothing; a failure returns the system's text for its error, and neither leaves
  // a temporary behind.
  EXPECT_EQ(files.WriteWhole(Path("list.csv"), bytes), std::nullopt);
  EXPECT_EQ(Left(), (std::set<std::string>{"list.csv"}));
  std::ifstream in(Path("list.csv").Bytes(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
  EXPECT_EQ(files.WriteWhole(Folder().Join(SystemPath("nowhere/list.csv")), bytes),
            std::optional<std::string>("No such file or directory"));
  fs::create_directory(folder / "taken");
  EXPECT_EQ(files.WriteWhole(Path("taken"), bytes), std::optional<std::string>("Is a directory"));
  EXPECT_EQ(Left(), (std::set<std::string>{"list.csv", "taken"}));
}

TEST_F(PosixFileSystemTest, TemporaryInAMissingFolderFails) {
  EXPECT_FALSE(
      files.WriteTemporary(Folder().Join(SystemPath("nowhere/")), std::vector<std::uint8_t>{1}));
  // Replacing or removing names that do not exist reports failure.
  EXPECT_FALSE(files.Replace(Path("a"), Path("b")));
  EXPECT_FALSE(files.Remove(Path("a")));
}

}  // namespace
