// Random sequences of user actions, from fixed seeds, keep the file sound: the deterministic run
// of the user-action fuzzer.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/action_driver.h"

namespace {

TEST(UserActions, EverySequenceKeepsTheFileSound) {
  ActionDriver driver;
  std::mt19937 rng(20261212);
  for (int input = 0; input < 150; ++input) {
    std::vector<std::uint8_t> bytes(std::uniform_int_distribution<std::size_t>(16, 900)(rng));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    const std::optional<std::string> broken = driver.Play(bytes);
    ASSERT_FALSE(broken.has_value()) << "input " << input << ": " << *broken;
  }
  RecordProperty("actions", static_cast<int>(driver.ActionsPlayed()));
}

}  // namespace
