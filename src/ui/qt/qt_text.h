#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "channelfile/system_path.h"

// The receiver's texts are 8-bit; every byte shows as the character of the same value, so any
// byte survives the round trip through a widget.
inline QString ToQString(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A path is shown as the file system decodes its bytes, never as receiver text.
inline QString ToQString(const SystemPath& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.Bytes()));
}

inline SystemPath ToSystemPath(const QString& path) {
  return SystemPath(QFile::encodeName(path).toStdString());
}

// Characters beyond one byte cannot be stored in the receiver's texts; they become '?'.
inline std::string FromQString(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) bytes.push_back(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
  return bytes;
}
