#pragma once

// A channel scanned twice is listed twice, and the receiver shows it twice. These are the groups of
// services that look like one channel, found by sorting on their keys, never by comparing every
// pair, so a full list of 5000 takes no longer than its sort.
//
// Kind (TV or radio) is told as everywhere else: type 2 is radio, anything else TV.

#include <cstdint>
#include <vector>

#include "database/channel_database.h"

enum class DuplicateKind : std::uint8_t {
  // One kind, one service ID, one transponder record (TpIndex): the same channel found twice. The
  // same service ID on another transponder is another channel. A TpIndex that names no
  // transponder (0xFFFF, or at or past the transponder count) groups with nothing.
  SameServiceId,
  // One kind, one name (its bytes as stored, letter case counting, trailing blanks ignored; an
  // empty name matches nothing), one satellite in use (the SatIndex of the transponder), but more
  // than one service ID among them: often the HD and the SD version of a channel. A
  // SameServiceId group takes part by its first copy alone, so none of its pairs is reported again
  // here; services without a transponder or a satellite in use group with nothing.
  SameName,
};

struct DuplicateGroup {
  DuplicateKind kind;
  std::vector<int> copies;  // slots, ascending; two or more
  friend bool operator==(const DuplicateGroup&, const DuplicateGroup&) = default;
};

// The groups in the order of their first copy's slot; where a SameServiceId group and a SameName
// group begin with the same service, the SameServiceId group comes first. A slot lies in at most
// one group of each kind.
std::vector<DuplicateGroup> FindDuplicates(const ChannelDatabase& db);

// What a removal takes unless the user chooses otherwise: every copy after the first of each
// SameServiceId group, nothing of a SameName group (two versions of a channel are for the user to
// weigh). Ascending slots.
std::vector<int> DefaultDuplicateChoice(const std::vector<DuplicateGroup>& groups);
