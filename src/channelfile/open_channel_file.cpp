/*
 * Opens a channel file through one path, Open, which the three public calls steer by whether
 * upkeep runs and whether the file stays held. Open checks the extension, opens the file, and
 * hands it to Load, which checks the header and the whole-file checksum and then loads config,
 * transponders and services into the workspace's scratch database. Any refusal goes through
 * Refuse, which shows the numbered message and returns the error; any exception becomes
 * FileProblem. Only after every check does the scratch database get the upkeep, if any, and get
 * copied into the caller's database, and only a held open replaces the session's paths and file.
 */
#include "channelfile/open_channel_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <vector>

#include "channelfile/channel_file_format.h"
#include "channelfile/crc32.h"
#include "channelfile/section_loaders.h"
#include "database/fav_groups.h"

namespace {

struct Refusal {
  const char* text;
  const char* title;
};

// Indexed by OpenError's value, so entries must stay in the enum's order, one per error.
constexpr std::array<Refusal, 9> kRefusals = {{
    {"Error[0] : Wrong File Format.", "File Error"},
    {"Error[1] : Couldn't open VORN channel file.\n", "File Error"},
    {"Error[2] : Wrong file format, Not a VORN File!", "File Error"},
    {"Error[3] : Wrong file format, Not a channel File!", "File Error"},
    {"Error[4] : Wrong CRC, The file is corrupted!", "CRC Error"},
    {"Error[5] : Wrong Config file, The file is corrupted!", "Config Error"},
    {"Error[6] : Wrong transponder list, The file is corrupted!", "Tp Error"},
    {"Error[7] : Wrong service List, The file is corrupted!", "List Error"},
    {"Problem writing to file.", "File Error"},
}};

// Compared case-insensitively, so ".vcn" passes; a name without a dot has an empty extension and
// fails.
bool HasChannelFileExtension(const std::string& extension) {
  std::string upper = extension;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper == ".VCN";
}

// A failed read becomes an exception, which Open turns into FileProblem.
void ReadOrThrow(HeldFile& file, std::uint64_t offset, std::span<std::uint8_t> data) {
  if (!file.ReadAt(offset, data)) throw std::runtime_error("read failed");
}

// Checks the header and the whole-file checksum, then loads the three sections into the
// workspace's scratch database as the file stores them.
std::optional<OpenError> Load(HeldFile& file, FileWorkspace& workspace, StatusSink& status) {
  const std::optional<std::uint64_t> size = file.Size();
  if (!size) throw std::runtime_error("size unknown");
  // A file shorter than a header cannot carry the tag, so it is refused as not a VORN file without
  // reading.
  if (*size < TFileHeader::kSize) return OpenError::NotVornFile;

  TFileHeader header;
  ReadOrThrow(file, 0, header.Bytes);
  if (!header.TagStartMatches()) return OpenError::NotVornFile;
  if (!header.KindIs("SER")) return OpenError::NotChannelFile;

  // Only the part a channel file can use is kept; bytes past it still count for the checksum.
  const std::uint64_t bodySize = *size - TFileHeader::kSize;
  // Only up to kLargestFileSize minus the header is read into the body buffer, which has exactly
  // that room; a shorter file is read whole.
  const std::size_t kept = static_cast<std::size_t>(
      std::min<std::uint64_t>(bodySize, kLargestFileSize - TFileHeader::kSize));
  const std::span<std::uint8_t> body(workspace.body.get(), kept);
  ReadOrThrow(file, TFileHeader::kSize, body);
  std::uint32_t crc = Crc32(0, body.data(), body.size());
  std::vector<std::uint8_t> chunk;
  // Bytes past what was kept are read in chunks of at most 1 MiB only to continue the checksum:
  // 2.5 MiB beyond gives chunks of 1, 1 and 0.5 MiB.
  for (std::uint64_t at = TFileHeader::kSize + kept; at < *size;) {
    chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(*size - at, 1u << 20)));
    ReadOrThrow(file, at, chunk);
    crc = Crc32(crc, chunk.data(), chunk.size());
    at += chunk.size();
  }
  // The header's checksum must match the whole body, bytes past the kept part included.
  if (crc != header.Crc()) return OpenError::WrongFileCrc;

  ChannelDatabase& scratch = *workspace.scratch;
  // One reader walks the body in order, so the sections must be loaded config, then transponders,
  // then services; each failure has its own error.
  SectionReader reader(body);
  if (!LoadConfigSection(reader, scratch, status)) return OpenError::WrongConfig;
  if (!LoadTransponderSection(reader, scratch, status)) return OpenError::WrongTransponderList;
  if (!LoadServiceSection(reader, scratch, status)) return OpenError::WrongServiceList;
  return std::nullopt;
}

