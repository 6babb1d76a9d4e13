#include "transponders/transponder_page.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "database/fav_groups.h"
#include "record_texts/satellite_texts.h"
#include "record_texts/transponder_texts.h"
#include "ui/integer_text.h"

namespace {

const std::string kSatelliteCountText = "Number Of Transponders In The current Satellite : ";
const std::string kTableCountText = "Number Of Transponders In The Whole Data Base   : ";
const std::string kEmptyNumber = "00000";

// What the two number boxes take: five digits of MHz, and the 16 bits the symbol rate is kept in.
constexpr int kHighestFrequencyMhz = 99999;
constexpr int kHighestSymbolRate = 0xFFFF;
constexpr int kKhzPerMhz = 1000;

std::string ZeroPadded(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%05u", value);
  return text;
}

std::string TableCountText(const ChannelDatabase& db) {
  return kTableCountText + std::to_string(db.TransponderCount) + "/" +
         std::to_string(kTransponderCapacity);
}

}  // namespace

TransponderPage::TransponderPage(ChannelDatabase& db) : db_(db) {
  ComboBox1.enabled = false;
  TpGrid.colWidths = {66, 56, 68, 59};
  TpGrid.rangeSelect = true;
  GroupBox4.caption = "Transponder Edit";
  Label3.caption = "Frequency";
  Label4.caption = "Symbol Rate";
  for (MaskEdit* box : {&MaskEdit4, &MaskEdit5}) {
    box->mask = "99999;1; ";
    box->maxLength = 5;
  }
  RadioGroup5.caption = "Polarity";
  RadioGroup5.items = {"Horizontal", "Vertical"};
  RadioGroup6.caption = "F.E.C";
  RadioGroup6.items = {"None", "1/2", "2/3", "3/4", "5/6", "7/8", "Auto"};
  SpeedButton5.caption = "Apply Changes";
  SpeedButton4.caption = "Cancel";
  GroupBox5.caption = "Information";
  SpeedButton6.caption = "Add Transponder";
  SpeedButton7.caption = "Delete Selected";
  SatelliteTransponderList.fill(kNoTransponder);
  ShowNoSatellites();
}

void TransponderPage::WriteHeaderTexts() {
  TpGrid.SetCell(0, 0, "Frequency");
  TpGrid.SetCell(1, 0, "Polarity");
  TpGrid.SetCell(2, 0, "Symbol Rate");
  TpGrid.SetCell(3, 0, "F.E.C");
}

void TransponderPage::FillTransponderPage() {
  const int satellites = CountSatellites(db_);
  // A file opened since the choice was made may lack that satellite; the page must not go on
  // listing transponders under a choice the box cannot show.
  if (chosenSatellite >= satellites) chosenSatellite = -1;
  SatelliteTransponderList.fill(kNoTransponder);
  listCount = 0;
  listFilled = false;
  ComboBox1.items.clear();
  ComboBox1.itemIndex = -1;
  if (satellites == 0) {
    ShowNoSatellites();
    return;
  }

  ComboBox1.enabled = true;
  for (int slot = 0; slot < satellites; ++slot) {
    const TSatellite& s = db_.Config.Satellites[static_cast<std::size_t>(slot)];
    ComboBox1.items.push_back(SatelliteChoiceText(s));
  }
  if (chosenSatellite < 0) {
    // Only a choice just dropped can have left rows behind; nothing else has filled the grid.
    ShowEmptyGrid();
    ClearPanel();
    SpeedButton6.enabled = false;
    StaticText1.caption = kSatelliteCountText + ".../...";
    StaticText2.caption = TableCountText(db_);
    return;
  }
  ComboBox1.itemIndex = chosenSatellite;
  TpGrid.SelectRow(1);
  FillTransponderList();
}

void TransponderPage::FillTransponderList() {
  listCount = ListSatelliteTransponders(db_, static_cast<std::uint8_t>(chosenSatellite),
                                        SatelliteTransponderList);
  // A loaded file may hold more than the limit; the count shows the truth, as in 230/200.
  StaticText1.caption = kSatelliteCountText + std::to_string(listCount) + "/" +
                        std::to_string(kTranspondersPerSatellite);
  StaticText2.caption = TableCountText(db_);
  if (listCount == 0) {
    ShowEmptyGrid();
    listFilled = false;
    ClearPanel();
    SpeedButton6.enabled = true;
    return;
  }

  GroupBox4.enabled = true;
  SpeedButton7.enabled = true;
  SpeedButton6.enabled = listCount < kTranspondersPerSatellite;
  TpGrid.SetRowCount(listCount + 1);
  for (int row = 1; row <= listCount; ++row) ShowInGrid(row);
  ShowTransponder();
  listFilled = true;
}

void TransponderPage::ShowTransponder() {
  if (listCount == 0) return;
  const TTransponder& t = CurrentTransponder();
  MaskEdit4.text = ZeroPadded(t.Frequency() / kKhzPerMhz);
  MaskEdit5.text = ZeroPadded(t.SymbolRate());
  RadioGroup5.itemIndex = static_cast<int>(t.Polarity());
  // Code 7 has no item of its own; it means "Auto" too.
  const int lastFecItem = static_cast<int>(RadioGroup6.items.size()) - 1;
  RadioGroup6.itemIndex = std::min(static_cast<int>(t.Fec()), lastFecItem);
}

