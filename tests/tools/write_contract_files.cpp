// Writes the channel files the carry-over, diff, audit and dedupe contracts run vcntool on, made
// with the same builders as the core tests:
//   reference.vcn  a curated list of 120 services with locks and favourites
//   rescan.vcn     a fresh scan of it, with every kind of change a diff reports
//   empty.vcn      no satellites, no services, groups named "Empty 1" to "Empty 5"
//   clean.vcn      a list in which an audit finds nothing
//   findings.vcn   the same with every finding of the audit's tests planted
//   doubled.vcn    the curated list doubled by a second scan: copies, and versions under other IDs
//   deduped.vcn    doubled.vcn after the core's default removal of duplicates

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "database/fav_groups.h"
#include "duplicates/duplicate_groups.h"
#include "duplicates/remove_duplicates.h"
#include "support/channel_file_builder.h"
#include "support/doubled_list.h"
#include "support/planted_findings.h"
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
    std::cerr << "usage: write_contract_files FOLDER\n";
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
  const auto doubled = MakeDoubledList({});
  auto deduped = std::make_unique<ChannelDatabase>(*doubled);
  const std::vector<DuplicateGroup> groups = FindDuplicates(*deduped);
  RemoveDuplicates(*deduped, groups, DefaultDuplicateChoice(groups));
  const bool written =
      Write(folder + "reference.vcn", *reference) && Write(folder + "rescan.vcn", *rescan) &&
      Write(folder + "empty.vcn", *empty) && Write(folder + "clean.vcn", MakeCleanDatabase()) &&
      Write(folder + "findings.vcn", MakeDatabaseWithEveryFinding()) &&
      Write(folder + "doubled.vcn", *doubled) && Write(folder + "deduped.vcn", *deduped);
  if (!written) std::cerr << "write_contract_files: could not write to " << folder << '\n';
  return written ? 0 : 1;
}
