#pragma once

// A path as the operating system names a file: its bytes, in whatever encoding the file system
// uses. It is a type of its own so that it can never be taken for the receiver's 8-bit texts,
// which are shown byte for byte as Latin-1; a path is shown only as the file system decodes it.

#include <string>
#include <utility>

class SystemPath {
 public:
  SystemPath() = default;
  explicit SystemPath(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }
  const char* CString() const { return bytes_.c_str(); }
  bool Empty() const { return bytes_.empty(); }

  // The folder part, up to and including the last separator; empty for a bare name.
  SystemPath Folder() const;
  // The part after the last separator.
  SystemPath Name() const;
  // This folder (which ends with its separator, or is empty) followed by name.
  SystemPath Join(const SystemPath& name) const { return SystemPath(bytes_ + name.bytes_); }
  SystemPath WithPrefix(const std::string& prefix) const { return SystemPath(prefix + bytes_); }

  friend bool operator==(const SystemPath&, const SystemPath&) = default;
  friend auto operator<=>(const SystemPath&, const SystemPath&) = default;

 private:
  std::string bytes_;
};
