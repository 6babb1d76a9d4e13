/*
 * Names the temporaries a save writes, parses such names back to the writer's pid, and judges
 * whether a file's size and first bytes fit a save image. A name built by SaveTemporaryName parses
 * back to the same pid, and any other name yields nothing.
 */
#include "channelfile/save_temporary.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "channelfile/channel_file_format.h"

namespace {

constexpr std::string_view kPrefix = ".vcn-save-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomDigits = 16;

bool IsLowerHex(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
}

}  // namespace

std::string SaveTemporaryName(pid_t writer, std::uint64_t random) {
  char middle[48];
  // The random part is zero-padded to exactly 16 lowercase digits, the length SaveTemporaryWriter
  // demands; pid 42 with random 255 gives "42-00000000000000ff".
  std::snprintf(middle, sizeof middle, "%d-%016llx", static_cast<int>(writer),
                static_cast<unsigned long long>(random));
  std::string name(kPrefix);
  name += middle;
  name += kSuffix;
  return name;
}

std::optional<pid_t> SaveTemporaryWriter(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || end == name.data() || pid <= 0) return std::nullopt;
  const std::string_view random(end, static_cast<std::size_t>(name.data() + name.size() - end));
  if (random.size() != 1 + kRandomDigits || random[0] != '-' ||
      !std::all_of(random.begin() + 1, random.end(), IsLowerHex)) {
    return std::nullopt;
  }
  return pid;
}

bool CouldBeSaveImage(std::span<const std::uint8_t> head, std::uint64_t size) {
  if (size > kLargestFileSize) return false;
  const std::size_t compared =
      static_cast<std::size_t>(std::min<std::uint64_t>(size, kFileTag.size()));
  return head.size() >= compared &&
         std::equal(kFileTag.begin(), kFileTag.begin() + static_cast<std::ptrdiff_t>(compared),
                    head.begin());
}

std::size_t SaveImageHeadSize() {
  return kFileTag.size();
}
