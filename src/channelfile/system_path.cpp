/*
 * Splits a path at its last '/': "a/b/c" gives folder "a/b/" and name "c"; with no slash the
 * folder is empty.
 */
#include "channelfile/system_path.h"

namespace {

std::size_t NameStart(const std::string& bytes) {
  const std::size_t slash = bytes.find_last_of('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

SystemPath SystemPath::Folder() const {
  return SystemPath(bytes_.substr(0, NameStart(bytes_)));
}

SystemPath SystemPath::Name() const {
  return SystemPath(bytes_.substr(NameStart(bytes_)));
}
