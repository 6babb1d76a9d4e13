#pragma once

// How one table of fixed-size records (the transponders, the services) becomes another, written
// compactly enough that hundreds of edits of a full table can be kept: runs of records that moved
// are kept as where they came from, a record that changed in a few bytes as those bytes, and only
// a record that is new as its whole self. Deleting a service near the top of 5000, which moves
// every later record, costs a few bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class RecordListChange {
 public:
  struct Layout {
    std::size_t recordSize = 0;  // at most 256
    // A 16-bit little-endian field that mostly counts up with the position (a service's Index):
    // it does not count when records are matched, so a record that moved and was renumbered
    // still matches, and its values are kept as runs.
    std::optional<std::size_t> counterField;
    // A 16-bit field that an edit elsewhere may renumber in many records at once (a service's
    // transponder): a record that differs only there is found as a few changed bytes.
    std::optional<std::size_t> renumberedField;
  };

  // Describes how to make target from source; both hold the same number of records.
  static RecordListChange Between(std::span<const std::uint8_t> source,
                                  std::span<const std::uint8_t> target, const Layout& layout);

  // Writes target, rebuilt from source, into out (as large as source, and not source itself).
  void Apply(std::span<const std::uint8_t> source, std::span<std::uint8_t> out) const;

  // What the change keeps in memory.
  std::size_t Bytes() const { return ops_.capacity(); }

 private:
  std::vector<std::uint8_t> ops_;
  Layout layout_;
};
