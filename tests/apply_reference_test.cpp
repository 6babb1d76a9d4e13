// "Apply Reference List..." through the window's logic: the reference read with every check of
// Open, the review, and the carry-over applied as vcntool carry-over applies it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/fav_groups.h"
#include "operations/reference_review.h"
#include "rescan/carry_over.h"
#include "shell/main_form.h"
#include "support/channel_file_builder.h"
#include "support/form_fixture.h"
#include "support/scanned_list.h"

namespace {

const std::string kScan = "/d/scan.vcn";
const std::string kReference = "/d/mylist.vcn";

// Stores a reference list and its rescan with every kind of change as files, and opens the scan in
// the form before each test.
class ApplyReferenceTest : public FormFixture {
 protected:
  std::unique_ptr<ChannelDatabase> reference = MakeScannedList({});
  std::unique_ptr<ChannelDatabase> scan = Rescan(*reference, EveryKindOfChange());
  // Counts the review dialogs shown, so a test can tell that a refused reference never reached the
  // review.
  int reviews = 0;

  void SetUp() override {
    files.files[kReference] = MakeChannelFile(*reference);
    files.files[kScan] = MakeChannelFile(*scan);
    form.Run([this] { form.OpenFile(SystemPath(kScan)); });
    // Opening the scan must show no message, or every later message count would be off.
    ASSERT_TRUE(platform.messages.empty());
  }
  // The reference chosen, and the review answered by answer.
  void Apply(const std::string& path, const std::function<void(ReferenceReview&)>& answer) {
    // Queued as the answer to the next file chooser, so ApplyReferenceClick reads this path.
    platform.chosenFiles.push_back(path);
    // Every modal dialog in this run is cast to the review, and the ModalResult that answer leaves
    // is returned as the dialog's outcome.
    platform.modalAnswer = [this, answer](ModalDialog& dialog) {
      ++reviews;
      auto& review = dynamic_cast<ReferenceReview&>(dialog);
      answer(review);
      return review.ModalResult;
    };
    form.Run([this] { form.ApplyReferenceClick(); });
  }
  static void ClickApply(ReferenceReview& review) { review.ApplyClick(); }
  // What vcntool carry-over REFERENCE SCAN writes, made by the same core function.
  std::vector<std::uint8_t> CarriedByTheTool(const ChannelDatabase& from) {
    // Both copies have their favourites reconciled before the reference is carried onto the scan
    // copy. The form's own database is untouched.
    const auto opened = std::make_unique<ChannelDatabase>(*scan);
    ReconcileFavourites(*opened);
    auto ref = std::make_unique<ChannelDatabase>(from);
    ReconcileFavourites(*ref);
    CarryOver(*ref, *opened);
    return MakeChannelFile(*opened);
  }
  std::vector<std::uint8_t> SavedByTheWindow() {
    form.Run([this] { form.SaveClick(); });
    // Saving writes the opened file under the NEW_ prefix; at() throws, and so fails the test, if
    // no such file was written.
    return files.files.at("/d/NEW_scan.vcn");
  }
};

TEST_F(ApplyReferenceTest, TheReviewShowsTheSummaryTheNewOrderAndWhatIsGone) {
  Apply(kReference, [](ReferenceReview& review) {
    // Only the summary's first line is checked.
    EXPECT_EQ(review.Summary.caption.substr(0, review.Summary.caption.find('\n')),
              "Matched by service ID: 110");
    // Row 0 holds the headers. The result lists the 120 reference services less the 8 gone, plus
    // the 10 the rescan added, which makes 122.
    EXPECT_EQ(review.ResultGrid.RowCount() - 1, 120 - 8 + 10);
    EXPECT_EQ(review.ResultGrid.Cell(1, 1), "Channel 1 New");  // renamed by the rescan
    // Cell takes column then row. Column 0 holds the position and column 4 how the row was
    // matched; the last row is one of the new services.
    EXPECT_EQ(review.ResultGrid.Cell(0, 1), "1");
    EXPECT_EQ(review.ResultGrid.Cell(4, 1), "by service ID");
    const int last = review.ResultGrid.RowCount() - 1;
    EXPECT_EQ(review.ResultGrid.Cell(4, last), "new in this list");
    EXPECT_EQ(review.MissingGrid.RowCount() - 1, 8);
    // Every part is ticked to start with.
    EXPECT_TRUE(review.Order.checked && review.Locks.checked && review.Favourites.checked);
    review.CancelClick();
  });
  EXPECT_EQ(reviews, 1);
}

// Saving after Apply writes what vcntool carry-over writes, byte for byte, as one undo step.
TEST_F(ApplyReferenceTest, ApplyCarriesEverythingAsTheToolDoesInOneUndoStep) {
  const ChannelDatabase before = *form.database;
  Apply(kReference, ClickApply);
  EXPECT_TRUE(platform.messages.empty());
  // 112 matched is 110 by service ID plus 2 by name.
  EXPECT_EQ(form.StatusBar1.simpleText, "Reference list applied: 112 channels matched, 10 new.");
  const ChannelDatabase applied = *form.database;
  form.Run([this] { form.UndoClick(); });
  EXPECT_TRUE(*form.database == before);
  // The apply is one step: after undoing it, nothing is left to undo.
  EXPECT_FALSE(form.history.CanUndo());
  form.Run([this] { form.RedoClick(); });
  EXPECT_TRUE(*form.database == applied);
  // Saved after the redo, so the file holds the redone state.
  EXPECT_EQ(SavedByTheWindow(), CarriedByTheTool(*reference));
}

TEST_F(ApplyReferenceTest, CancelChangesNothingAndLeavesNoUndoStep) {
  const ChannelDatabase before = *form.database;
  Apply(kReference, [](ReferenceReview& review) { review.CancelClick(); });
  EXPECT_TRUE(*form.database == before);
  EXPECT_FALSE(form.history.CanUndo());
  // Nor is the file marked as changed.
  EXPECT_FALSE(form.history.HasUnsavedChanges());
}

// Each part alone changes only its part.
TEST_F(ApplyReferenceTest, EachCheckBoxCarriesItsPartAlone) {
  int variant = 0;
  // Each on a copy of the scan of its own: the open one stays held until another opens.
  const auto carried = [&](bool order, bool locks, bool favourites) {
    const std::string copy = "/d/scan" + std::to_string(++variant) + ".vcn";
    // Each round opens a fresh copy of the scan's bytes under a new name.
    files.files[copy] = files.files.at(kScan);
    form.Run([&] { form.OpenFile(SystemPath(copy)); });
    // Confirms that the copy, not the previous file, is the one open.
    EXPECT_EQ(form.session.paths.FilePath, SystemPath(copy));
    Apply(kReference, [&](ReferenceReview& review) {
      review.Order.checked = order;
      review.Locks.checked = locks;
      review.Favourites.checked = favourites;
      // The boxes are set first and CheckBoxClick then lets the review take in the new ticks
      // before Apply.
      review.CheckBoxClick();
      review.ApplyClick();
    });
    return std::make_unique<ChannelDatabase>(*form.database);
  };
  // Opening each copy replaces a changed list, and Discard answers the question about saving it.
  platform.saveAnswer = SaveChoice::Discard;
  const auto opened = std::make_unique<ChannelDatabase>(*form.database);
  const auto orderOnly = carried(true, false, false);
  const auto locksOnly = carried(false, true, false);
  const auto favouritesOnly = carried(false, false, true);

  // Order alone brings the reference's order, which puts the renamed first channel first, unlike
  // in the opened scan.
  EXPECT_EQ(AllNames(*orderOnly)[0], "Channel 1 New");
  EXPECT_NE(AllNames(*opened)[0], "Channel 1 New");
  for (const auto* db : {orderOnly.get(), locksOnly.get(), favouritesOnly.get()}) {
    // No part adds or removes services.
    EXPECT_EQ(db->ServiceCount, opened->ServiceCount);
  }
  EXPECT_EQ(AllNames(*locksOnly), AllNames(*opened));
  EXPECT_EQ(AllNames(*favouritesOnly), AllNames(*opened));
  int locked[3] = {};
  for (int slot = 0; slot < opened->ServiceCount; ++slot) {
    locked[0] += orderOnly->Services[slot].Locked();
    locked[1] += locksOnly->Services[slot].Locked();
    locked[2] += favouritesOnly->Services[slot].Locked();
  }
  EXPECT_EQ(locked[0], 0) << "a rescan has no locks, and order alone carries none";
  EXPECT_GT(locked[1], 0);
  EXPECT_EQ(locked[2], 0);
  // Groups change only with Favourites ticked, and then they take the reference's group name.
  EXPECT_EQ(orderOnly->Config.FavGroups[0].Count(), opened->Config.FavGroups[0].Count());
  EXPECT_NE(favouritesOnly->Config.FavGroups[0].Count(), opened->Config.FavGroups[0].Count());
  EXPECT_EQ(favouritesOnly->Config.FavGroups[0].Name(), reference->Config.FavGroups[0].Name());
  EXPECT_EQ(locksOnly->Config.FavGroups[0].Count(), opened->Config.FavGroups[0].Count());

  // With nothing ticked there is nothing to apply.
  Apply(kReference, [](ReferenceReview& review) {
    review.Order.checked = review.Locks.checked = review.Favourites.checked = false;
    review.CheckBoxClick();
    // With all three boxes unticked Apply is disabled, and clicking it anyway leaves ModalResult
    // at 0.
    EXPECT_FALSE(review.ApplyButton.enabled);
    review.ApplyClick();
    EXPECT_EQ(review.ModalResult, 0);
    review.CancelClick();
  });
}

TEST_F(ApplyReferenceTest, ARefusedReferenceShowsTheOpensMessageAndChangesNothing) {
  // A four-byte file that Open refuses as the wrong format.
  files.files["/d/broken.vcn"] = {'V', 'O', 'R', 'A'};
  const ChannelDatabase before = *form.database;
  Apply("/d/broken.vcn", ClickApply);
  // A path with no file behind it.
  Apply("/d/missing.vcn", ClickApply);
  EXPECT_EQ(reviews, 0);
  ASSERT_EQ(platform.messages.size(), 2u);
  // The messages are the ones Open shows for the same files.
  EXPECT_EQ(platform.messages[0], (ShownMessage{"Error[2] : Wrong file format, Not a VORN File!",
                                                "File Error", MessageIcon::Error}));
  EXPECT_EQ(platform.messages[1].text, "Error[1] : Couldn't open VORN channel file.\n");
  EXPECT_TRUE(*form.database == before);
  EXPECT_FALSE(form.history.CanUndo());
  // The scan stays held and open.
  EXPECT_TRUE(files.IsHeld(kScan));
  EXPECT_EQ(form.session.paths.FilePath, SystemPath(kScan));
}

// The reference is only read: the open file itself may be one, and nothing stays held.
TEST_F(ApplyReferenceTest, TheReferenceMayBeTheOpenFileOrAnEmptyListAndIsNeverHeld) {
  // The open file itself serves as the reference and is read without a message.
  Apply(kScan, ClickApply);
  EXPECT_EQ(reviews, 1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(files.IsHeld(kReference));
  files.files["/d/empty.vcn"] = MakeChannelFile(MakeDatabase({.services = 0}));
  Apply("/d/empty.vcn", [](ReferenceReview& review) {
    // When nothing is missing, the missing grid shows one empty row, and every service of the scan
    // is new.
    EXPECT_EQ(review.MissingGrid.RowCount(), 2);  // an empty row
    EXPECT_EQ(review.ResultGrid.Cell(4, 1), "new in this list");
    review.ApplyClick();
  });
  // Neither reference stays held; only the scan does.
  EXPECT_FALSE(files.IsHeld("/d/empty.vcn"));
  EXPECT_TRUE(files.IsHeld(kScan));
}

}  // namespace
