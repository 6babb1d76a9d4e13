/*
 * Tests FindRow on a grid with a header in row 0 and names in column 1. The part is matched
 * without regard to case, including 8-bit letters, from a starting row forward or backward,
 * wrapping past either end. The header is never matched, an empty or absent part finds nothing,
 * and two different 8-bit signs do not count as case forms of each other.
 */
#include "ui/grid_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a two-column grid with "Name" as the header in row 0 and each name in rows 1 to n of
// column 1.
StringGrid Names(const std::vector<std::string>& names) {
  StringGrid grid(2, 1);
  grid.SetRowCount(static_cast<int>(names.size()) + 1);
  grid.SetCell(1, 0, "Name");
  for (std::size_t i = 0; i < names.size(); ++i) grid.SetCell(1, static_cast<int>(i) + 1, names[i]);
  return grid;
}

struct Search {
  const char* part;
  int from;
  SearchDirection direction;
  std::optional<int> found;
};

TEST(GridSearch, FindsTheNextRowRoundTheEndWhateverTheCase) {
  const StringGrid grid =
      Names({"  Das Erste", "$ ARTE", "  Sport 1", "  arte HD", "  T\xc9L\xc9 5", "  ZDF"});
  // Row 5 holds 8-bit upper-case letters; the lower-case part in the sixth search finds it.
  const Search searches[] = {
      {"arte", 1, SearchDirection::Forward, 2},
      {"arte", 3, SearchDirection::Forward, 4},
      {"arte", 5, SearchDirection::Forward, 2},  // round past the end
      {"arte", 3, SearchDirection::Backward, 2},
      {"arte", 1, SearchDirection::Backward, 4},  // round past the top
      {"t\xe9l\xe9", 1, SearchDirection::Forward, 5},
      {"Name", 1, SearchDirection::Forward, std::nullopt},  // the header is no row
      {"MTV", 1, SearchDirection::Forward, std::nullopt},
      {"", 1, SearchDirection::Forward, std::nullopt},
  };
  for (const Search& s : searches) {
    SCOPED_TRACE(s.part);
    // SCOPED_TRACE adds the searched part to any failure, since one loop runs every case.
    EXPECT_EQ(FindRow(grid, 1, s.part, s.from, s.direction), s.found);
  }
  // The multiplication and division signs are no letters of each other.
  EXPECT_EQ(FindRow(Names({"a\xd7"
                           "b"}),
                    1,
                    "a\xf7"
                    "b",
                    1, SearchDirection::Forward),
            std::nullopt);
}

}  // namespace
