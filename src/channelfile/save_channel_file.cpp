#include "channelfile/save_channel_file.h"

#include <exception>
#include <vector>

#include "channelfile/channel_file_writer.h"

namespace {

std::optional<SaveError> Fail(SaveError error, const ChannelFileServices& services) {
  services.status.SetStatus("Error creating new file.");
  services.messages.ShowMessage(error == SaveError::CannotReplace
                                    ? "Level[8] : Couldn't create New VCN File."
                                    : "Level[9] : Couldn't create New VCN File.",
                                "Error", MessageIcon::Error);
  return error;
}

}  // namespace

std::optional<SaveError> WriteChannelFile(ChannelDatabase& db, ChannelFileSession& session,
                                          const ChannelFileServices& services) {
  services.status.SetStatus("Saving....");
  // The new file goes beside the opened one; before any open there is nowhere to put it.
  const SystemPath& savePath = session.paths.SavePath;
  if (savePath.Empty()) return Fail(SaveError::CannotCreate, services);
  // A name that leads to its own NEW_ file (a link) would have the save replace the very file it
  // read, the user's only copy, and report success.
  if (session.FileHandle && session.FileHandle->IsAt(savePath)) {
    return Fail(SaveError::CannotReplace, services);
  }

  services.files.RemoveAbandonedTemporaries(session.paths.FileFolder);
  std::optional<SystemPath> written;
  try {
    std::vector<std::uint8_t>& image = session.workspace.image;
    BuildChannelFileImage(db, image);
    written = services.files.WriteTemporary(session.paths.FileFolder, image);
    // A file that does not read back as it was written is no save, whatever the writes said.
    if (written && !services.files.Matches(*written, image)) {
      services.files.Remove(*written);
      written.reset();
    }
  } catch (const std::exception&) {
    written.reset();
  }
  if (!written) return Fail(SaveError::CannotCreate, services);

  const bool replacing = services.files.Exists(savePath);
  if (!services.files.Replace(*written, savePath)) {
    services.files.Remove(*written);
    return Fail(replacing ? SaveError::CannotReplace : SaveError::CannotCreate, services);
  }

  services.status.SetStatus("The New VORN Channel File Successfully Created.");
  services.messages.ShowMessage({savePath.Name(), " Created"}, "Success", MessageIcon::Information);
  session.FileHandle.reset();
  return std::nullopt;
}
