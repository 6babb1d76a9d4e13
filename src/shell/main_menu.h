#pragma once

// The menu bar's items: every command of the window, those of its buttons and keys included, so
// that each can be found. The view builds the menus from these and carries out Find and Quit
// itself; the rest run the window's handlers.

#include "ui/controls.h"

struct MainMenu {
  MainMenu();

  // File
  MenuItem Open;
  MenuItem Save;
  MenuItem ExportList;
  MenuItem PrintList;
  MenuItem ApplyReference;
  MenuItem CompareWithFile;
  MenuItem Quit;
  // Edit
  MenuItem Undo;
  MenuItem Redo;
  MenuItem Find;
  // Help
  MenuItem UserGuide;
  MenuItem About;

  // What can act: the commands on the list need an open file, Undo and Redo a step to take, Find
  // a page with a list to search.
  void Enable(bool fileOpen, bool canUndo, bool canRedo, bool canFind);
};
