/*
 * Builds the review's controls from a finished carry-over plan. The constructor captions the boxes
 * and buttons, takes the summary from the plan's text, and fills two grids: one row per target
 * slot in the plan's order, and one per reference service with no partner. After that only the
 * click handlers change state: the boxes decide whether Apply is enabled, and Apply or Cancel set
 * ModalResult.
 */
#include "operations/reference_review.h"

#include <optional>
#include <string>

#include "operations/chooser.h"
#include "record_texts/satellite_texts.h"

namespace {

CheckBox Ticked(const char* caption) {
  CheckBox box;
  box.caption = caption;
  box.checked = true;
  return box;
}

Button Captioned(const char* caption) {
  Button button;
  button.caption = caption;
  return button;
}

// Labels a target slot for the Found column. No partner means the channel is new; otherwise the
// rule stored at the partner's slot in ruleOf picks between service ID and name.
const char* FoundText(const ServiceMatching& matching, int targetSlot) {
  const int partner = matching.pairs.firstOf[static_cast<std::size_t>(targetSlot)];
  if (partner == kNoSlot) return "new in this list";
  return matching.ruleOf[static_cast<std::size_t>(partner)] == MatchRule::ServiceId
             ? "by service ID"
             : "by name";
}

}  // namespace

ReferenceReview::ReferenceReview(const ChannelDatabase& reference, const ChannelDatabase& target,
                                 const CarryOverPlan& plan)
    : Order(Ticked("Order")),
      Locks(Ticked("Locks")),
      Favourites(Ticked("Favourites")),
      ApplyButton(Captioned("Apply")),
      CancelButton(Captioned("Cancel")) {
  Summary.caption = CarryOverSummaryText(plan.summary);
  if (!Summary.caption.empty()) Summary.caption.pop_back();  // no empty last line
  ResultGrid.colWidths = {48, 200, 150, 160, 110};
  MissingGrid.colWidths = {200};
  FillResult(target, plan);
  FillMissing(reference, plan);
}

void ReferenceReview::FillResult(const ChannelDatabase& target, const CarryOverPlan& plan) {
  const std::size_t rows = plan.order.size();
  // One extra row for the headers, so position p lands in row p+1 and Num. is 1-based: the first
  // channel in plan order is row 1, numbered 1.
  ResultGrid.SetRowCount(static_cast<int>(rows) + 1);
  const char* headers[] = {"Num.", "Name", "Satellite", "Transponder", "Found"};
  for (int col = 0; col < 5; ++col) ResultGrid.SetCell(col, 0, headers[col]);
  for (std::size_t position = 0; position < rows; ++position) {
    const int slot = plan.order[position];
    const TService& service = target.Services[static_cast<std::size_t>(slot)];
    const std::optional<TTransponder> transponder = FindTransponder(target, service.TpIndex());
    // A transponder index that finds nothing blanks both the Satellite and Transponder cells; a
    // satellite that is not found blanks only the Satellite cell.
    const std::optional<TSatellite> satellite =
        transponder ? FindSatellite(target, transponder->SatIndex()) : std::nullopt;
    const int row = static_cast<int>(position) + 1;
    ResultGrid.SetCell(0, row, std::to_string(row));
    ResultGrid.SetCell(1, row, service.Name());
    ResultGrid.SetCell(2, row, satellite ? SatelliteChoiceText(*satellite) : std::string());
    ResultGrid.SetCell(3, row, transponder ? TransponderLabel(*transponder) : std::string());
    ResultGrid.SetCell(4, row, FoundText(plan.matching, slot));
  }
}

void ReferenceReview::FillMissing(const ChannelDatabase& reference, const CarryOverPlan& plan) {
  // Sized as the summary's unmatched-reference count plus the header row; each unpaired reference
  // slot below fills the next row, and ++row makes the first one row 1.
  MissingGrid.SetRowCount(plan.summary.unmatchedReference + 1);
  MissingGrid.SetCell(0, 0, "Not In This List");
  int row = 0;
  for (int slot = 0; slot < reference.ServiceCount; ++slot) {
    if (plan.matching.pairs.FirstPaired(slot)) continue;
    MissingGrid.SetCell(0, ++row, reference.Services[static_cast<std::size_t>(slot)].Name());
  }
}

void ReferenceReview::CheckBoxClick() {
  // Apply stays enabled while at least one box is ticked; clearing Order, Locks and Favourites
  // together makes it false.
  ApplyButton.enabled = Order.checked || Locks.checked || Favourites.checked;
}

void ReferenceReview::ApplyClick() {
  if (ApplyButton.enabled) ModalResult = kModalOk;
}

void ReferenceReview::CancelClick() {
  ModalResult = kModalCancel;
}
