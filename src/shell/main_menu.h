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
  // The selected rows of the channel or favourites list, moved or sorted.
  MenuItem MoveUp;
  MenuItem MoveDown;
  MenuItem MovePageUp;
  MenuItem MovePageDown;
  MenuItem MoveToTop;
  MenuItem MoveToBottom;
  MenuItem MoveToRow;
  MenuItem SortSelection;
  // Tools
  MenuItem FindDuplicates;
  MenuItem CheckList;
  // Help
  MenuItem UserGuide;
  MenuItem About;

  struct State {
    bool fileOpen = false;
    bool canUndo = false;
    bool canRedo = false;
    bool canFind = false;      // a page with a list to search
    bool canMoveRows = false;  // a page whose rows may be dragged now
  };
  // What can act: the commands on the list need an open file, the others what they act on.
  void Enable(const State& state);
};
