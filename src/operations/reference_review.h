#pragma once

// "Apply Reference List": what carrying a curated list (the reference) over to the open one would
// do, shown before anything changes. The summary, the open list's channels in their order after
// the carry-over with how each was found, the reference's channels this list no longer has, and
// what to carry: order, locks, favourites. Nothing changes here; the window applies the choice
// once the dialog closes with Apply.

#include "database/channel_database.h"
#include "rescan/carry_over.h"
#include "ui/controls.h"
#include "ui/platform.h"

class ReferenceReview : public ModalDialog {
 public:
  ReferenceReview(const ChannelDatabase& reference, const ChannelDatabase& target,
                  const CarryOverPlan& plan);

  StaticText Summary;
  // "Num.", "Name", "Satellite", "Transponder", "Found": a row a channel of the open list.
  StringGrid ResultGrid{5, 1};
  // "Not In This List": the reference's channels without a partner, by name.
  StringGrid MissingGrid{1, 0};
  CheckBox Order;
  CheckBox Locks;
  CheckBox Favourites;
  Button ApplyButton;
  Button CancelButton;
  // kModalOk or kModalCancel once a button has closed the dialog; 0 while it is open.
  int ModalResult = 0;

  CarryOverChoice Choice() const { return {Order.checked, Locks.checked, Favourites.checked}; }
  // A box ticked or cleared: Apply needs something to carry.
  void CheckBoxClick();
  void ApplyClick();
  void CancelClick();

 private:
  void FillResult(const ChannelDatabase& target, const CarryOverPlan& plan);
  void FillMissing(const ChannelDatabase& reference, const CarryOverPlan& plan);
};
