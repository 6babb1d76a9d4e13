#pragma once

// Plays bytes as a user of the editor: the first bytes make a channel file with every oddity a
// file may hold, the rest become actions on the main window's logic through the fake desktop:
// page switches, row and range selections, keys, buttons, typed text of any bytes, choices, drags,
// chooser answers, saves, opens of the saved file, undo and redo. After every action it checks
// what must always hold and names the first rule it finds broken.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class SavedFileCheck;

class ActionDriver {
 public:
  ActionDriver();
  ~ActionDriver();

  // Plays one input from a fresh start; the broken rule, or nothing when all held.
  std::optional<std::string> Play(std::span<const std::uint8_t> input);

  std::size_t ActionsPlayed() const { return actions_; }

 private:
  struct Session;
  std::unique_ptr<SavedFileCheck> saveCheck_;
  std::unique_ptr<Session> session_;
  std::size_t actions_ = 0;
};
