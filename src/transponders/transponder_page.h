#pragma once

// The "Edit Transponders" page: the satellite choice, the grid of the chosen satellite's
// transponders, the "Transponder Edit" panel, the counters and their handlers. As on the other
// pages the panel always shows the stored record of the grid's current row; edits reach the table
// only through "Apply Changes", and every move or repaint of the grid drops them.

#include "database/channel_database.h"
#include "transponders/transponder_table.h"
#include "ui/controls.h"

// The limit the page enforces when adding, and shows beside each satellite's count.
constexpr int kTranspondersPerSatellite = 200;

class TransponderPage {
 public:
  explicit TransponderPage(ChannelDatabase& db);

  ComboBox ComboBox1;
  StringGrid TpGrid{4, 0};
  GroupBox GroupBox4;
  StaticText Label3;
  StaticText Label4;
  MaskEdit MaskEdit4;
  MaskEdit MaskEdit5;
  RadioGroup RadioGroup5;
  RadioGroup RadioGroup6;
  Button SpeedButton5;
  Button SpeedButton4;
  GroupBox GroupBox5;
  StaticText StaticText1;
  StaticText StaticText2;
  Button SpeedButton6;
  Button SpeedButton7;

  // The satellite slot chosen in ComboBox1, or -1 for none. It survives page switches and opens
  // of other files, unless the new file has no satellite in that slot.
  int chosenSatellite = -1;
  TransponderSlots SatelliteTransponderList;
  int listCount = 0;
  // The grid holds at least one transponder of the chosen satellite.
  bool listFilled = false;

  // Row 0 of the grid: "Frequency", "Polarity", "Symbol Rate", "F.E.C".
  void WriteHeaderTexts();

  void FillTransponderPage();
  void FillTransponderList();
  void ShowTransponder();

  void ComboBox1Change();
  bool TpGridSelectCell(int col, int row);
  void TpGridMouseWheelDown();
  void TpGridDrawCell();
  // Ctrl+A selects every row; Ctrl with any other key does nothing. Delete, Insert, Up and Down
  // act whatever else is held.
  void TpGridKeyDown(int key, ShiftState shift = {});

  // "Apply Changes"; throws ConversionError or RangeError, before anything is stored, for a number
  // that cannot be read or does not fit its field.
  void SpeedButton5Click();
  // "Cancel"
  void SpeedButton4Click();
  // "Add Transponder"
  void SpeedButton6Click();
  // "Delete Selected"
  void SpeedButton7Click();

 private:
  // A database without satellites: nothing to choose, count or edit.
  void ShowNoSatellites();
  // "00000" in both boxes, no item chosen, the panel and "Delete Selected" disabled.
  void ClearPanel();
  // One empty row, current.
  void ShowEmptyGrid();
  void ShowInGrid(int row);
  // The table slot of the grid's current row; only while listFilled.
  TTransponder& CurrentTransponder();

  ChannelDatabase& db_;
};
