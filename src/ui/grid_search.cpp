#include "ui/grid_search.h"

#include <algorithm>

namespace {

// The 8-bit characters are Latin-1: besides A to Z, the accented capitals 0xC0 to 0xDE (but the
// multiplication sign 0xD7) have their small letter 0x20 above.
unsigned char Folded(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
    return static_cast<unsigned char>(u + 0x20);
  }
  return u;
}

bool Contains(std::string_view text, std::string_view part) {
  const auto same = [](char a, char b) { return Folded(a) == Folded(b); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

}  // namespace

std::optional<int> FindRow(const StringGrid& grid, int column, std::string_view part, int from,
                           SearchDirection direction) {
  const int first = grid.fixedRows;
  const int rows = grid.RowCount() - first;
  if (rows <= 0 || part.empty()) return std::nullopt;
  const int step = direction == SearchDirection::Forward ? 1 : -1;
  const int start = std::clamp(from, first, grid.RowCount() - 1) - first;
  for (int k = 0; k < rows; ++k) {
    const int row = first + ((start + step * k) % rows + rows) % rows;
    if (Contains(grid.Cell(column, row), part)) return row;
  }
  return std::nullopt;
}
