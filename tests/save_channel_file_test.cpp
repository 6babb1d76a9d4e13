/*
 * Tests saving an opened channel file through a fixture that works on an in-memory fake file
 * system. Each test first opens a generated file at kOpened, then calls Save, which returns an
 * empty optional on success and a SaveError otherwise. The tests then check the status texts, the
 * single message shown, the bytes written and which paths exist or stay held. On success the saved
 * file sits beside the opened one under a NEW_ prefix, byte for byte the same, and the hold on the
 * opened file is released. Faults injected into the fake before Save must leave an earlier NEW_
 * file untouched and leave no temporaries. A last test repeats the refusal case on a real POSIX
 * folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "channelfile/posix_file_system.h"
#include "support/open_fixture.h"

namespace {

// The saved path keeps the folder and prefixes NEW_ to the file name, so /d/list.vcn becomes
// /d/NEW_list.vcn; saving that one again gives /d/NEW_NEW_list.vcn.
const std::string kOpened = "/d/list.vcn";
const std::string kSaved = "/d/NEW_list.vcn";

class SaveChannelFileTest : public ChannelFileFixture {
 protected:
  // Stores a file built from a database of the given shape, opens it (an empty optional means
  // success) and then clears the status texts, so later checks see only what Save reports.
  void OpenGoodFile(const DatabaseShape& shape = {}) {
    Put(kOpened, MakeChannelFile(MakeDatabase(shape)));
    ASSERT_FALSE(Open(kOpened).has_value());
    status.texts.clear();
  }
  // Every failure reports the same two status texts and exactly one Error box, whatever the
  // SaveError; only the box text tells the levels apart.
  void ExpectFailure(SaveError error, const std::string& text) {
    EXPECT_EQ(Save(), error);
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Saving....", "Error creating new file."}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], (ShownMessage{text, "Error", MessageIcon::Error}));
  }
};

TEST_F(SaveChannelFileTest, WritesNewFileReportsAndReleasesTheOpenedOne) {
  OpenGoodFile();
  EXPECT_FALSE(Save().has_value());
  EXPECT_EQ(status.texts, (std::vector<std::string>{
                              "Saving....", "The New VORN Channel File Successfully Created."}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0],
            (ShownMessage{"NEW_list.vcn Created", "Success", MessageIcon::Information}));
  // A successful save drops the hold on the opened file; the fault tests check that a failed save
  // keeps it.
  EXPECT_FALSE(files.IsHeld(kOpened));
  EXPECT_EQ(files.Paths(), (std::set<std::string>{kOpened, kSaved}));  // no temporary left
  // The writer wrote the file the opened one was built by: byte for byte the same.
  EXPECT_EQ(files.files[kSaved], files.files[kOpened]);
}

// The opened file is large here; the saved copy must reopen with no message and a good CRC, and
// saving that copy again must give the same bytes.
TEST_F(SaveChannelFileTest, RoundTripsFullFileAndSavedFileReopensQuietly) {
  OpenGoodFile({.satellites = 80, .transponders = 3500, .services = 5000});
  ASSERT_FALSE(Save().has_value());
  const std::vector<std::uint8_t> first = files.files[kSaved];
  EXPECT_EQ(first, files.files[kOpened]);

  // These are cleared so the check below sees only what reopening the saved file reports.
  messages.shown.clear();
  status.texts.clear();
  ASSERT_FALSE(Open(kSaved).has_value());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(status.Last(), "Service DataBase CRC : OK");
  ASSERT_FALSE(Save().has_value());  // writes NEW_NEW_list.vcn
  EXPECT_EQ(files.files["/d/NEW_NEW_list.vcn"], first);
}

// A second save finds its own NEW_ file already there and must replace it with identical bytes,
// not append to it or refuse.
TEST_F(SaveChannelFileTest, SavingTwiceReplacesTheFirstWithTheSame) {
  OpenGoodFile();
  ASSERT_FALSE(Save().has_value());
  const auto first = files.files[kSaved];
  ASSERT_FALSE(Save().has_value());
  EXPECT_EQ(files.files[kSaved], first);
}

TEST_F(SaveChannelFileTest, EmptyDatabaseSavesTheSmallestFile) {
  OpenGoodFile({.satellites = 0, .transponders = 0, .services = 0});
  ASSERT_FALSE(Save().has_value());
  // The test pins the size of a file with no satellites, transponders or services at 8172 bytes,
  // so any change in the written layout shows here first.
  EXPECT_EQ(files.files[kSaved].size(), 8172u);
}

// With nothing opened, Save fails with CannotCreate and writes no file at all, not even a
// temporary.
TEST_F(SaveChannelFileTest, BeforeAnyOpenThereIsNothingToCreate) {
  ExpectFailure(SaveError::CannotCreate, "Level[9] : Couldn't create New VCN File.");
  EXPECT_TRUE(files.files.empty());
}

// Each fault leaves the earlier NEW_ file as it was, leaves no temporary behind, keeps the opened
// file held, and never reports success.
struct SaveFault {
  // Used as the test's name, both by PrintTo and by the instantiation's name generator.
  const char* name;
  // Changes the fake file system after the good open and before Save, so only the save meets the
  // fault.
  std::function<void(FakeFileSystem&)> inject;
  SaveError error;
  std::string text;
};

// gtest calls this to print the parameter in failure output, so only the fault's name is shown.
void PrintTo(const SaveFault& f, std::ostream* os) {
  *os << f.name;
}

class SaveFaults : public SaveChannelFileTest, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(SaveFaults, KeepTheEarlierFileAndTheHold) {
  OpenGoodFile();
  // A short marker file stands in the NEW_ slot beforehand, so any partial write or replace would
  // change it.
  const std::vector<std::uint8_t> earlier = {'o', 'l', 'd'};
  Put(kSaved, earlier);
  GetParam().inject(files);

  ExpectFailure(GetParam().error, GetParam().text);
  EXPECT_EQ(files.files[kSaved], earlier);
  EXPECT_EQ(files.Paths(), (std::set<std::string>{kOpened, kSaved}));
  EXPECT_TRUE(files.IsHeld(kOpened));
}

// Only a failed rename reports CannotReplace and Level[8]; a failed write, too little space and a
// bad read-back all report CannotCreate and Level[9]. The 8000 bytes of space are fewer than the
// 8172 bytes that even an empty database needs.
const SaveFault kSaveFaults[] = {
    {"FailedWrite", [](FakeFileSystem& fs) { fs.failWrite = true; }, SaveError::CannotCreate,
     "Level[9] : Couldn't create New VCN File."},
    {"NoSpace", [](FakeFileSystem& fs) { fs.spaceLeft = 8000; }, SaveError::CannotCreate,
     "Level[9] : Couldn't create New VCN File."},
    {"FailedRename", [](FakeFileSystem& fs) { fs.failReplace = true; }, SaveError::CannotReplace,
     "Level[8] : Couldn't create New VCN File."},
    {"ReadsBackWrong", [](FakeFileSystem& fs) { fs.corruptWrites = true; }, SaveError::CannotCreate,
     "Level[9] : Couldn't create New VCN File."},
};

// The generator uses each fault's name, giving test names such as Injected/SaveFaults.FailedWrite.
INSTANTIATE_TEST_SUITE_P(Injected, SaveFaults, ::testing::ValuesIn(kSaveFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A leftover temporary in the save's own folder is removed, while one in a subfolder stays, so the
// cleanup does not reach into subfolders.
TEST_F(SaveChannelFileTest, ASaveClearsTheTemporariesAKilledSaveLeftInItsFolder) {
  OpenGoodFile();
  Put("/d/.tmp77", {1, 2, 3});
  Put("/d/sub/.tmp78", {4});
  ASSERT_FALSE(Save().has_value());
  EXPECT_EQ(files.Paths(), (std::set<std::string>{kOpened, kSaved, "/d/sub/.tmp78"}));
}

// A failed save must leave nothing behind that blocks a later save once the fault is gone.
TEST_F(SaveChannelFileTest, AfterAFailedSaveTheNextOneSucceeds) {
  OpenGoodFile();
  files.failWrite = true;
  ASSERT_TRUE(Save().has_value());
  files.failWrite = false;
  messages.shown.clear();
  EXPECT_FALSE(Save().has_value());
  EXPECT_EQ(files.files[kSaved], files.files[kOpened]);
}

// Non-default bytes placed in reserved and flag fields must survive an open, save and reopen
// cycle, together with the settings head and tail.
TEST_F(SaveChannelFileTest, KeepsEveryByteOfTheConfigurationAndRecords) {
  ChannelDatabase source = MakeDatabase({.satellites = 5, .transponders = 7, .services = 9});
  source.Config.Satellites[2].Bytes[37] = 0x5A;  // reserved
  source.Services[4].Bytes[136] = 0xFC;          // kept flag bits
  source.Transponders[6].Bytes[10] = 0xC7;       // kept bits of TpFlags
  Put(kOpened, MakeChannelFile(source));
  ASSERT_FALSE(Open(kOpened).has_value());
  ASSERT_FALSE(Save().has_value());
  ASSERT_FALSE(Open(kSaved).has_value());
  EXPECT_EQ(db->Config.SettingsHead, source.Config.SettingsHead);
  EXPECT_EQ(db->Config.SettingsTail, source.Config.SettingsTail);
  EXPECT_EQ(db->Config.Satellites[2].Bytes[37], 0x5A);
  EXPECT_EQ(db->Services[4].Bytes[136], 0xFC);
  EXPECT_EQ(db->Transponders[6].Bytes[10], 0xC7);
}

}  // namespace

// A name that is a link to its own NEW_ file: on a real disk, since only a real disk has links.
TEST(SaveOverTheFileItRead, IsRefusedAndLeavesTheFileAsItWas) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps parallel test runs apart, and remove_all first clears
  // leftovers from a run that died before cleaning up.
  const fs::path folder =
      fs::temp_directory_path() / ("vcn-save-test-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::vector<std::uint8_t> bytes = MakeChannelFile(MakeDatabase());
  std::ofstream(folder / "NEW_list.vcn", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // list.vcn is a relative link to NEW_list.vcn, so saving list.vcn would write over the very file
  // being read.
  fs::create_symlink("NEW_list.vcn", folder / "list.vcn");

  PosixFileSystem files(PosixFileSystem::Durability::NoSync);
  RecordingStatus status;
  RecordingMessages messages;
  const ChannelFileServices services{files, status, messages};
  auto db = std::make_unique<ChannelDatabase>();
  ChannelFileSession session;
  ASSERT_FALSE(OpenChannelFile(SystemPath((folder / "list.vcn").string()), *db, session, services));
  // The edit makes the database differ from the disk, so the byte comparison below proves the
  // refused save wrote nothing.
  db->Services[0].SetName("Edited");
  EXPECT_EQ(WriteChannelFile(*db, session, services), SaveError::CannotReplace);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Level[8] : Couldn't create New VCN File.");
  std::ifstream in(folder / "NEW_list.vcn", std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), bytes);
  EXPECT_TRUE(fs::is_symlink(folder / "list.vcn"));
  // Exactly the file and the link remain, so the refused save left no temporary in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  fs::remove_all(folder);
}
