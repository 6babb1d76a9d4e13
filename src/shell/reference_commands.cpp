// The window's commands that read a second channel file beside the open one.

#include <memory>
#include <string>

#include "operations/file_comparison.h"
#include "operations/reference_review.h"
#include "shell/main_form.h"

namespace {

// The checks of an open run for the reference too, but its status texts would only hide what the
// status bar says of the open list.
class QuietStatus : public StatusSink {
 public:
  void SetStatus(std::string_view) override {}
};

}  // namespace

bool TForm1::ReadSecondFile(ChannelDatabase& db) {
  const std::optional<SystemPath> chosen =
      platform_.ChooseFileToOpen({"VORN Channel Files (*.vcn)", "vcn", session.paths.FileFolder});
  if (!chosen) return false;
  QuietStatus quiet;
  ChannelFileSession readOnly;
  return !ReadChannelFile(*chosen, db, readOnly, {files_, quiet, platform_});
}

void TForm1::ApplyReferenceClick() {
  if (!PageControl1.enabled) return;
  const auto reference = std::make_unique<ChannelDatabase>();
  if (!ReadSecondFile(*reference)) return;

  const CarryOverPlan plan = PlanCarryOver(*reference, *database);
  ReferenceReview review(*reference, *database, plan);
  if (platform_.RunModal(review) != kModalOk) return;
  ApplyCarryOver(*reference, plan, review.Choice(), *database);
  PageControl1Change();
  const CarryOverSummary& s = plan.summary;
  std::string status = "Reference list applied: ";
  status += std::to_string(s.matchedByServiceId + s.matchedByName);
  status += " channels matched, ";
  status += std::to_string(s.unmatchedTarget);
  status += " new.";
  StatusBar1.simpleText = status;
}

void TForm1::CompareClick() {
  if (!PageControl1.enabled) return;
  const auto other = std::make_unique<ChannelDatabase>();
  if (!ReadSecondFile(*other)) return;
  FileComparison comparison(*database, *other);
  if (platform_.RunModal(comparison) != kModalOk || comparison.ChannelToShow < 0) return;
  ShowChannel(comparison.ChannelToShow);
}
