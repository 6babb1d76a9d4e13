#pragma once

// Finding a row of a grid by part of its text, as the find box of the channel and favourites
// grids does.

#include <optional>
#include <string_view>

#include "ui/controls.h"

enum class SearchDirection { Forward, Backward };

// The first row, from row `from` on in the given direction and round past the end, whose text in
// column contains `part`, letters compared without regard to case over the 8-bit characters;
// nothing when no row does. The header rows are never found.
std::optional<int> FindRow(const StringGrid& grid, int column, std::string_view part, int from,
                           SearchDirection direction);
