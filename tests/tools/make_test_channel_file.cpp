// Writes a channel file of the largest size the editor takes (80 satellites, 3500 transponders,
// 5000 services), built by the test support, for tests that drive vcntool from outside.

#include <cstdio>
#include <fstream>

#include "support/channel_file_builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_test_channel_file FILE\n");
    return 2;
  }
  const std::vector<std::uint8_t> bytes =
      MakeChannelFile(MakeDatabase({.satellites = 80, .transponders = 3500, .services = 5000}));
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
