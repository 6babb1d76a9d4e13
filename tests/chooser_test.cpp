/*
 * Tests the TForm2 chooser, built from a ChannelDatabase and a reference to an int result.
 * ComboBox1 lists the in-use satellites, and ComboBox2 lists the transponders of the chosen
 * satellite. SpeedButton1 confirms and writes the chosen transponder's table slot into result;
 * SpeedButton2 cancels and writes kNoChoice. Tests set itemIndex and then call the change handlers
 * directly, as a user's pick would.
 */
#include "operations/chooser.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ChooserTest : public ::testing::Test {
 protected:
  void AddSatellite(const std::string& name, std::uint16_t position, unsigned orientation) {
    // Fills the next satellite slot, counted by the satellites member.
    TSatellite& s = db->Config.Satellites[static_cast<std::size_t>(satellites++)];
    s.SetInUse(true);
    s.SetName(name);
    s.SetPosition(position);
    s.SetOrientation(orientation);
  }
  // Transponder slots 0 .. n-1, each of the satellite given for it (255: a deleted slot).
  void SetTransponders(const std::vector<int>& satelliteOfSlot) {
    for (std::size_t t = 0; t < satelliteOfSlot.size(); ++t) {
      TTransponder& tp = db->Transponders[t];
      tp.SetSatIndex(static_cast<std::uint8_t>(satelliteOfSlot[t]));
      // Slot t gets 11000000 + 1000·t, so slot 2 is listed as "11002" in the transponder box.
      // Polarity 1 shows as V and FEC 3 as 3/4.
      tp.SetFrequency(11000000u + 1000u * static_cast<std::uint32_t>(t));
      tp.SetSymbolRate(27500);
      tp.SetPolarity(1);
      tp.SetFec(3);
    }
    // The count includes deleted slots, so the chooser has to skip them itself.
    db->TransponderCount = static_cast<std::uint16_t>(satelliteOfSlot.size());
  }

  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  int satellites = 0;
  // Starts as kNoChoice; a test sets another value first to prove that cancel writes it back.
  int result = kNoChoice;
};

TEST_F(ChooserTest, WithoutSatellitesOnlyCancelEndsIt) {
  TForm2 form(*db, result);
  EXPECT_EQ(form.ComboBox1.text, "Choose Satellite");
  EXPECT_FALSE(form.ComboBox1.enabled);
  EXPECT_FALSE(form.ComboBox2.enabled);
  EXPECT_FALSE(form.SpeedButton1.enabled);
  EXPECT_TRUE(form.SpeedButton2.enabled);
  // Set to 7 so the check below shows cancel overwrote result rather than leaving it alone.
  result = 7;
  form.SpeedButton2Click();
  EXPECT_EQ(result, kNoChoice);
  EXPECT_EQ(form.ModalResult, kModalCancel);
}

TEST_F(ChooserTest, ASatelliteWithoutTranspondersLeavesConfirmOffUntilAnotherIsPicked) {
  AddSatellite("Empty", 192, kOrientationEast);
  AddSatellite("Full", 130, 0);
  // Every live transponder is on satellite 1, so "Empty", picked first, has none. Position 192
  // shows as "19.2", east as "E", and orientation 0 as nothing.
  SetTransponders({1, 255, 1});
  TForm2 form(*db, result);
  EXPECT_EQ(form.ComboBox1.items, (std::vector<std::string>{"Empty  19.2  E", "Full  13.0  "}));
  EXPECT_EQ(form.ComboBox1.itemIndex, 0);
  EXPECT_EQ(form.ComboBox2.text, "No Transponders");
  EXPECT_FALSE(form.ComboBox2.enabled);
  EXPECT_FALSE(form.SpeedButton1.enabled);

  form.ComboBox1.itemIndex = 1;
  form.ComboBox1Change();
  EXPECT_EQ(form.ComboBox2.items,
            (std::vector<std::string>{"11000  V  27500  3/4", "11002  V  27500  3/4"}));
  EXPECT_EQ(form.ComboBox2.itemIndex, 0);
  EXPECT_TRUE(form.SpeedButton1.enabled);
  form.SpeedButton1Click();
  // The result is the table slot of the chosen transponder, not its place in the list.
  EXPECT_EQ(result, 0);  // the satellite's first transponder, untouched
  EXPECT_EQ(form.ModalResult, kModalOk);
}

TEST_F(ChooserTest, TranspondersLyingApartAreListedInTableOrder) {
  AddSatellite("A", 10, kOrientationWest);
  AddSatellite("B", 20, kOrientationWest);
  std::vector<int> table(41, 1);
  for (int slot : {3, 17, 40}) table[static_cast<std::size_t>(slot)] = 0;
  // 41 slots with satellite 0's transponders at 3, 17 and 40, so list positions and table slots
  // differ.
  SetTransponders(table);
  TForm2 form(*db, result);
  ASSERT_EQ(form.listedCount, 3);
  form.ComboBox2.itemIndex = 1;
  form.ComboBox2Change();
  form.SpeedButton1Click();
  // List item 1 maps back to table slot 17.
  EXPECT_EQ(result, 17);

  // Cancel after a pick still hands back nothing.
  form.ComboBox2.itemIndex = 2;
  form.ComboBox2Change();
  form.SpeedButton2Click();
  EXPECT_EQ(result, kNoChoice);
}

TEST_F(ChooserTest, NoPickedItemChoosesNothing) {
  AddSatellite("A", 10, kOrientationWest);
  SetTransponders({0});
  TForm2 form(*db, result);
  // With no item picked in either box, nothing is chosen and confirm stays off.
  form.ComboBox2.itemIndex = -1;
  form.ComboBox2Change();
  EXPECT_EQ(form.chosenTransponder, kNoChoice);
  form.ComboBox1.itemIndex = -1;
  form.ComboBox1Change();
  EXPECT_EQ(form.ComboBox2.text, "No Transponders");
  EXPECT_FALSE(form.SpeedButton1.enabled);
}

}  // namespace
