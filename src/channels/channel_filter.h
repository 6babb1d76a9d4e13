#pragma once

#include <cstdint>
#include <string_view>

#include "channels/fixed_text.h"

constexpr std::uint8_t kNoSatellite = 255;

// The items of "Sort by", in order. Five of them also filter; the last three come with an
// additional list to choose from.
enum class ChannelSortMode : std::uint8_t {
  ListOrder = 0,       // "1-2-3"
  NameAscending = 1,   // "A - Z"
  NameDescending = 2,  // "Z - A"
  FreeToAirOnly = 3,   // "FTA"
  ScrambledOnly = 4,   // "Scramb."
  ByCaSystem = 5,      // "caID"
  ByProvider = 6,      // "Provider"
  ByLanguage = 7,      // "Language "
};

// The chosen entry of the additional list: a provider or language text, or in "caID" mode the one
// byte of a CA system code. Empty for the list's first entry, "All ...".
using ChoiceText = FixedText<20>;

// What the channel page shows: which kind of service, from which satellite, in which order, and
// the additional choice.
struct ChannelFilter {
  enum Kind : std::uint8_t { kTv = 1, kRadio = 2 };

  std::uint8_t kind = kTv;
  bool satelliteChosen = false;
  std::uint8_t satellite = kNoSatellite;
  ChannelSortMode sortMode = ChannelSortMode::ListOrder;
  ChoiceText additionalChoice;
};

inline ChoiceText CaSystemChoiceText(std::uint8_t code) {
  const char byte = static_cast<char>(code);
  return ChoiceText(std::string_view(&byte, 1));
}

// Every successful open starts the channel page afresh: TV, no satellite, list order, all.
inline void ResetChannelView(ChannelFilter& filter) {
  filter = ChannelFilter{};
}
