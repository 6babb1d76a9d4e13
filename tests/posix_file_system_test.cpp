#include "channelfile/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

class PosixFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vcn-fs-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  SystemPath Path(const std::string& name) const { return SystemPath((folder / name).string()); }
  SystemPath Folder() const { return SystemPath(folder.string() + "/"); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name).Bytes(), std::ios::binary) << text;
  }

  fs::path folder;
  PosixFileSystem files{PosixFileSystem::Durability::NoSync};
};

TEST_F(PosixFileSystemTest, HeldFileIsLockedUntilReleased) {
  Write("list.vcn", "0123456789");
  auto held = files.OpenHeld(Path("list.vcn"));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(files.OpenHeld(Path("list.vcn")), nullptr);
  EXPECT_EQ(held->Size(), 10u);
  std::array<std::uint8_t, 4> bytes{};
  EXPECT_TRUE(held->ReadAt(6, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "6789");
  EXPECT_FALSE(held->ReadAt(7, bytes));  // past the end
  held.reset();
  EXPECT_NE(files.OpenHeld(Path("list.vcn")), nullptr);
}

TEST_F(PosixFileSystemTest, RefusesWhatCannotBeOpenedForWriting) {
  EXPECT_EQ(files.OpenHeld(Path("missing.vcn")), nullptr);
  EXPECT_EQ(files.OpenHeld(Folder()), nullptr);
  EXPECT_EQ(files.OpenHeld(SystemPath()), nullptr);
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
  other[123456] = 0;
  EXPECT_FALSE(files.Matches(*temporary, other));
  other.pop_back();
  EXPECT_FALSE(files.Matches(*temporary, other));
  EXPECT_FALSE(files.Matches(Path("missing"), bytes));
}

TEST_F(PosixFileSystemTest, OnlyTemporariesWhoseWriterIsGoneAreRemoved) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string mine = ".vcn-save-" + std::to_string(::getpid()) + "-1.tmp";
  const std::string dead = ".vcn-save-" + std::to_string(gone) + "-2.tmp";
  const std::string running = ".vcn-save-" + std::to_string(::getppid()) + "-3.tmp";
  for (const std::string& name :
       {mine, dead, running, std::string("list.vcn"), std::string(".vcn-save-x.tmp")}) {
    Write(name, "x");
  }
  files.RemoveAbandonedTemporaries(Folder());
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename());
  EXPECT_EQ(left, (std::set<std::string>{running, "list.vcn", ".vcn-save-x.tmp"}));
}

TEST_F(PosixFileSystemTest, TemporaryInAMissingFolderFails) {
  EXPECT_FALSE(
      files.WriteTemporary(Folder().Join(SystemPath("nowhere/")), std::vector<std::uint8_t>{1}));
  EXPECT_FALSE(files.Replace(Path("a"), Path("b")));
  EXPECT_FALSE(files.Remove(Path("a")));
}

}  // namespace
