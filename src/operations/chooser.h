#pragma once

// The "Select A Satellite & A Transponder" dialog that a new channel needs: first a satellite in
// use, then one of its transponders. It hands back the chosen transponder's slot, or -1, and
// changes nothing in the database.

#include <string>

#include "database/channel_database.h"
#include "transponders/transponder_table.h"
#include "ui/controls.h"
#include "ui/platform.h"

constexpr int kNoChoice = -1;

// Whole MHz, polarity, symbol rate and FEC, two spaces apart: "10714  V  22000  3/4".
std::string TransponderLabel(const TTransponder& transponder);

class TForm2 : public ModalDialog {
 public:
  // Fills the choices at once, as the dialog does when it is made; chooserResult is the caller's,
  // written when the dialog closes through one of its buttons.
  TForm2(const ChannelDatabase& db, int& chooserResult);

  GroupBox GroupBox1;  // "Choose A Satellite"
  ComboBox ComboBox1;
  GroupBox GroupBox2;  // "Choose A Transponder"
  ComboBox ComboBox2;
  Button SpeedButton1;  // "Confirm"
  Button SpeedButton2;  // "Cancel"

  int chosenSatellite = kNoChoice;
  TransponderSlots listedTransponders{};
  int listedCount = 0;
  int chosenTransponder = kNoChoice;
  // kModalOk or kModalCancel once a button has closed the dialog; 0 while it is open.
  int ModalResult = 0;

  void FormCreate();
  void ComboBox1Change();
  void ComboBox2Change();
  void SpeedButton1Click();
  void SpeedButton2Click();

 private:
  void FillTransponderChoices();

  const ChannelDatabase& db_;
  int& chooserResult_;
};
