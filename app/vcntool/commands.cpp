/*
 * Implements the one-file vcntool commands on a ToolSession, returning its nonzero refusal code as
 * the exit code whenever the open or save is refused. Check and Resave use ConsoleStatus, so the
 * open's status texts reach stdout. Dump and Csv use SilentStatus, because their stdout carries
 * the data.
 */
#include "commands.h"

#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "channelfile/channel_file_session.h"
#include "channelfile/channel_file_writer.h"
#include "channelfile/posix_file_system.h"
#include "demo_database.h"
#include "exit_codes.h"
#include "export/channel_csv.h"
#include "json_dump.h"
#include "record_texts/satellite_texts.h"
#include "standard_output.h"
#include "tool_session.h"

int CheckCommand(const std::string& path) {
  ConsoleStatus status;
  ToolSession session(status);
  if (const int refused = session.Open(path)) return refused;
  return FinishOutput();
}

int DumpCommand(const std::string& path) {
  SilentStatus status;
  ToolSession session(status);
  if (const int refused = session.Open(path)) return refused;
  std::cout << DatabaseJson(session.Database()).dump(2) << '\n';
  return FinishOutput();
}

int CsvCommand(const std::string& path) {
  SilentStatus status;
  ToolSession session(status);
  if (const int refused = session.Open(path)) return refused;
  WriteChannelCsv(session.Database(), AllServiceSlots(session.Database()), std::cout);
  return FinishOutput();
}

int ResaveCommand(const std::string& path) {
  ConsoleStatus status;
  ToolSession session(status);
  if (const int refused = session.Open(path)) return refused;
  // The save runs only after a successful open; a refused save returns its own code before
  // FinishOutput is reached.
  if (const int refused = session.Save()) return refused;
  return FinishOutput();
}

int DemoCommand(const std::string& name) {
  PosixFileSystem files;
  const SystemPath path(name);
  // The demo is made up; it must never take the place of somebody's real channel list.
  if (files.Exists(path)) {
    std::cerr << "vcntool demo: " << name << " exists already; give a new file name.\n";
    return kExitNotWritten;
  }
  std::unique_ptr<ChannelDatabase> db = MakeDemoDatabase();
  const std::vector<std::uint8_t> image = BuildChannelFileImage(*db);
  // Written whole to a temporary file and renamed, so a failure leaves no half-written file.
  const std::optional<SystemPath> written = files.WriteTemporary(path.Folder(), image);
  if (!written || !files.Replace(*written, path)) {
    // When the temporary file was written but could not be renamed into place, it is removed so
    // that no stray file is left.
    if (written) files.Remove(*written);
    std::cerr << "vcntool demo: could not write " << name << ".\n";
    return kExitNotWritten;
  }
  // The counts come from the freshly built demo database, which is the one just written.
  std::cout << "Demo channel file " << name << " written: " << CountSatellites(*db)
            << " satellites, " << db->TransponderCount << " transponders, " << db->ServiceCount
            << " channels.\n";
  return FinishOutput();
}
