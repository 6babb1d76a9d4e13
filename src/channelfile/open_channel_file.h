#pragma once

// Opening a channel file: every check in its order, with its status texts and its numbered
// refusal. A refused open changes nothing: the file is loaded into a scratch database that replaces
// the editor's only once every check has passed.

#include <optional>
#include <string>

#include "channelfile/channel_file_session.h"
#include "channelfile/file_system.h"
#include "channelfile/notifications.h"
#include "database/channel_database.h"

// The numbers are those the user sees in "Error[N] : ...".
enum class OpenError {
  WrongExtension = 0,
  CannotOpen = 1,
  NotVornFile = 2,
  NotChannelFile = 3,
  WrongFileCrc = 4,
  WrongConfig = 5,
  WrongTransponderList = 6,
  WrongServiceList = 7,
  FileProblem = 8,  // an unexpected failure while reading: "Problem writing to file."
};

// The status text of an open refused because another program holds the file.
inline constexpr const char* kHeldElsewhereStatus = "The file is in use by another program.";

struct ChannelFileServices {
  FileSystem& files;
  StatusSink& status;
  MessageBoxPort& messages;
};

// On success the database holds the file after its upkeep (transponders compacted, favourites
// reconciled), the session holds the new paths and the new file, and the file held before is
// released. On refusal the message box has been shown and nothing else has changed.
std::optional<OpenError> OpenChannelFile(const SystemPath& path, ChannelDatabase& db,
                                         ChannelFileSession& session,
                                         const ChannelFileServices& services);

// The same checks, status texts, refusals and upkeep, but the file is only read, never held or
// locked, and the session keeps its paths and its held file: a second file read beside the open
// one (a reference list), which may be the open file itself.
std::optional<OpenError> ReadChannelFile(const SystemPath& path, ChannelDatabase& db,
                                         ChannelFileSession& session,
                                         const ChannelFileServices& services);

// The same checks, status texts and refusals, but the database is left as the file stores it:
// transponders marked deleted are still listed, services may point at them or past the list, and
// favourite entries hold service Index values, some of which may match nothing; the slots past
// the counts hold nothing of the file. For reports on the file itself (vcntool audit); nothing may
// edit or save what it loads.
std::optional<OpenError> OpenChannelFileAsStored(const SystemPath& path, ChannelDatabase& db,
                                                 ChannelFileSession& session,
                                                 const ChannelFileServices& services);