void TransponderPage::ComboBox1Change() {
  chosenSatellite = ComboBox1.itemIndex;
  FillTransponderPage();
}

bool TransponderPage::TpGridSelectCell(int /*col*/, int /*row*/) {
  if (listFilled) ShowTransponder();
  return true;
}

void TransponderPage::TpGridMouseWheelDown() {
  if (listFilled) ShowTransponder();
}

void TransponderPage::TpGridDrawCell() {
  if (listFilled) ShowTransponder();
}

void TransponderPage::TpGridKeyDown(int key, ShiftState shift) {
  if (shift.ctrl) {
    if (key == kKeyA && listCount >= 1) TpGrid.SelectRows(1, listCount);
    return;
  }
  switch (key) {
    case kKeyDelete:
      SpeedButton7Click();
      break;
    case kKeyInsert:
      SpeedButton6Click();
      break;
    case kKeyUp:
    case kKeyDown:
      if (listFilled) ShowTransponder();
      break;
    default:
      break;
  }
}

void TransponderPage::SpeedButton5Click() {
  if (!listFilled) return;
  // Both numbers are read before anything is written, so a bad one leaves the table as it was.
  // A symbol rate is never kept as its low 16 bits.
  const int mhz = StrToIntInRange(Trimmed(MaskEdit4.text), 0, kHighestFrequencyMhz, "Frequency");
  const int symbolRate =
      StrToIntInRange(Trimmed(MaskEdit5.text), 0, kHighestSymbolRate, "Symbol Rate");

  TTransponder& t = CurrentTransponder();
  t.SetFrequency(static_cast<std::uint32_t>(mhz) * kKhzPerMhz);
  t.SetSymbolRate(static_cast<std::uint16_t>(symbolRate));
  if (RadioGroup6.itemIndex >= 0) t.SetFec(static_cast<unsigned>(RadioGroup6.itemIndex));
  if (RadioGroup5.itemIndex >= 0) t.SetPolarity(static_cast<unsigned>(RadioGroup5.itemIndex));
  // Only the current row changes, even when several are selected.
  ShowInGrid(TpGrid.row);
}

void TransponderPage::SpeedButton4Click() {
  if (listFilled) ShowTransponder();
}

void TransponderPage::SpeedButton6Click() {
  if (chosenSatellite < 0 || listCount >= kTranspondersPerSatellite ||
      db_.TransponderCount >= kTransponderCapacity) {
    return;
  }
  AppendTransponder(db_, static_cast<std::uint8_t>(chosenSatellite));
  FillTransponderList();
  // The new transponder is last in table order, so it is the satellite's last row. Moving there
  // repaints the grid, which shows the new transponder in the panel.
  TpGrid.SelectRow(listCount);
  ShowTransponder();
}

void TransponderPage::SpeedButton7Click() {
  if (listCount == 0) return;
  const int top = std::clamp(TpGrid.selection.top, 1, listCount);
  const int bottom = std::clamp(TpGrid.selection.bottom, top, listCount);
  // Every row still names the slot it named when the command began: the list is rebuilt after.
  DeleteTransponders(db_, std::span(SatelliteTransponderList)
                              .subspan(static_cast<std::size_t>(top - 1),
                                       static_cast<std::size_t>(bottom - top + 1)));
  CompactTransponders(db_);
  // At once, so that a save straight after the deletion writes groups that match the services.
  ReconcileFavourites(db_);
  FillTransponderPage();
  if (listCount == 0) return;
  // The row that followed the deleted rows, or the last row when they reached the end. Comparing
  // the new count with the old bottom row instead would, after rows 2 to 8 of 10, land on the
  // second row after the block, where the next Delete takes a transponder the user never chose.
  TpGrid.SelectRow(std::min(top, listCount));
  ShowTransponder();
}

void TransponderPage::ShowNoSatellites() {
  ComboBox1.enabled = false;
  ShowEmptyGrid();
  ClearPanel();
  SpeedButton6.enabled = false;
  StaticText1.caption = kSatelliteCountText + ".../...";
  StaticText2.caption = kTableCountText + "..../....";
}

void TransponderPage::ClearPanel() {
  MaskEdit4.text = kEmptyNumber;
  MaskEdit5.text = kEmptyNumber;
  RadioGroup5.itemIndex = -1;
  RadioGroup6.itemIndex = -1;
  GroupBox4.enabled = false;
  SpeedButton7.enabled = false;
}

void TransponderPage::ShowEmptyGrid() {
  TpGrid.SetRowCount(TpGrid.fixedRows + 1);
  TpGrid.SelectRow(1);
  for (int col = 0; col < TpGrid.ColCount(); ++col) TpGrid.SetCell(col, 1, "");
}

void TransponderPage::ShowInGrid(int row) {
  const TTransponder& t = db_.Transponders.at(SatelliteTransponderList.at(row - 1));
  TpGrid.SetCell(0, row, std::to_string(t.Frequency() / kKhzPerMhz));
  TpGrid.SetCell(1, row, PolarityText(t.Polarity()));
  TpGrid.SetCell(2, row, std::to_string(t.SymbolRate()));
  TpGrid.SetCell(3, row, FecText(t.Fec()));
}

TTransponder& TransponderPage::CurrentTransponder() {
  return db_.Transponders.at(SatelliteTransponderList.at(static_cast<std::size_t>(TpGrid.row - 1)));
}
