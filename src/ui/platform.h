#pragma once

// What the page logic asks of the desktop. The Qt implementation shows real dialogs; tests answer
// with a recording fake.

#include <optional>
#include <string>

#include "channelfile/notifications.h"

struct OpenFileRequest {
  std::string filterName;  // "VORN Channel Files (*.vcn)"
  std::string extension;   // matched in any letter case, without the dot: "vcn"
  SystemPath initialFolder;
};

// A dialog whose logic lives outside Qt; the platform shows it modally and returns its result.
class ModalDialog {
 public:
  virtual ~ModalDialog() = default;
};

struct SaveFileRequest {
  std::string filterName;  // "Channel lists (*.csv *.html)"
  SystemPath initialFolder;
  std::string suggestedName;
};

// A whole number the user types, from minimum to maximum, starting at value.
struct NumberRequest {
  std::string title;
  std::string label;
  int minimum = 0;
  int maximum = 0;
  int value = 0;
};

constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;

enum class SaveChoice { Save, Discard, Cancel };

class Platform : public MessageBoxPort {
 public:
  // The chosen path, or nothing when the user cancels. The path need not exist.
  virtual std::optional<SystemPath> ChooseFileToOpen(const OpenFileRequest& request) = 0;
  // The path to write to, or nothing when the user cancels; replacing a file is confirmed already.
  virtual std::optional<SystemPath> ChooseFileToSave(const SaveFileRequest& request) = 0;
  // Shows an HTML document as it will print, with the desktop's print dialog (a PDF file too).
  virtual void PrintDocument(const std::string& title, const std::string& html) = 0;
  // Opens a document with the desktop's handler; failures are ignored. A relative path names a
  // document shipped with the program.
  virtual void OpenDocument(const SystemPath& document) = 0;
  virtual int RunModal(ModalDialog& dialog) = 0;
  // Edits not saved would be lost: save them first, let them go, or keep everything as it is.
  virtual SaveChoice AskToSaveChanges() = 0;
  // The number given, or nothing when the user cancels.
  virtual std::optional<int> AskForNumber(const NumberRequest& request) = 0;
};
