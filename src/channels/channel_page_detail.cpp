// The grid's marks and the "Channel Edit" panel of the channel page.

#include <algorithm>
#include <string>

#include "channels/channel_detail.h"
#include "channels/channel_page.h"
#include "channels/service_location_texts.h"
#include "database/fav_groups.h"
#include "ui/integer_text.h"

namespace {

constexpr int kLockColumn = 2;
constexpr int kFirstFavColumn = 3;

}  // namespace

int ChannelPage::SlotInRow(int row) const {
  const ChannelView& view = *view_;
  if (row < 1 || row > view.count) return -1;
  const std::int32_t slot = view.entries[static_cast<std::size_t>(row - 1)];
  return slot >= 0 && slot < db_.ServiceCount ? slot : -1;
}

void ChannelPage::ShowChannelDetail() {
  const int slot = SlotInRow(ChGrid.row);
  if (slot < 0) return;
  const TService& s = db_.Services[static_cast<std::size_t>(slot)];
  chName.text = s.Name();
  proName.text = s.Provider();
  pcrPid.text = std::to_string(s.PcrPid());
  serID.text = std::to_string(s.ServiceId());
  vPid.text = std::to_string(s.VideoPid());
  aPid.text = std::to_string(s.AudioPid());
  RadioGroup9.itemIndex = s.IsRadio() ? 1 : 0;
  RadioGroup10.itemIndex = s.Scrambled() ? 1 : 0;
  StaticText3.caption = SatelliteText(db_, s);
  StaticText4.caption = TransponderText(db_, s);
}

void ChannelPage::ClearChannelDetail() {
  chName.text.clear();
  proName.text.clear();
  StaticText3.caption.clear();
  StaticText4.caption.clear();
  pcrPid.text = "0000";
  serID.text = "00000";
  vPid.text = "0000";
  aPid.text = "0000";
  RadioGroup9.itemIndex = -1;
  RadioGroup10.itemIndex = -1;
}

void ChannelPage::ChGridDrawCell() {
  if (view_->gridFilled) ShowChannelDetail();
}

bool ChannelPage::ChGridCellTicked(int col, int row) const {
  if (!view_->gridFilled || col < kLockColumn || col >= ChGrid.ColCount()) return false;
  const int slot = SlotInRow(row);
  if (slot < 0) return false;
  const TService& s = db_.Services[static_cast<std::size_t>(slot)];
  if (col == kLockColumn) return s.Locked();
  return IsInFavGroup(db_, s.Index(), col - kFirstFavColumn);
}

bool ChannelPage::ChGridSelectCell(int /*col*/, int /*row*/) {
  if (view_->gridFilled) ShowChannelDetail();
  return true;
}

void ChannelPage::ChGridMouseWheelDown() {
  if (view_->gridFilled) ShowChannelDetail();
}

void ChannelPage::SpeedButton8Click() {
  if (!view_->gridFilled) return;
  const int r = ChGrid.row;
  const int slot = SlotInRow(r);
  if (slot < 0) return;

  // Every box is read before anything is written, in this order, so the first box that holds no
  // number is the one reported and the service stays as it was.
  ChannelDetail detail;
  detail.name = chName.text;
  detail.provider = proName.text;
  detail.radio = RadioGroup9.itemIndex != 0;
  // The box admits five digits, the field holds 16 bits: a number past them is refused rather
  // than stored as its low 16 bits, which would name another service.
  detail.serviceId = StrToIntInRange(Trimmed(serID.text), 0, 65535, "Service ID");
  detail.videoPid = StrToInt(Trimmed(vPid.text));
  detail.audioPid = StrToInt(Trimmed(aPid.text));
  detail.pcrPid = StrToInt(Trimmed(pcrPid.text));
  detail.scrambled = RadioGroup10.itemIndex == 1;

  TService copy = db_.Services[static_cast<std::size_t>(slot)];
  ApplyChannelDetail(copy, detail);
  db_.Services[static_cast<std::size_t>(slot)] = copy;

  RefreshAndFocusGrid();
  // The row number stays current, now perhaps showing another service; past the end, the last.
  if (view_->count > 0 && ChGrid.RowCount() >= 3) {
    ChGrid.SelectRow(std::min(r, ChGrid.RowCount() - 1));
  }
}
