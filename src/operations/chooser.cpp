/*
 * Runs the dialog that picks a transponder for a new service. Construction sets the captions and
 * calls FormCreate. FormCreate lists the satellites and, through FillTransponderChoices, the first
 * satellite's transponders. Changing the satellite refills the second list, changing the
 * transponder updates chosenTransponder, and the two buttons write the result and ModalResult.
 */
#include "operations/chooser.h"

#include "record_texts/satellite_texts.h"
#include "record_texts/transponder_texts.h"

std::string TransponderLabel(const TTransponder& transponder) {
  // The frequency is divided by 1000 with truncation, so 10714750 shows as 10714.
  return std::to_string(transponder.Frequency() / 1000) + "  " +
         PolarityText(transponder.Polarity()) + "  " + std::to_string(transponder.SymbolRate()) +
         "  " + FecText(transponder.Fec());
}

TForm2::TForm2(const ChannelDatabase& db, int& chooserResult)
    : db_(db), chooserResult_(chooserResult) {
  GroupBox1.caption = "Choose A Satellite";
  GroupBox2.caption = "Choose A Transponder";
  SpeedButton1.caption = "Confirm";
  SpeedButton2.caption = "Cancel";
  FormCreate();
}

void TForm2::FormCreate() {
  chosenTransponder = kNoChoice;
  ComboBox1 = {};
  ComboBox2 = {};
  const int count = CountSatellites(db_);
  // With no satellites, both lists and Confirm are disabled and chosenTransponder stays kNoChoice;
  // Cancel stays usable.
  if (count == 0) {
    ComboBox1.text = "Choose Satellite";
    ComboBox1.enabled = false;
    ComboBox2.enabled = false;
    SpeedButton1.enabled = false;
    return;
  }
  // The satellites in use are packed at the start of the table, so an item's index is its slot.
  for (int slot = 0; slot < count; ++slot) {
    ComboBox1.items.push_back(SatelliteChoiceText(db_.Config.Satellites[slot]));
  }
  chosenSatellite = 0;
  ComboBox1.itemIndex = 0;
  FillTransponderChoices();
}

void TForm2::FillTransponderChoices() {
  ComboBox2 = {};
  chosenTransponder = kNoChoice;
  // A negative satellite choice lists nothing.
  listedCount = chosenSatellite < 0 ? 0
                                    : ListSatelliteTransponders(
                                          db_, static_cast<std::uint8_t>(chosenSatellite & 0xFF),
                                          listedTransponders);
  if (listedCount == 0) {
    listedTransponders.fill(kNoTransponder);
    ComboBox2.text = "No Transponders";
    ComboBox2.enabled = false;
    SpeedButton1.enabled = false;
    return;
  }
  for (int k = 0; k < listedCount; ++k) {
    ComboBox2.items.push_back(TransponderLabel(db_.Transponders[listedTransponders[k]]));
  }
  ComboBox2.enabled = true;
  SpeedButton1.enabled = true;
  // The first transponder is preselected, so Confirm hands back a slot without any change event.
  chosenTransponder = listedTransponders[0];
  ComboBox2.itemIndex = 0;
}

void TForm2::ComboBox1Change() {
  chosenSatellite = ComboBox1.itemIndex;
  FillTransponderChoices();
}

void TForm2::ComboBox2Change() {
  const int item = ComboBox2.itemIndex;
  // An index outside the listed range clears the choice.
  chosenTransponder = item >= 0 && item < listedCount ? listedTransponders[item] : kNoChoice;
}

void TForm2::SpeedButton1Click() {
  chooserResult_ = chosenTransponder;
  ModalResult = kModalOk;
}

void TForm2::SpeedButton2Click() {
  chooserResult_ = kNoChoice;
  ModalResult = kModalCancel;
}
