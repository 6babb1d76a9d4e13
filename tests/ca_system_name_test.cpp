/*
 * Checks that codes of known conditional access families give their names, while other codes, 2, 3
 * and 255 among them, give "CaID" and the number.
 */
#include "record_texts/ca_system_name.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(CaSystemName, KnownFamiliesByNameOthersByNumber) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "Mediaguard"},   {5, "Viaccess"},     {6, "Irdeto"},     {9, "NDS"},
      {11, "Conax"},       {13, "CryptoWorks"}, {14, "PowerVu"},   {23, "beta crypt"},
      {24, "Nagravision"}, {38, "BISS"},        {74, "SHL Crypt"}, {254, "TPS Crypt 2"},
      {2, "CaID 2"},       {3, "CaID 3"},       {100, "CaID 100"}, {255, "CaID 255"}};
  for (const auto& [code, name] : cases) {
    // The streamed code names the failing case.
    EXPECT_EQ(CaSystemName(static_cast<std::uint8_t>(code)), name) << code;
  }
}

}  // namespace