// The message box is shown before the error is returned.
std::optional<OpenError> Refuse(OpenError error, MessageBoxPort& messages) {
  const Refusal& refusal = kRefusals[static_cast<std::size_t>(error)];
  messages.ShowMessage(refusal.text, refusal.title, MessageIcon::Error);
  return error;
}

enum class Upkeep { Run, Skip };
// Held: the file stays open and locked in the session until a save. Read: it is read and let go,
// and the session's paths stay as they are.
enum class Hold { Held, Read };

std::optional<OpenError> Open(const SystemPath& path, ChannelDatabase& db,
                              ChannelFileSession& session, const ChannelFileServices& services,
                              Upkeep upkeep, Hold hold = Hold::Held) {
  try {
    FilePaths paths = FilePaths::From(path);
    if (!HasChannelFileExtension(paths.FileExtension)) {
      return Refuse(OpenError::WrongExtension, services.messages);
    }
    // A held open locks the file; a read opens it without a lock, so it may be the file this
    // session already holds.
    std::unique_ptr<HeldFile> file = hold == Hold::Held
                                         ? services.files.OpenHeld(paths.FilePath)
                                         : services.files.OpenForReading(paths.FilePath);
    if (!file) {
      // The refusal reads the same for every file that cannot be opened; the status line adds
      // why when another program holds the file, so the user knows to close it there first.
      const bool heldHere = session.FileHandle && session.FileHandle->IsAt(paths.FilePath);
      // HeldElsewhere is asked only for a held open, and only after OpenHeld has failed.
      if (hold == Hold::Held && !heldHere && services.files.HeldElsewhere(paths.FilePath)) {
        services.status.SetStatus(kHeldElsewhereStatus);
      }
      return Refuse(OpenError::CannotOpen, services.messages);
    }

    // A failed load may leave scratch partly written, but the caller's database is not touched.
    if (const auto error = Load(*file, session.workspace, services.status)) {
      return Refuse(*error, services.messages);
    }
    ChannelDatabase& scratch = *session.workspace.scratch;
    if (upkeep == Upkeep::Run) {
      // Transponders are compacted before favourites are reconciled.
      CompactTransponders(scratch);
      ReconcileFavourites(scratch);
    }
    // The caller's database changes only here, after every check and the upkeep have passed.
    db = scratch;
    if (hold == Hold::Held) {
      // Assigning the new handle releases the file held before.
      session.paths = std::move(paths);
      session.FileHandle = std::move(file);
    }
    return std::nullopt;
  } catch (const std::exception&) {
    return Refuse(OpenError::FileProblem, services.messages);
  }
}

}  // namespace

std::optional<OpenError> OpenChannelFile(const SystemPath& path, ChannelDatabase& db,
                                         ChannelFileSession& session,
                                         const ChannelFileServices& services) {
  // Held, with upkeep: the normal open for editing.
  return Open(path, db, session, services, Upkeep::Run);
}

std::optional<OpenError> OpenChannelFileAsStored(const SystemPath& path, ChannelDatabase& db,
                                                 ChannelFileSession& session,
                                                 const ChannelFileServices& services) {
  // Held, without upkeep, so the database keeps the file's own slots for reports.
  return Open(path, db, session, services, Upkeep::Skip);
}

std::optional<OpenError> ReadChannelFile(const SystemPath& path, ChannelDatabase& db,
                                         ChannelFileSession& session,
                                         const ChannelFileServices& services) {
  // Read and let go, with upkeep; the session's paths and held file stay as they were.
  return Open(path, db, session, services, Upkeep::Run, Hold::Read);
}
