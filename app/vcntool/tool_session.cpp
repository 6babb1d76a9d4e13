/*
 * Implements ToolSession's open and save by passing the session's database, file session and
 * services to the shared channel-file functions. Any returned error becomes its exit code, and no
 * error gives kExitOk.
 */
#include "tool_session.h"

#include "channelfile/save_channel_file.h"
#include "exit_codes.h"

namespace {

int ExitCodeOf(const std::optional<OpenError>& error) {
  return error ? ExitCodeFor(*error) : kExitOk;
}

}  // namespace

int ToolSession::Open(const std::string& path) {
  return ExitCodeOf(OpenChannelFile(SystemPath(path), *db_, session_, services_));
}

int ToolSession::OpenAsStored(const std::string& path) {
  return ExitCodeOf(OpenChannelFileAsStored(SystemPath(path), *db_, session_, services_));
}

int ToolSession::Save() {
  const std::optional<SaveError> error = WriteChannelFile(*db_, session_, services_);
  // This is reached after the write returns, whether it succeeded or failed.
  services_.status.SetStatus("Idle");
  return error ? ExitCodeFor(*error) : kExitOk;
}
