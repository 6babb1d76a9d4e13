#pragma once

// "Compare With File": what vcntool diff OPENED OTHER reports of the open list and another file,
// a line a change, grouped as the report groups them, with the counts. A change of a channel of
// the open list can be shown on the channel page.

#include <vector>

#include "database/channel_database.h"
#include "rescan/channel_diff.h"
#include "ui/controls.h"
#include "ui/platform.h"

class FileComparison : public ModalDialog {
 public:
  FileComparison(const ChannelDatabase& opened, const ChannelDatabase& other);

  StaticText Counts;
  // "Change", "What": a row a change; "No differences." alone when there is none.
  StringGrid ChangesGrid{2, 0};
  Button ShowChannelButton;  // "Show Channel"
  Button CloseButton;        // "Close"
  // kModalOk once Show Channel closed the dialog, kModalCancel once Close did; 0 while it is open.
  int ModalResult = 0;
  // The open list's service to show once the dialog has closed with kModalOk, or -1.
  int ChannelToShow = -1;

  // The current row moved: Show Channel can act on a row of an open list's channel only.
  void ChangesGridMoved();
  void ShowChannelClick();
  void CloseClick();

 private:
  std::vector<int> rowSlots_;  // by grid row: the open list's service the change speaks of, or -1
};
