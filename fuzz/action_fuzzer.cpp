// Any bytes, played as a user of the editor: a channel file built from the first bytes, then a
// sequence of actions on every page. A broken rule stops the fuzzer with its name.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/action_driver.h"

namespace {

// libFuzzer counts inputs; the actions they held are told when the run ends.
struct CountingDriver {
  ActionDriver driver;
  ~CountingDriver() { std::fprintf(stderr, "stat::user_actions: %zu\n", driver.ActionsPlayed()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CountingDriver counting;
  if (const auto broken = counting.driver.Play({data, size})) {
    std::fprintf(stderr, "broken: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
