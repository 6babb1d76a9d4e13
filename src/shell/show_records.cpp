// Showing one record on its page, for the dialogs that name records: the channel of a change in
// the comparison, the satellite, transponder, channel or group a finding of the check lies in.

#include "channels/channel_filter.h"
#include "record_texts/satellite_texts.h"
#include "shell/main_form.h"

// A slot outside the services does nothing, not even a page switch. The filter is reset, and set
// to radio for a radio service, before PageControl1Change, so the refreshed view can list the
// slot. View entry 0 sits in grid row 1 below the header, so a slot found at entry 4 selects row
// 5; a slot the view lacks leaves the selection as it was.
void TForm1::ShowChannel(int slot) {
  if (slot < 0 || slot >= database->ServiceCount) return;
  ResetChannelView(channels.channelFilter);
  if (database->Services[static_cast<std::size_t>(slot)].IsRadio()) {
    channels.channelFilter.kind = ChannelFilter::kRadio;
  }
  PageControl1.activePageIndex = kChannelsPage;
  PageControl1Change();
  const ChannelView& view = channels.View();
  for (int row = 0; row < view.count; ++row) {
    if (view.entries[static_cast<std::size_t>(row)] == slot) {
      channels.ChGrid.SelectRow(row + 1);
      channels.ChGridDrawCell();
      break;
    }
  }
  channels.ChGrid.takesFocus = true;
}

// The page is refreshed first so the grid's row count is current. With one header row and three
// satellites, RowCount is 4: slots 0 to 2 select rows 1 to 3, and any other slot only switches the
// page.
void TForm1::ShowSatellite(int slot) {
  PageControl1.activePageIndex = kSatellitesPage;
  PageControl1Change();
  // The satellites in use are packed from the first slot, row 1 showing slot 0.
  if (slot >= 0 && slot + 1 < satellites.SatGrid.RowCount()) {
    satellites.SatGrid.SelectRow(slot + 1);
    satellites.SatGridDrawCell();
  }
  satellites.SatGrid.takesFocus = true;
}

void TForm1::ShowTransponder(int slot) {
  PageControl1.activePageIndex = kTranspondersPage;
  // The transponder's satellite becomes the page's choice before the refresh, so the rebuilt list
  // can hold the slot. An index at or past the satellites in use keeps the old choice.
  if (slot >= 0 && slot < database->TransponderCount) {
    const int satellite = database->Transponders[static_cast<std::size_t>(slot)].SatIndex();
    if (satellite < CountSatellites(*database)) transponders.chosenSatellite = satellite;
  }
  PageControl1Change();
  // Grid row r lists SatelliteTransponderList[r - 1]; a slot not in the list matches no row, and
  // the selection stays.
  for (int row = 1; row <= transponders.listCount; ++row) {
    if (transponders.SatelliteTransponderList[static_cast<std::size_t>(row - 1)] == slot) {
      transponders.TpGrid.SelectRow(row);
      transponders.TpGridDrawCell();
      break;
    }
  }
  transponders.TpGrid.takesFocus = true;
}

void TForm1::ShowFavouriteGroup(int group) {
  // A group outside 0 to kFavGroupCount - 1 keeps the group already chosen but still switches to
  // the page.
  if (group >= 0 && group < kFavGroupCount)
    favourites.chosenGroup = static_cast<std::uint8_t>(group);
  PageControl1.activePageIndex = kFavouritesPage;
  PageControl1Change();
  favourites.FavGrid.takesFocus = true;
}

void TForm1::ShowFinding(const FindingLocation& where) {
  switch (where.place) {
    case FindingPlace::Service:
      ShowChannel(where.slot);
      break;
    case FindingPlace::Transponder:
      ShowTransponder(where.slot);
      break;
    case FindingPlace::Satellite:
      ShowSatellite(where.slot);
      break;
    case FindingPlace::FavouriteGroup:
      ShowFavouriteGroup(where.slot);
      break;
  }
}
