#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "dedupe_json.h"
#include "duplicates/duplicate_groups.h"
#include "duplicates/duplicate_texts.h"
#include "duplicates/remove_duplicates.h"
#include "standard_output.h"
#include "tool_session.h"

int DedupeCommand(const std::string& path, bool json) {
  SilentStatus status;
  // The save's "Created" would spoil the one JSON object on stdout; its refusals still show.
  ToolSession session(status,
                      json ? ConsoleMessages::Boxes::ErrorsOnly : ConsoleMessages::Boxes::All);
  if (const int refused = session.Open(path)) return refused;

  // The report names the removed copies as the opened file holds them.
  const auto before = std::make_unique<ChannelDatabase>(session.Database());
  const std::vector<DuplicateGroup> groups = FindDuplicates(*before);
  const std::vector<RemovedDuplicate> removed =
      RemoveDuplicates(session.Database(), groups, DefaultDuplicateChoice(groups));
  if (json) {
    std::cout << DedupeJson(removed, *before).dump(2) << '\n';
  } else {
    for (const RemovedDuplicate& r : removed) {
      std::cout << RemovedDuplicateLine(*before, r) << '\n';
    }
    std::cout << DuplicatesRemovedText(removed.size()) << '\n';
  }
  if (const int refused = session.Save()) return refused;
  return FinishOutput();
}
