/*
 * Turns one byte input into a run of user actions on the main form, with Bytes supplying every
 * choice in order. Play builds a fresh Session, which opens a random channel file made from the
 * first bytes. Play then repeats Act and CheckAlways until the input ends, kMostActions is reached
 * or a rule breaks. Session keeps only the first broken rule, and Play tags it with the action
 * number. The SavedFileCheck belongs to the ActionDriver and outlives each Session, so its fake
 * disk and database buffers are reused from one input to the next, and each Session holds a
 * reference to it.
 */
#include "support/action_driver.h"

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "channelfile/open_channel_file.h"
#include "database/fav_groups.h"
#include "operations/chooser.h"
#include "shell/main_form.h"
#include "support/channel_file_builder.h"
#include "support/fake_file_services.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"
#include "support/random_database.h"
#include "support/same_bytes.h"

namespace {

// The generated file is placed here and queued as the chosen file; action case 2 may open it or
// kSaved again.
const std::string kOpened = "/d/list.vcn";
const std::string kSaved = "/d/NEW_list.vcn";
// Bounds the work one input can cause, however long it is.
constexpr std::size_t kMostActions = 300;

// The input read front to back; past its end every read gives zero.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> input) : input_(input) {}
  bool More() const { return at_ < input_.size(); }
  // Past the end this returns 0 without advancing, so More stays false.
  std::uint8_t U8() { return at_ < input_.size() ? input_[at_++] : 0; }
  std::uint32_t U32() {
    // Little-endian: bytes 01 02 03 04 give 0x04030201. The fourth byte is widened to unsigned
    // before the shift by 24, so a high bit does not land in int's sign bit.
    return U8() | U8() << 8 | U8() << 16 | static_cast<std::uint32_t>(U8()) << 24;
  }
  // A non-positive n gives 0 without reading a byte. Otherwise it is byte modulo n, so n = 3 with
  // byte 7 gives 1.
  int Below(int n) { return n <= 0 ? 0 : U8() % n; }
  // Rows and indexes a user can reach, and now and then one past them.
  int Row(int rows) { return Below(rows + 2) - (U8() % 16 == 0 ? 1 : 0); }
  std::string Text() {
    std::string text;
    // Gives 0 to 25 characters, each any byte value including zero.
    for (int n = Below(26); n > 0; --n) text.push_back(static_cast<char>(U8()));
    return text;
  }

 private:
  std::span<const std::uint8_t> input_;
  std::size_t at_ = 0;
};

