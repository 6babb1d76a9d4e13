// "Compare With File..." through the window's logic: the report vcntool diff prints, grouped, and
// a channel of the open list shown on the channel page.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/latin1_text.h"
#include "operations/file_comparison.h"
#include "rescan/diff_report.h"
#include "shell/main_form.h"
#include "support/channel_file_builder.h"
#include "support/form_fixture.h"
#include "support/scanned_list.h"

namespace {

// The members are built before SetUp runs, so the list and its rescan with every kind of change
// exist when SetUp writes them as files and opens the list in the form.
class FileComparisonTest : public FormFixture {
 protected:
  std::unique_ptr<ChannelDatabase> list = MakeScannedList({});
  std::unique_ptr<ChannelDatabase> scan = Rescan(*list, EveryKindOfChange());

  void SetUp() override {
    files.files["/d/list.vcn"] = MakeChannelFile(*list);
    files.files["/d/scan.vcn"] = MakeChannelFile(*scan);
    form.Run([this] { form.OpenFile(SystemPath("/d/list.vcn")); });
  }
  // The path is queued as the file chooser's answer. The modal answer hands the comparison window
  // to the test's code and closes it with the result that code leaves.
  void Compare(const std::string& path, const std::function<void(FileComparison&)>& answer) {
    platform.chosenFiles.push_back(path);
    platform.modalAnswer = [answer](ModalDialog& dialog) {
      auto& comparison = dynamic_cast<FileComparison&>(dialog);
      answer(comparison);
      return comparison.ModalResult;
    };
    form.Run([this] { form.CompareClick(); });
  }
};

TEST_F(FileComparisonTest, ListsWhatTheToolReportsAndShowsAChannelOfTheOpenList) {
  // The expected diff and report come from the same two databases the window compares.
  const ChannelDiff diff = CompareChannelDatabases(*form.database, *scan);
  const std::vector<DiffReportLine> report = DiffReport(diff, *form.database, *scan);
  int renamedRow = -1;
  Compare("/d/scan.vcn", [&](FileComparison& comparison) {
    EXPECT_EQ(comparison.Counts.caption, DiffCountLine(diff));
    // Row 0 is the header, so grid row r shows report line r - 1.
    ASSERT_EQ(comparison.ChangesGrid.RowCount() - 1, static_cast<int>(report.size()));
    for (int row = 1; row < comparison.ChangesGrid.RowCount(); ++row) {
      const std::string change = comparison.ChangesGrid.Cell(0, row);
      EXPECT_FALSE(change.starts_with("service")) << "the window says channel";
      // Only the first renamed row is kept.
      if (change == "channel renamed" && renamedRow < 0) renamedRow = row;
    }
    ASSERT_GT(renamedRow, 0);
    comparison.ChangesGrid.SelectRow(1);  // a satellite: nothing to show
    comparison.ChangesGridMoved();
    EXPECT_FALSE(comparison.ShowChannelButton.enabled);
    comparison.ChangesGrid.SelectRow(renamedRow);
    comparison.ChangesGridMoved();
    EXPECT_TRUE(comparison.ShowChannelButton.enabled);
    comparison.ShowChannelClick();
  });
  // The grid row of the renamed channel maps to report line renamedRow - 1, whose olderSlot is its
  // slot in the open list.
  const int slot = report[static_cast<std::size_t>(renamedRow - 1)].olderSlot;
  ASSERT_GE(slot, 0);
  EXPECT_EQ(form.PageControl1.activePageIndex, TForm1::kChannelsPage);
  const int row = form.channels.ChGrid.row;
  // The grid row is 1-based, while View().entries starts at 0.
  EXPECT_EQ(form.channels.View().entries[static_cast<std::size_t>(row - 1)], slot);
  EXPECT_EQ(form.channels.chName.text, form.database->Services[slot].Name());
  // Showing a channel records no step in the history.
  EXPECT_FALSE(form.history.CanUndo());
}

TEST_F(FileComparisonTest, TheSameFileHasNoDifferencesAndARefusedOneChangesNothing) {
  Compare("/d/list.vcn", [](FileComparison& comparison) {
    EXPECT_EQ(comparison.ChangesGrid.Cell(0, 1), "No differences.");
    EXPECT_FALSE(comparison.ShowChannelButton.enabled);
    comparison.CloseClick();
  });
  int shown = 0;
  // The missing file fails to open, so the comparison window is never shown.
  Compare("/d/missing.vcn", [&](FileComparison&) { ++shown; });
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Error[1] : Couldn't open VORN channel file.\n");
  // The refused open leaves the satellite page active.
  EXPECT_EQ(form.PageControl1.activePageIndex, TForm1::kSatellitesPage);
}

}  // namespace

namespace {

// The report is UTF-8 made from 8-bit receiver text; the grid takes it back to 8-bit text.
TEST(Utf8ToLatin1, TakesBackWhatLatin1ToUtf8MadeAndMarksTheRest) {
  std::string every;
  // Byte 0 is left out; every other byte must survive the trip through UTF-8 unchanged.
  for (int byte = 1; byte < 256; ++byte) every.push_back(static_cast<char>(byte));
  EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(every)), every);
  EXPECT_EQ(Utf8ToLatin1("a\xE2\x82\xAC"
                         "b"),
            "a?b");  // the euro sign
}

}  // namespace
