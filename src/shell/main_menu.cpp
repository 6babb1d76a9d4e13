/*
 * Builds every menu command with its caption and shortcut key, and sets which of them can act from
 * a State the window supplies. The constructor calls Enable with a default State, so every item
 * Enable covers starts disabled. Open, Quit, User Guide and About are never set by Enable.
 */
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
      MoveUp(Item("Move Up", "Ctrl+Up")),
      MoveDown(Item("Move Down", "Ctrl+Down")),
      MovePageUp(Item("Move Page Up", "Ctrl+PgUp")),
      MovePageDown(Item("Move Page Down", "Ctrl+PgDown")),
      MoveToTop(Item("Move To Top", "Ctrl+Home")),
      MoveToBottom(Item("Move To Bottom", "Ctrl+End")),
      MoveToRow(Item("Move To Row...", "Ctrl+G")),
      SortSelection(Item("Sort Selection By Name")),
      FindDuplicates(Item("Find Duplicates...")),
      CheckList(Item("Check Channel List...")),
      UserGuide(Item("User Guide", "F1")),
      About(Item("About")) {
  Enable({});
}

void MainMenu::Enable(const State& state) {
  for (MenuItem* item : {&Save, &ExportList, &PrintList, &ApplyReference, &CompareWithFile,
                         &FindDuplicates, &CheckList}) {
    item->enabled = state.fileOpen;
  }
  Undo.enabled = state.canUndo;
  Redo.enabled = state.canRedo;
  // Find needs both an open file and a list to search, while Undo and Redo do not depend on
  // fileOpen.
  Find.enabled = state.fileOpen && state.canFind;
  for (MenuItem* item : {&MoveUp, &MoveDown, &MovePageUp, &MovePageDown, &MoveToTop, &MoveToBottom,
                         &MoveToRow, &SortSelection}) {
    // For example, an open file on a page whose rows cannot move now leaves all eight move and
    // sort items disabled.
    item->enabled = state.fileOpen && state.canMoveRows;
  }
}