// The texts the exception box may show: a number box that cannot be read or does not fit. A
// conversion error quotes the text as read, and a zero byte typed into it ends the message there.
bool IsExpectedError(const std::string& text) {
  if (text.starts_with('\'')) return true;
  // These phrases are matched anywhere in the text, not only at its start.
  for (const char* known : {"is not a valid integer value", "is not a valid floating point value",
                            "orbital position", "out of range"}) {
    if (text.find(known) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// Opens a saved file again, in memory kept from one check to the next.
class SavedFileCheck {
 public:
  // Returns a description of the broken rule, or nullopt when the reopened file equals the tidied
  // database.
  std::optional<std::string> Check(const std::vector<std::uint8_t>& file,
                                   const ChannelDatabase& db) {
    // The file under test replaces whatever the previous input saved at this path on this private
    // disk.
    disk_.files.files[kSaved] = file;
    // The status texts of every reopen would pile up from input to input.
    disk_.ForgetNotifications();
    // Drops the handle the previous reopen kept before the path is opened again.
    session_.FileHandle.reset();
    // A result that converts to true is taken as a failed open.
    if (OpenChannelFile(SystemPath(kSaved), *reopened_, session_, disk_.services)) {
      return "a saved file that does not open";
    }
    // The open tidies what it loads; what was saved, tidied the same way, is what must come back.
    *expected_ = db;
    CompactTransponders(*expected_);
    ReconcileFavourites(*expected_);
    if (!SameBytes(*reopened_, *expected_)) return "a saved file that opens into something else";
    return std::nullopt;
  }

 private:
  FakeFileServices disk_;
  ChannelFileSession session_;
  // Both databases are allocated once and overwritten on every Check.
  std::unique_ptr<ChannelDatabase> reopened_ = std::make_unique<ChannelDatabase>();
  std::unique_ptr<ChannelDatabase> expected_ = std::make_unique<ChannelDatabase>();
};

// Holds everything for one input. Members are built in declaration order, so platform and files
// exist before form, which is given both.
struct ActionDriver::Session {
  explicit Session(SavedFileCheck& check) : reopen(check) {}

  FakePlatform platform;
  FakeFileSystem files;
  TForm1 form{platform, files, SystemPath("/d")};
  // Index of the first message in platform.messages not yet judged, so each message is checked
  // once.
  std::size_t messagesChecked = 0;
  std::optional<std::string> broken;

  // Only the first broken rule is kept; later ones are ignored.
  void Break(const std::string& rule) {
    if (!broken) broken = rule;
  }
  ChannelDatabase& Db() { return *form.database; }
  void Run(const std::function<void()>& handler) { form.Run(handler); }

  void OpenFile(Bytes& in) {
    // The generator is seeded from the first four bytes, so the same input always builds the same
    // database.
    std::mt19937 rng(in.U32());
    RandomShape shape =
        RandomShapeWithin(rng, {.satellites = 12, .transponders = 300, .services = 400});
    // Now and then a full list, or one satellite with more transponders than it may have.
    if (in.U8() % 32 == 0) shape = {.satellites = 80, .transponders = 3500, .services = 5000};
    if (in.U8() % 8 == 0) shape.satellites = 1;
    auto db = std::make_unique<ChannelDatabase>();
    FillRandomDatabase(*db, rng, shape);
    // Names that fill their whole field, without a terminator.
    if (in.U8() % 4 == 0) std::fill_n(db->Config.FavGroups[1].Bytes.begin(), 20, 'G');
    if (in.U8() % 4 == 0) std::fill_n(db->Config.Satellites[0].Bytes.begin(), 20, 'S');
    // The file image goes on the fake disk, and its path is queued so the form's open picks it up.
    files.files[kOpened] = MakeChannelFile(*db);
    platform.chosenFiles.push_back(kOpened);
    Run([this] { form.OpenClick(); });
  }

  // A grid event as the view reports it: the cell is about to become current, then it is.
  template <class Page>
  void MoveTo(Page& page, StringGrid& grid, bool (Page::*selectCell)(int, int),
              void (Page::*drawCell)(), int row) {
    // The cell is selected at column 0, then the grid moves to the row, then it is drawn.
    Run([&] { (page.*selectCell)(0, row); });
    grid.SelectRow(row);
    Run([&] { (page.*drawCell)(); });
  }

  // The page is read before any action. Choices 0 to 4 act on the whole window, and 5 to 11 (seven
  // in twelve) act on that page.
  void Act(Bytes& in) {
    const int page = form.PageControl1.activePageIndex;
    switch (in.Below(12)) {
      case 0:
        // Any of the four pages can be chosen, including the one already shown.
        form.PageControl1.activePageIndex = in.Below(4);
        Run([this] { form.PageControl1Change(); });
        CheckReconciled();
        return;
      case 1:
        Run([this] { form.SaveClick(); });
        CheckSave();
        return;
      case 2:
        platform.chosenFiles.push_back(in.Below(2) ? kSaved : kOpened);
        // Any of the first three SaveChoice values is used to answer the open's prompt.
        platform.saveAnswer = static_cast<SaveChoice>(in.Below(3));
        Run([this] { form.OpenClick(); });
        return;
      case 3:
        Run([this] { form.UndoClick(); });
        // Undo and redo restore records through the history, so the slots past each count are
        // checked afterwards.
        CheckFreeSlots();
        return;
      case 4:
        Run([this] { form.RedoClick(); });
        CheckFreeSlots();
        return;
      default:
        break;
    }
    switch (page) {
      case TForm1::kSatellitesPage:
        ActOnSatellites(in);
        break;
      case TForm1::kTranspondersPage:
        ActOnTransponders(in);
        break;
      case TForm1::kChannelsPage:
        ActOnChannels(in);
        break;
      case TForm1::kFavouritesPage:
        ActOnFavourites(in);
        break;
      default:
        break;
    }
  }

  static int Key(Bytes& in) {
    static const int kKeys[] = {kKeyInsert, kKeyDelete,      kKeyUp, kKeyDown,
                                kKeyA,      kKeyNumpad0 + 1, 13};
    // Picks one of the seven listed key codes.
    return kKeys[in.Below(std::size(kKeys))];
  }
  static ShiftState Shift(Bytes& in) {
    const int held = in.U8();
    // Bits 0, 1 and 2 of one byte set the three shift flags.
    return {(held & 1) != 0, (held & 2) != 0, (held & 4) != 0};
  }
  static void Choose(Bytes& in, RadioGroup& group) {
    // The index lands in -1..size-1, so -1 is chosen now and then.
    group.itemIndex = in.Below(static_cast<int>(group.items.size()) + 1) - 1;
  }

  void ActOnSatellites(Bytes& in) {
    SatellitePage& p = form.satellites;
    switch (in.Below(8)) {
      case 0:
        MoveTo(p, p.SatGrid, &SatellitePage::SatGridSelectCell, &SatellitePage::SatGridDrawCell,
               in.Row(p.SatGrid.RowCount()));
        break;
      case 1: {
        const int key = Key(in);
        const ShiftState shift = Shift(in);
        Run([&] { p.SatGridKeyDown(key, shift); });
        break;
      }
      case 2:
        Run([&] { p.SpeedButton1Click(); });
        break;
      case 3:
        Run([&] { p.SpeedButton2Click(); });
        break;
      case 4:
        Run([&] { p.SpeedButton3Click(); });
        break;
      case 5: {
        Edit* boxes[] = {&p.Edit1, &p.MaskEdit1, &p.MaskEdit2, &p.MaskEdit3};
        boxes[in.Below(4)]->text = in.Text();
        break;
      }
      case 6:
        Choose(in, p.RadioGroup2);
        Run([&] { p.RadioGroup2Click(); });
        break;
      default: {
        RadioGroup* groups[] = {&p.RadioGroup1, &p.RadioGroup3, &p.RadioGroup4};
        const int which = in.Below(3);
        Choose(in, *groups[which]);
        // Only RadioGroup3 has its click handler run; the other two groups just change their
        // index.
        if (which == 1) Run([&] { p.RadioGroup3Click(); });
        break;
      }
    }
  }

  void ActOnTransponders(Bytes& in) {
    TransponderPage& p = form.transponders;
    switch (in.Below(8)) {
      case 0:
        // The index lands in -2..size: with 4 items, Row gives -1..5, and minus one gives -2..4.
        p.ComboBox1.itemIndex = in.Row(static_cast<int>(p.ComboBox1.items.size())) - 1;
        Run([&] { p.ComboBox1Change(); });
        break;
      case 1:
        MoveTo(p, p.TpGrid, &TransponderPage::TpGridSelectCell, &TransponderPage::TpGridDrawCell,
               in.Row(p.TpGrid.RowCount()));
        break;
      case 2: {
        const int top = in.Row(p.TpGrid.RowCount());
        // The range may run past the last row; CheckGrid then judges the selection the grid keeps.
        p.TpGrid.SelectRows(top, top + in.Below(8));
        break;
      }
      case 3: {
        const int key = Key(in);
        const ShiftState shift = Shift(in);
        Run([&] { p.TpGridKeyDown(key, shift); });
        break;
      }
      case 4: {
        void (TransponderPage::*buttons[])() = {
            &TransponderPage::SpeedButton4Click, &TransponderPage::SpeedButton5Click,
            &TransponderPage::SpeedButton6Click, &TransponderPage::SpeedButton7Click};
        const auto button = buttons[in.Below(4)];
        Run([&] { (p.*button)(); });
        break;
      }
      case 5:
        (in.Below(2) ? p.MaskEdit4 : p.MaskEdit5).text = in.Text();
        break;
      default:
        Choose(in, in.Below(2) ? p.RadioGroup5 : p.RadioGroup6);
        break;
    }
  }

  static void Pick(Bytes& in, ComboBox& box) {
    box.itemIndex = in.Below(static_cast<int>(box.items.size()) + 1) - 1;
  }

  void ActOnChannels(Bytes& in) {
    ChannelPage& p = form.channels;
    // The chooser of an Insert: a satellite and a transponder picked, then Confirm or Cancel.
    platform.modalAnswer = [&in](ModalDialog& dialog) {
      auto& chooser = dynamic_cast<TForm2&>(dialog);
      Pick(in, chooser.ComboBox1);
      chooser.ComboBox1Change();
      Pick(in, chooser.ComboBox2);
      chooser.ComboBox2Change();
      // One byte in four presses SpeedButton2, and the rest press SpeedButton1.
      if (in.Below(4) == 0) {
        chooser.SpeedButton2Click();
      } else {
        chooser.SpeedButton1Click();
      }
      return chooser.ModalResult;
    };
    switch (in.Below(12)) {
      case 0:
        Choose(in, p.RadioGroup7);
        Run([&] { p.RadioGroup7Click(); });
        break;
      case 1:
        Pick(in, p.ComboBox2);
        Run([&] { p.ComboBox2Change(); });
        break;
      case 2:
        Choose(in, p.RadioGroup8);
        Run([&] { p.RadioGroup8Click(); });
        break;
      case 3:
        Pick(in, p.ComboBox3);
        Run([&] { p.ComboBox3Change(); });
        break;
      case 4:
        MoveTo(p, p.ChGrid, &ChannelPage::ChGridSelectCell, &ChannelPage::ChGridDrawCell,
               in.Row(p.ChGrid.RowCount()));
        break;
      case 5: {
        const int top = in.Row(p.ChGrid.RowCount());
        p.ChGrid.SelectRows(top, top + in.Below(10));
        break;
      }
      case 6: {
        const int key = Key(in);
        const ShiftState shift = Shift(in);
        Run([&] { p.ChGridKeyDown(key, shift); });
        break;
      }
      case 7: {
        // 0 locks, 6 deletes, and 1 to 5 toggle favourite groups 0 to 4.
        const int which = in.Below(7);
        Run([&] {
          if (which == 0) {
            p.LockClick();
          } else if (which == 6) {
            p.DeleteChClick();
          } else {
            p.FavClick(which - 1);
          }
        });
        break;
      }
      case 8: {
        // Either end may be -1 or past the last row.
        const int from = in.Row(p.ChGrid.RowCount());
        const int to = in.Row(p.ChGrid.RowCount());
        Run([&] { p.ChGridRowMoved(from, to); });
        break;
      }
      case 9: {
        Edit* boxes[] = {&p.chName, &p.proName, &p.serID, &p.vPid, &p.aPid, &p.pcrPid};
        boxes[in.Below(6)]->text = in.Text();
        break;
      }
      case 10:
        Choose(in, in.Below(2) ? p.RadioGroup9 : p.RadioGroup10);
        break;
      default:
        Run([&] { p.SpeedButton8Click(); });
        break;
    }
  }

  void ActOnFavourites(Bytes& in) {
    FavouritesPage& p = form.favourites;
    switch (in.Below(7)) {
      case 0:
        Choose(in, p.RadioGroup11);
        Run([&] { p.RadioGroup11Click(); });
        break;
      case 1: {
        const int top = in.Row(p.FavGrid.RowCount());
        p.FavGrid.SelectRows(top, top + in.Below(6));
        break;
      }
      case 2: {
        const int from = in.Row(p.FavGrid.RowCount());
        const int to = in.Row(p.FavGrid.RowCount());
        Run([&] { p.FavGridRowMoved(from, to); });
        break;
      }
      case 3:
        Run([&] { p.FavDeleteClick(); });
        break;
      case 4: {
        const int key = Key(in);
        const ShiftState shift = Shift(in);
        Run([&] { p.FavGridKeyDown(key, shift); });
        break;
      }
      default: {
        const int group = in.Below(kFavGroupCount);
        p.GroupNames[static_cast<std::size_t>(group)].text = in.Text();
        Run([&] { p.GroupNameChange(group); });
        break;
      }
    }
  }

  // Row 0 is the header, so a shown list of n items needs n + 1 rows. Five satellites need 6.
  // Without rowsShown, that count is not checked.
  void CheckGrid(const char* name, const StringGrid& grid, std::optional<int> rowsShown) {
    if (grid.RowCount() < 2) Break(std::string(name) + ": fewer than two rows");
    if (grid.row < 1 || grid.row >= grid.RowCount()) Break(std::string(name) + ": current row");
    if (grid.selection.top < 1 || grid.selection.bottom >= grid.RowCount() ||
        grid.selection.top > grid.selection.bottom) {
      Break(std::string(name) + ": selection");
    }
    if (rowsShown && grid.RowCount() != *rowsShown + 1) {
      Break(std::string(name) + ": rows do not match the list");
    }
  }

  // Checks the counts, the four grids and any new messages after every action, on every page.
  void CheckAlways() {
    const ChannelDatabase& db = Db();
    if (db.TransponderCount > kTransponderCapacity || db.ServiceCount > kServiceCapacity) {
      Break("a count past its capacity");
    }
    const SatellitePage& s = form.satellites;
    CheckGrid("SatGrid", s.SatGrid,
              s.satelliteCount > 0 ? std::optional<int>(s.satelliteCount) : std::nullopt);
    const TransponderPage& t = form.transponders;
    CheckGrid("TpGrid", t.TpGrid, t.listFilled ? std::optional<int>(t.listCount) : std::nullopt);
    const ChannelPage& c = form.channels;
    CheckGrid("ChGrid", c.ChGrid,
              c.View().gridFilled ? std::optional<int>(c.View().count) : std::nullopt);
    const FavouritesPage& f = form.favourites;
    CheckGrid("FavGrid", f.FavGrid,
              f.favGridFilled ? std::optional<int>(f.shownCount) : std::nullopt);
    // messagesChecked persists for the session, so only messages added since the last check are
    // examined.
    for (; messagesChecked < platform.messages.size(); ++messagesChecked) {
      const ShownMessage& shown = platform.messages[messagesChecked];
      // Only boxes titled kApplicationTitle are judged, and among them only texts IsExpectedError
      // does not accept break the rule.
      if (shown.title == kApplicationTitle && !IsExpectedError(shown.text)) {
        Break("an unexpected error escaped a handler: " + shown.text);
      }
    }
  }

  // Right after the channel or favourites page was shown, the groups are reconciled.
  void CheckReconciled() {
    const int page = form.PageControl1.activePageIndex;
    // Other pages may leave the groups unreconciled, so nothing is checked there.
    if (page != TForm1::kChannelsPage && page != TForm1::kFavouritesPage) return;
    const ChannelDatabase& db = Db();
    for (int slot = 0; slot < db.ServiceCount; ++slot) {
      if (db.Services[slot].Index() != slot) Break("an Index that is not its slot");
    }
    for (const TFavGroup& group : db.Config.FavGroups) {
      if (group.StoredCount() > TFavGroup::kCapacity) Break("a group past its capacity");
      for (int i = 0; i < group.Count(); ++i) {
        // A group entry must name a slot in 0..ServiceCount-1.
        if (group.Entry(i) < 0 || group.Entry(i) >= db.ServiceCount) {
          Break("a group entry that is no service");
        }
      }
    }
  }

  // The history compares only the records in use, which is sound while every edit leaves the
  // slots past a list's count free.
  void CheckFreeSlots() {
    // Built once per process: an empty database cleared and compacted holds the free state of
    // every slot.
    static const std::unique_ptr<ChannelDatabase> kFree = [] {
      auto free = std::make_unique<ChannelDatabase>();
      ClearServices(*free);
      CompactTransponders(*free);
      return free;
    }();
    const ChannelDatabase& db = Db();
    const auto sameTail = [](const auto& table, const auto& freeTable, std::size_t count) {
      // Compares each table from count to its end against the same range of the free tables.
      return SameBytes(std::span(table).subspan(count), std::span(freeTable).subspan(count));
    };
    if (!sameTail(db.Services, kFree->Services, db.ServiceCount)) {
      Break("a service slot past the count that is not free");
    }
    if (!sameTail(db.Transponders, kFree->Transponders, db.TransponderCount)) {
      Break("a transponder slot past the count that is not free");
    }
  }

  // A save that reports success wrote a file that opens without a word into what was saved.
  void CheckSave() {
    CheckFreeSlots();
    // Only a save whose last message is titled Success is reopened.
    if (platform.messages.empty() || platform.messages.back().title != "Success") return;
    // After an open of a saved file, the next save writes NEW_NEW_list.vcn.
    const SystemPath& written = form.session.paths.SavePath;
    // Reads the file at the form's save path in this session's files and checks it against the
    // current database.
    if (const auto broken = reopen.Check(files.files[written.Bytes()], Db())) Break(*broken);
  }

  // Owned by the ActionDriver; it outlives this Session.
  SavedFileCheck& reopen;
};

// One SavedFileCheck per driver, shared by every Play.
ActionDriver::ActionDriver() : saveCheck_(std::make_unique<SavedFileCheck>()) {}
ActionDriver::~ActionDriver() = default;

std::optional<std::string> ActionDriver::Play(std::span<const std::uint8_t> input) {
  // The previous session and its form are destroyed, so each input starts from nothing.
  session_ = std::make_unique<Session>(*saveCheck_);
  Bytes in(input);
  session_->OpenFile(in);
  session_->CheckAlways();
  // Stops when the input is used up, after kMostActions actions, or once a rule has broken.
  for (std::size_t action = 0; in.More() && action < kMostActions && !session_->broken; ++action) {
    session_->Act(in);
    session_->CheckAlways();
    // Counts actions over every Play of this driver, not only this one.
    ++actions_;
    // The number is 0-based and counts the actions after the opening file.
    if (session_->broken) *session_->broken += " (action " + std::to_string(action) + ")";
  }
  return session_->broken;
}
