#include "shell/main_menu.h"

namespace {

MenuItem Item(const char* caption, const char* shortcut = "") {
  MenuItem item;
  item.caption = caption;
  item.shortcut = shortcut;
  return item;
}

}  // namespace

MainMenu::MainMenu()
    : Open(Item("Open...", "Ctrl+O")),
      Save(Item("Save", "Ctrl+S")),
      ExportList(Item("Export Channel List...")),
      PrintList(Item("Print Channel List...", "Ctrl+P")),
      ApplyReference(Item("Apply Reference List...")),
      CompareWithFile(Item("Compare With File...")),
      Quit(Item("Quit", "Ctrl+Q")),
      Undo(Item("Undo", "Ctrl+Z")),
      Redo(Item("Redo", "Ctrl+Shift+Z")),
      Find(Item("Find...", "Ctrl+F")),
      UserGuide(Item("User Guide", "F1")),
      About(Item("About")) {
  Enable(false, false, false, false);
}

void MainMenu::Enable(bool fileOpen, bool canUndo, bool canRedo, bool canFind) {
  Save.enabled = fileOpen;
  ExportList.enabled = fileOpen;
  PrintList.enabled = fileOpen;
  ApplyReference.enabled = fileOpen;
  CompareWithFile.enabled = fileOpen;
  Undo.enabled = canUndo;
  Redo.enabled = canRedo;
  Find.enabled = fileOpen && canFind;
}
