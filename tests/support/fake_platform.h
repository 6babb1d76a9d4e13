/*
 * Plays the desktop for tests: each question the code asks is answered from a public queue or a
 * fixed answer the test sets beforehand, and each message, open request, printout and number
 * request is appended to a public vector the test reads afterwards. The open and save dialogs take
 * one entry from their queue per call. An empty queue and an empty entry both answer as a cancel.
 * Modal dialogs are answered by a replaceable function that cancels until the test swaps it.
 */
#pragma once

// The desktop as a test plays it: file choices come from a queue, everything asked is recorded.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/recording_notifications.h"
#include "ui/platform.h"

class FakePlatform : public Platform {
 public:
  std::vector<ShownMessage> messages;
  std::vector<OpenFileRequest> openRequests;
  std::deque<std::optional<std::string>> chosenFiles;  // nothing: the user cancels
  std::vector<std::string> openedDocuments;
  // Gets the dialog by non-const reference, so a test's answer can inspect or change it before
  // returning a result code.
  std::function<int(ModalDialog&)> modalAnswer = [](ModalDialog&) { return kModalCancel; };
  std::deque<std::optional<std::string>> chosenSaveFiles;  // nothing: the user cancels
  struct Printed {
    std::string title;
    std::string html;
  };
  std::vector<Printed> printed;
  SaveChoice saveAnswer = SaveChoice::Cancel;
  // Counts calls to AskToSaveChanges; every call returns the same saveAnswer.
  int saveQuestions = 0;
  std::vector<NumberRequest> numberRequests;
  std::optional<int> numberAnswer;  // nothing: the user cancels

  void ShowMessage(const MessageText& text, const std::string& title, MessageIcon icon) override {
    messages.push_back({Flattened(text), title, icon});
  }
  std::optional<SystemPath> ChooseFileToOpen(const OpenFileRequest& request) override {
    openRequests.push_back(request);
    // The request is recorded before this check, so a test that queued nothing still sees what was
    // asked, and every open is cancelled.
    if (chosenFiles.empty()) return std::nullopt;
    const std::optional<std::string> chosen = chosenFiles.front();
    chosenFiles.pop_front();
    if (!chosen) return std::nullopt;
    return SystemPath(*chosen);
  }
  // Unlike opening, the save request is not recorded.
  std::optional<SystemPath> ChooseFileToSave(const SaveFileRequest&) override {
    if (chosenSaveFiles.empty()) return std::nullopt;
    const std::optional<std::string> chosen = chosenSaveFiles.front();
    chosenSaveFiles.pop_front();
    if (!chosen) return std::nullopt;
    return SystemPath(*chosen);
  }
  void PrintDocument(const std::string& title, const std::string& html) override {
    printed.push_back({title, html});
  }
  void OpenDocument(const SystemPath& document) override {
    openedDocuments.push_back(document.Bytes());
  }
  int RunModal(ModalDialog& dialog) override { return modalAnswer(dialog); }
  SaveChoice AskToSaveChanges() override {
    ++saveQuestions;
    return saveAnswer;
  }
  std::optional<int> AskForNumber(const NumberRequest& request) override {
    numberRequests.push_back(request);
    return numberAnswer;
  }
};
