// Any bytes, played as a user of the editor: a channel file built from the first bytes, then a
// sequence of actions on every page. A broken rule stops the fuzzer with its name.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/action_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ActionDriver driver;
  if (const auto broken = driver.Play({data, size})) {
    std::fprintf(stderr, "broken: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
