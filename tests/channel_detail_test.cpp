/*
 * Tests ApplyChannelDetail, which writes a channel detail panel's fields into a raw TService
 * record. The fixture fills every byte of the record with a position-dependent pattern before
 * setting the named fields. Any byte the function touches outside its fields then shows up as a
 * mismatch in a whole-record comparison. The tests cover the exact bytes written, truncation of
 * long texts and the TV/radio type. They also cover each numeric field's accepted range: an entry
 * outside it leaves the stored value as it was.
 */
#include "channels/channel_detail.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ApplyChannelDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < TService::kSize; ++i) {
      // The pattern is the low byte of 0xA5 XOR 7*i, so neighbouring bytes differ and a misplaced
      // write is unlikely to leave a byte as it was.
      before.Bytes[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 7));
    }
    before.SetName("Old name");          // byte 120 keeps its pattern
    before.SetProvider("Old provider");  // so does byte 26
    before.SetServiceType(3);
    before.SetServiceId(11);
    before.SetVideoPid(21);
    before.SetAudioPid(22);
    before.SetPcrPid(23);
    // service is the record under test, and before stays as the untouched reference.
    service = before;
  }

  // The panel as the page reads it for a service it has just shown.
  ChannelDetail Shown() const {
    // Every field is read back from before, so applying this panel without edits should write the
    // values already stored.
    return {.name = before.Name(),
            .provider = before.Provider(),
            .radio = before.IsRadio(),
            .serviceId = before.ServiceId(),
            .videoPid = before.VideoPid(),
            .audioPid = before.AudioPid(),
            .pcrPid = before.PcrPid(),
            .scrambled = before.Scrambled()};
  }

  TService before;
  TService service;
};

TEST_F(ApplyChannelDetailTest, WritesThePanelAndKeepsEveryOtherByte) {
  ChannelDetail detail{.name = "BBC",
                       .provider = "Sky",
                       .radio = true,
                       .serviceId = 65535,
                       .videoPid = 0,
                       .audioPid = 8191,
                       .pcrPid = 4000,
                       .scrambled = !before.Scrambled()};
  ApplyChannelDetail(service, detail);

  // The layout this test pins down: name at 90-119 and provider at 6-25, zero-padded; type at 125;
  // service ID at 128-129 and the three PIDs at 130-135, each low byte first. So 65535 is FF FF,
  // 8191 (0x1FFF) is FF 1F and 4000 (0x0FA0) is A0 0F.
  TService expected = before;
  std::fill(expected.Bytes.begin() + 90, expected.Bytes.begin() + 120, 0);
  std::copy_n("BBC", 3, expected.Bytes.begin() + 90);
  std::fill(expected.Bytes.begin() + 6, expected.Bytes.begin() + 26, 0);
  std::copy_n("Sky", 3, expected.Bytes.begin() + 6);
  // Radio is written as type 2.
  expected.Bytes[125] = 2;
  expected.Bytes[128] = expected.Bytes[129] = 0xFF;
  expected.Bytes[130] = expected.Bytes[131] = 0;
  expected.Bytes[132] = 0xFF;
  expected.Bytes[133] = 0x1F;
  expected.Bytes[134] = 0xA0;
  expected.Bytes[135] = 0x0F;
  expected.Bytes[136] ^= 0x02;  // the Scrambled bit only; Locked and bits 2-7 stay
  EXPECT_EQ(service, expected);
}

TEST_F(ApplyChannelDetailTest, TextsFillingTheirFieldsEndInTheLastByteAndLongerOnesAreCut) {
  ChannelDetail detail = Shown();
  // 33 characters for the 30-byte name field and 23 for the 20-byte provider field; only the first
  // 30 and 20 may survive.
  detail.name = std::string(30, 'N') + "cut";
  detail.provider = std::string(20, 'P') + "cut";
  ApplyChannelDetail(service, detail);
  EXPECT_EQ(service.Name(), std::string(30, 'N'));
  // A text that fills its field gets a zero in the byte just after it (120, and 26 for the
  // provider), which a shorter text leaves alone; byte 27, one further, must still hold its
  // pattern.
  EXPECT_EQ(service.Bytes[120], 0);
  EXPECT_EQ(service.Provider(), std::string(20, 'P'));
  EXPECT_EQ(service.Bytes[26], 0);
  EXPECT_EQ(service.Bytes[27], before.Bytes[27]);
}

TEST_F(ApplyChannelDetailTest, TypeIsTvOrRadioWhateverItWas) {
  ChannelDetail detail = Shown();
  ApplyChannelDetail(service, detail);
  // Any type that is not radio shows as TV, so applying the unedited panel rewrites the fixture's
  // type 3.
  EXPECT_EQ(service.ServiceType(), kServiceTv) << "type 3 shows as Tv and is written as 1";
  detail.radio = true;
  ApplyChannelDetail(service, detail);
  EXPECT_EQ(service.ServiceType(), kServiceRadio);
}

struct NumberField {
  const char* name;
  // Pointer to the panel member under test, so one test body serves all four fields.
  int ChannelDetail::*value;
  // Reads the stored value back; each instance wraps a TService member function.
  std::function<std::uint16_t(const TService&)> stored;
  // Largest accepted entry: 65535 for the service ID, 8191 for each PID.
  int highest;
};

class NumberRangeTest : public ApplyChannelDetailTest,
                        public ::testing::WithParamInterface<NumberField> {};

TEST_P(NumberRangeTest, StoresValuesInRangeAndKeepsTheOldValueOtherwise) {
  const NumberField& field = GetParam();
  // Value held before the apply, which every rejected entry must leave in place.
  const int old = field.stored(before);
  struct Case {
    int entered;
    int expected;
  };
  // 0 and highest are the inclusive bounds and 1234 lies inside; highest + 1, 99999 and -1 lie
  // outside and must keep old.
  for (const Case& c : {Case{0, 0}, Case{field.highest, field.highest}, Case{1234, 1234},
                        Case{field.highest + 1, old}, Case{99999, old}, Case{-1, old}}) {
    // Reset each round so that a value stored by the previous case cannot pass for old.
    service = before;
    ChannelDetail detail = Shown();
    detail.*field.value = c.entered;
    ApplyChannelDetail(service, detail);
    EXPECT_EQ(field.stored(service), c.expected) << field.name << " " << c.entered;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NumberRangeTest,
    ::testing::Values(NumberField{"ServiceId", &ChannelDetail::serviceId, &TService::ServiceId,
                                  65535},
                      NumberField{"VideoPid", &ChannelDetail::videoPid, &TService::VideoPid, 8191},
                      NumberField{"AudioPid", &ChannelDetail::audioPid, &TService::AudioPid, 8191},
                      NumberField{"PcrPid", &ChannelDetail::pcrPid, &TService::PcrPid, 8191}),
    [](const ::testing::TestParamInfo<NumberField>& info) { return std::string(info.param.name); });

}  // namespace
