// Writes the channel files the carry-over and diff contract runs vcntool on, made with the same
// builders as the core tests:
//   reference.vcn  a curated list of 120 services with locks and favourites
//   rescan.vcn     a fresh scan of it, with every kind of change a diff reports
//   empty.vcn      no satellites, no services, groups named "Empty 1" to "Empty 5"

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "database/fav_groups.h"
#include "support/channel_file_builder.h"
#include "support/scanned_list.h"

namespace {

bool Write(const std::string& path, const ChannelDatabase& db) {
  const std::vector<std::uint8_t> bytes = MakeChannelFile(db);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_scan_files FOLDER\n";
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const auto reference = MakeScannedList({});
  const auto rescan = Rescan(*reference, EveryKindOfChange());
  auto empty = std::make_unique<ChannelDatabase>();
  ClearServices(*empty);
  for (int g = 0; g < kFavGroupCount; ++g) {
    ClearFavGroup(*empty, g);
    empty->Config.FavGroups[g].SetName("Empty " + std::to_string(g + 1));
  }
  const bool written = Write(folder + "reference.vcn", *reference) &&
                       Write(folder + "rescan.vcn", *rescan) && Write(folder + "empty.vcn", *empty);
  if (!written) std::cerr << "write_scan_files: could not write to " << folder << '\n';
  return written ? 0 : 1;
}
