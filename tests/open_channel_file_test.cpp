/*
 * Checks the channel-file open against one good built file and a table of spoilt copies. Each
 * refusal case damages the image's bytes before they are stored, or sets up the fake file system
 * afterwards, and gives the error, box text, box title and last status line the open must produce.
 * The parameterised test runs every case through both the editor's open and the as-stored open,
 * after a different file has opened, and checks that the database, paths and held file from that
 * earlier open survive. The other tests cover a good open's status lines and paths, holding and
 * releasing files, bytes the reader ignores, the upkeep after loading and its absence when opening
 * as stored, and a file at full capacity.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/open_fixture.h"

namespace {

// One line per check in the order a good open writes them, so a refusal's last line names the
// check that stopped it.
const std::vector<std::string> kGoodOpenStatuses = {
    "Config Signature : OK", "Config CRC : OK",          "TP Signature : OK",
    "TP DataBase : OK",      "TP DataBase CRC : OK",     "Service Signature : OK",
    "Service DataBase : OK", "Service DataBase CRC : OK"};

// The default database holds twenty services, as the good-file test checks.
std::vector<std::uint8_t> GoodFile() {
  return MakeChannelFile(MakeDatabase());
}

struct RefusalCase {
  const char* name;
  std::string path;
  // Applied to the image before its bytes are stored; empty for cases that only need a file-system
  // condition.
  std::function<void(FileImage&)> damage;
  // Applied after the file is stored, with the case's path, so it can mark that path or the fake
  // file system as failing.
  std::function<void(FakeFileSystem&, const std::string&)> fault;
  OpenError error;
  std::string text;
  std::string title;
  std::string lastStatus;  // empty: the open wrote no status at all
};

// Taken from the layout of the image's own counts, so offsets near the service list follow
// whatever counts the image holds.
std::size_t ServiceList(const FileImage& f) {
  return f.Layout().ServiceListOffset();
}

// Cases with neither damage nor fault still refuse through their path alone: a wrong extension, or
// the one missing path that is never stored.
const RefusalCase kRefusals[] = {
    {"ExtensionBak",
     "/d/list.vcn.bak",
     {},
     {},
     OpenError::WrongExtension,
     "Error[0] : Wrong File Format.",
     "File Error",
     ""},
    {"NoExtension",
     "/d/list",
     {},
     {},
     OpenError::WrongExtension,
     "Error[0] : Wrong File Format.",
     "File Error",
     ""},
    {"Missing",
     "/d/missing.vcn",
     {},
     {},
     OpenError::CannotOpen,
     "Error[1] : Couldn't open VORN channel file.\n",
     "File Error",
     ""},
    {"ReadOnly",
     "/d/list.vcn",
     {},
     [](FakeFileSystem& fs, const std::string& p) { fs.unopenable.insert(p); },
     OpenError::CannotOpen,
     "Error[1] : Couldn't open VORN channel file.\n",
     "File Error",
     ""},
    {"HeldByAnotherProgram",
     "/d/list.vcn",
     {},
     [](FakeFileSystem& fs, const std::string& p) { fs.heldByOthers.insert(p); },
     OpenError::CannotOpen,
     "Error[1] : Couldn't open VORN channel file.\n",
     "File Error",
     "The file is in use by another program."},
    {"NotVorn",
     "/d/list.vcn",
     [](FileImage& f) { f.bytes[3] = 'B'; },
     {},
     OpenError::NotVornFile,
     "Error[2] : Wrong file format, Not a VORN File!",
     "File Error",
     ""},
    {"ShorterThanAHeader",
     "/d/list.vcn",
     [](FileImage& f) { f.bytes.resize(40); },
     {},
     OpenError::NotVornFile,
     "Error[2] : Wrong file format, Not a VORN File!",
     "File Error",
     ""},
    {"KindTsl",
     "/d/list.vcn",
     [](FileImage& f) { f.PutText(32, "TSL"); },
     {},
     OpenError::NotChannelFile,
     "Error[3] : Wrong file format, Not a channel File!",
     "File Error",
     ""},
    {"FlippedBit",
     "/d/list.vcn",
     [](FileImage& f) { f.bytes[5000] ^= 0x10; },
     {},
     OpenError::WrongFileCrc,
     "Error[4] : Wrong CRC, The file is corrupted!",
     "CRC Error",
     ""},
    {"ConfigSignature",
     "/d/list.vcn",
     [](FileImage& f) {
       // Both CRCs are recomputed after the signature is overwritten, so the signature is the only
       // thing wrong.
       f.PutText(64, "-CFX");
       f.FixAllCrcs();
     },
     {},
     OpenError::WrongConfig,
     "Error[5] : Wrong Config file, The file is corrupted!",
     "Config Error",
     "Wrong Config Signature"},
    {"ConfigCrc",
     "/d/list.vcn",
     [](FileImage& f) {
       // Recomputing only the file CRC lets the whole-file check pass, so the flipped config byte
       // is caught by the config CRC instead.
       f.bytes[100] ^= 1;
       f.FixFileCrc();
     },
     {},
     OpenError::WrongConfig,
     "Error[5] : Wrong Config file, The file is corrupted!",
     "Config Error",
     "Wrong Config CRC"},
    {"TpSignature",
     "/d/list.vcn",
     [](FileImage& f) {
       f.PutText(8084, "-TSX");
       f.FixFileCrc();
     },
     {},
     OpenError::WrongTransponderList,
     "Error[6] : Wrong transponder list, The file is corrupted!",
     "Tp Error",
     "Wrong TP Signature"},
    {"TpFormat513",
     "/d/list.vcn",
     [](FileImage& f) {
       f.PutLe16(8092, 513);
       f.FixAllCrcs();
     },
     {},
     OpenError::WrongTransponderList,
     "Error[6] : Wrong transponder list, The file is corrupted!",
     "Tp Error",
     "Wrong TP DataBase Version"},
    {"TpCrc",
     "/d/list.vcn",
     [](FileImage& f) {
       f.bytes[8100] ^= 1;
       f.FixFileCrc();
     },
     {},
     OpenError::WrongTransponderList,
     "Error[6] : Wrong transponder list, The file is corrupted!",
     "Tp Error",
     "Wrong TP DataBase CRC"},
    {"TpCountPastCapacity",
     "/d/list.vcn",
     [](FileImage& f) {
       // 3501 is one past the 3500 transponders a full file holds, and the file is grown to the
       // size 3501 transponders need, so capacity and not the file's end is what refuses the
       // count.
       f.PutLe16(8094, 3501);
       f.bytes.resize(TChannelFile{3501, 0}.FileSize());
       f.FixFileCrc();
     },
     {},
     OpenError::WrongTransponderList,
     "Error[6] : Wrong transponder list, The file is corrupted!",
     "Tp Error",
     "Wrong TP DataBase Count"},
    {"TpRecordsPastFileEnd",
     "/d/list.vcn",
     [](FileImage& f) {
       // 3000 is within capacity, but the good file stores far fewer records, so the count runs
       // past the file's end.
       f.PutLe16(8094, 3000);
       f.FixFileCrc();
     },
     {},
     OpenError::WrongTransponderList,
     "Error[6] : Wrong transponder list, The file is corrupted!",
     "Tp Error",
     "Wrong TP DataBase Count"},
    {"EndsInsideTheConfig",
     "/d/list.vcn",
     [](FileImage& f) {
       // A 4000-byte file ends inside the config, and the refusal comes at the config signature.
       f.bytes.resize(4000);
       f.FixFileCrc();
     },
     {},
     OpenError::WrongConfig,
     "Error[5] : Wrong Config file, The file is corrupted!",
     "Config Error",
     "Wrong Config Signature"},
    {"EndsBeforeTheServiceList",
     "/d/list.vcn",
     [](FileImage& f) {
       // Ending two bytes before the service list is caught at the service signature, not later.
       f.bytes.resize(ServiceList(f) - 2);
       f.FixFileCrc();
     },
     {},
     OpenError::WrongServiceList,
     "Error[7] : Wrong service List, The file is corrupted!",
     "List Error",
     "Wrong Service Signature"},
    {"ServiceSignature",
     "/d/list.vcn",
     [](FileImage& f) {
       f.PutText(ServiceList(f) - 8, "-SEX");
       f.FixFileCrc();
     },
     {},
     OpenError::WrongServiceList,
     "Error[7] : Wrong service List, The file is corrupted!",
     "List Error",
     "Wrong Service Signature"},
    {"ServiceFormatTwo",
     "/d/list.vcn",
     [](FileImage& f) {
       // Writes the little-endian value 2 into the two bytes before the service count, which the
       // version check refuses.
       f.bytes[ServiceList(f)] = 0x02;
       f.bytes[ServiceList(f) + 1] = 0x00;
       f.FixAllCrcs();
     },
     {},
     OpenError::WrongServiceList,
     "Error[7] : Wrong service List, The file is corrupted!",
     "List Error",
     "Wrong Service DataBase Version"},
    {"ServiceCrc",
     "/d/list.vcn",
     [](FileImage& f) {
       // The last byte belongs to the last service, so only the service CRC can notice it.
       f.bytes.back() ^= 1;
       f.FixFileCrc();
     },
     {},
     OpenError::WrongServiceList,
     "Error[7] : Wrong service List, The file is corrupted!",
     "List Error",
     "Wrong Service DataBase CRC"},
    {"ServiceCountPastCapacity",
     "/d/list.vcn",
     [](FileImage& f) {
       // 5001 is one past the 5000 services a full file holds; the file is regrown to the layout
       // those counts give, so the file's end does not refuse first.
       f.PutLe16(ServiceList(f) + 2, 5001);
       f.bytes.resize(f.Layout().FileSize());
       f.FixFileCrc();
     },
     {},
     OpenError::WrongServiceList,
     "Error[7] : Wrong service List, The file is corrupted!",
     "List Error",
     "Wrong Service DataBase Count"},
    {"ServicesPastFileEnd",
     "/d/list.vcn",
     [](FileImage& f) {
       // One byte short leaves the last service incomplete, which the count check refuses.
       f.bytes.resize(f.bytes.size() - 1);
       f.FixFileCrc();
     },
     {},
     OpenError::WrongServiceList,
     "Error[7] : Wrong service List, The file is corrupted!",
     "List Error",
     "Wrong Service DataBase Count"},
    {"SizeUnknown",
     "/d/list.vcn",
     {},
     [](FakeFileSystem& fs, const std::string&) { fs.failSizeQuery = true; },
     OpenError::FileProblem,
     "Problem writing to file.",
     "File Error",
     ""},
    {"ReadFails",
     "/d/list.vcn",
     {},
     [](FakeFileSystem& fs, const std::string&) { fs.shortReadAfter = 1000; },
     OpenError::FileProblem,
     "Problem writing to file.",
     "File Error",
     ""},
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

// The editor's open, and the open that leaves the file as stored for the audit, which must refuse
// exactly what the editor refuses.
struct OpenKind {
  // Appended to each test name; the editor's open adds nothing.
  const char* name;
  std::optional<OpenError> (*open)(const SystemPath&, ChannelDatabase&, ChannelFileSession&,
                                   const ChannelFileServices&);
};

const OpenKind kOpens[] = {{"", OpenChannelFile}, {"AsStored", OpenChannelFileAsStored}};

class OpenRefusal : public ChannelFileFixture,
                    public ::testing::WithParamInterface<std::tuple<RefusalCase, OpenKind>> {};

// Each refusal names its check, shows its numbered message once, and leaves everything as the
// earlier successful open left it: database, paths, and the file held before.
TEST_P(OpenRefusal, ReportsItsCheckAndChangesNothing) {
  // The earlier file has counts unlike the good file's, so a refusal that loaded anything would
  // change the database compared below.
  const auto& [c, kind] = GetParam();
  const std::string earlier = "/e/earlier.vcn";
  Put(earlier, MakeChannelFile(MakeDatabase({.satellites = 1, .transponders = 2, .services = 3})));
  ASSERT_FALSE(Open(earlier).has_value());
  // A copy, so the later comparison sees whatever the refused open might write into *db.
  const ChannelDatabase before = *db;
  const FilePaths pathsBefore = session.paths;

  FileImage image{GoodFile()};
  if (c.damage) c.damage(image);
  // The "Missing" case relies on its path never being stored.
  if (c.path != "/d/missing.vcn") Put(c.path, image.bytes);
  if (c.fault) c.fault(files, c.path);
  // Only this open's lines are kept, so an empty Last means the refusal wrote no status.
  status.texts.clear();

  EXPECT_EQ(kind.open(SystemPath(c.path), *db, session, services), c.error);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], (ShownMessage{c.text, c.title, MessageIcon::Error}));
  EXPECT_EQ(status.Last(), c.lastStatus);
  EXPECT_TRUE(*db == before);
  EXPECT_EQ(session.paths.FilePath, pathsBefore.FilePath);
  EXPECT_EQ(session.paths.SavePath, pathsBefore.SavePath);
  // The earlier file stays held and the refused one is never held, whichever check refused it.
  EXPECT_TRUE(files.IsHeld(earlier));
  EXPECT_FALSE(files.IsHeld(c.path));
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, OpenRefusal,
                         ::testing::Combine(::testing::ValuesIn(kRefusals),
                                            ::testing::ValuesIn(kOpens)),
                         [](const auto& info) {
                           // For example "ConfigCrc" for the editor's open and "ConfigCrcAsStored"
                           // for the other.
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

class OpenChannelFileTest : public ChannelFileFixture {};

TEST_F(OpenChannelFileTest, GoodFileReportsEveryCheckAndIsHeld) {
  // The upper-case extension is accepted and kept as written in the extension and save path; the
  // folder keeps its trailing slash.
  Put("/d/list.VCN", GoodFile());
  EXPECT_FALSE(Open("/d/list.VCN").has_value());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(status.texts, kGoodOpenStatuses);
  EXPECT_EQ(session.paths.FilePath, SystemPath("/d/list.VCN"));
  EXPECT_EQ(session.paths.FileFolder, SystemPath("/d/"));
  EXPECT_EQ(session.paths.FileExtension, ".VCN");
  EXPECT_EQ(session.paths.SavePath, SystemPath("/d/NEW_list.VCN"));
  EXPECT_TRUE(files.IsHeld("/d/list.VCN"));
  EXPECT_EQ(db->ServiceCount, 20);
  EXPECT_EQ(db->Services[7].Name(), "Channel 8");
}

TEST_F(OpenChannelFileTest, OpeningTheHeldFileAgainIsRefusedAndAnotherFileReleasesIt) {
  Put("/d/a.vcn", GoodFile());
  Put("/d/b.vcn", GoodFile());
  ASSERT_FALSE(Open("/d/a.vcn").has_value());
  status.texts.clear();
  EXPECT_EQ(Open("/d/a.vcn"), OpenError::CannotOpen);
  // Unlike the case where another program holds the file, no status line gives a reason here.
  EXPECT_TRUE(status.texts.empty()) << "the editor itself holds it, no other program";
  EXPECT_TRUE(files.IsHeld("/d/a.vcn"));
  ASSERT_FALSE(Open("/d/b.vcn").has_value());
  EXPECT_FALSE(files.IsHeld("/d/a.vcn"));
  EXPECT_TRUE(files.IsHeld("/d/b.vcn"));
}

TEST_F(OpenChannelFileTest, AcceptsWhatTheReaderNeverLooksAt) {
  FileImage image{GoodFile()};
  image.PutText(5, "ZZZZ");                          // the tag past its fourth byte
  image.PutLe32(16, 0x12345678);                     // DataLength of the file header
  image.PutLe32(8020 + 16, 7);                       // and of a section header
  image.bytes.insert(image.bytes.end(), {1, 2, 3});  // bytes past the last service
  // Only the file CRC is recomputed; the open still passes, so none of these bytes reach any other
  // check.
  image.FixFileCrc();
  Put("/d/odd.vcn", image.bytes);
  EXPECT_FALSE(Open("/d/odd.vcn").has_value());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OpenChannelFileTest, RunsTheUpkeepAfterLoading) {
  // Services are indexed 20 to 23 and sit on transponders 0 to 3, while transponder 1 is on a
  // deleted satellite.
  ChannelDatabase source = MakeDatabase({.satellites = 2, .transponders = 4, .services = 4});
  source.Transponders[1].SetSatIndex(kDeletedSatIndex);
  for (int s = 0; s < 4; ++s) {
    source.Services[static_cast<std::size_t>(s)].SetIndex(static_cast<std::int16_t>(20 + s));
    source.Services[static_cast<std::size_t>(s)].SetTpIndex(static_cast<std::uint16_t>(s));
  }
  TFavGroup& group = source.Config.FavGroups[0];
  group.SetEntry(0, 23);
  group.SetEntry(1, 0);  // matches no service
  group.SetEntry(2, 21);
  group.SetCount(3);
  Put("/d/upkeep.vcn", MakeChannelFile(source));

  ASSERT_FALSE(Open("/d/upkeep.vcn").has_value());
  // Transponder 1 is dropped, 4 becoming 3; service 1, which used it, loses its transponder, and
  // service 3 follows its transponder down from 3 to 2.
  EXPECT_EQ(db->TransponderCount, 3);
  EXPECT_EQ(db->Services[1].TpIndex(), kNoTransponder);
  EXPECT_EQ(db->Services[3].TpIndex(), 2);
  // Each Index is renumbered to its position, so service 2 goes from 22 to 2.
  EXPECT_EQ(db->Services[2].Index(), 2);
  // The group's entries 23, 0 and 21 become 3 and 1, the positions of the services indexed 23 and
  // 21; entry 0 matched no service and is dropped, leaving a count of 2.
  ASSERT_EQ(db->Config.FavGroups[0].Count(), 2);
  EXPECT_EQ(db->Config.FavGroups[0].Entry(0), 3);
  EXPECT_EQ(db->Config.FavGroups[0].Entry(1), 1);
  // The freed last transponder slot is filled with 0xFF bytes.
  for (std::uint8_t b : db->Transponders[3].Bytes) EXPECT_EQ(b, 0xFF);
}

// What the upkeep would change stays as the file has it; the rest is the editor's open.
TEST_F(OpenChannelFileTest, AsStoredKeepsWhatTheUpkeepWouldChange) {
  ChannelDatabase source = MakeDatabase({.satellites = 2, .transponders = 4, .services = 4});
  source.Transponders[1].SetSatIndex(kDeletedSatIndex);
  source.Services[2].SetTpIndex(1);
  source.Services[3].SetIndex(20);
  TFavGroup& group = source.Config.FavGroups[0];
  group.SetEntry(1, 3);  // matches no service's Index
  // A stored count the upkeep would not keep, read back through StoredCount below.
  group.SetCount(230);
  const std::vector<std::uint8_t> file = MakeChannelFile(source);
  Put("/d/stored.vcn", file);

  ASSERT_FALSE(
      OpenChannelFileAsStored(SystemPath("/d/stored.vcn"), *db, session, services).has_value());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(status.texts, kGoodOpenStatuses);
  EXPECT_TRUE(files.IsHeld("/d/stored.vcn"));
  EXPECT_EQ(session.paths.SavePath, SystemPath("/d/NEW_stored.vcn"));
  ChannelDatabase& stored = *db;
  // Encoding the loaded database again gives the stored bytes exactly, so nothing was changed on
  // the way in.
  EXPECT_EQ(MakeChannelFile(stored), file);
  EXPECT_EQ(stored.TransponderCount, 4);
  EXPECT_EQ(stored.Services[2].TpIndex(), 1);
  EXPECT_EQ(stored.Services[3].Index(), 20);
  EXPECT_EQ(stored.Config.FavGroups[0].StoredCount(), 230);
}

TEST_F(OpenChannelFileTest, FullFileOpens) {
  // 80 satellites, 3500 transponders and 5000 services are accepted; the refusal table goes one
  // past the last two.
  Put("/d/full.vcn",
      MakeChannelFile(MakeDatabase({.satellites = 80, .transponders = 3500, .services = 5000})));
  EXPECT_FALSE(Open("/d/full.vcn").has_value());
  EXPECT_EQ(db->TransponderCount, 3500);
  EXPECT_EQ(db->ServiceCount, 5000);
}

}  // namespace
