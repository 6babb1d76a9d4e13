#pragma once

// Mutated bytes almost never carry right checksums, so a fuzzer that only opened them as they are
// would never get past the file checksum. Each input is also tried with every checksum that fits
// put right, so that mutations reach the checks behind it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Calls `open` with the input as it is and, unless that open accepted it (so every checksum was
// right already), again with its checksums put right, if that changed it. `open` tells whether it
// accepted the bytes.
void AsGivenAndWithChecksumsRight(
    const std::uint8_t* data, std::size_t size,
    const std::function<bool(const std::vector<std::uint8_t>&)>& open);
