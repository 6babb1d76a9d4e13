#pragma once

// Moving the selected block of a list's rows from the keyboard or the menu. Every such move is
// the drag of the block's first row onto some row, and goes through the list's own drag: a key
// gives exactly what the mouse would.

#include <optional>
#include <string>

#include "ui/controls.h"

enum class BlockMove { Up, Down, PageUp, PageDown, ToTop, ToBottom };

// A page whose list of rows 1 .. ListedRows() can be reordered by dragging a selected block.
class ReorderableList {
 public:
  // Whether the selected rows may move now: exactly where they may be dragged.
  virtual bool CanMoveRows() const = 0;
  virtual const StringGrid& ListGrid() const = 0;
  virtual int ListedRows() const = 0;
  // The selected rows, dragged by their first row onto dropRow; they stay selected, the first of
  // them current.
  virtual void MoveSelectionOnto(int dropRow) = 0;
  // The selected rows in "A - Z" order, among their own places; they stay selected.
  virtual void SortSelectionByName() = 0;

 protected:
  ~ReorderableList() = default;
};

// The row the block's first row lands on: one row or one page of rows up or down, or the first or
// last place the block fits.
int BlockTopAfter(BlockMove move, StringGrid::Selection block, int listedRows, int pageRows);

// Moves the list's selected rows so that the first of them lands on newTop, kept where the whole
// block fits. The status text that says so, or nothing when the rows cannot or need not move.
std::optional<std::string> MoveSelectedRows(ReorderableList& list, int newTop);

// Sorts the list's selected rows by name; the status text that says so, or nothing.
std::optional<std::string> SortSelectedRows(ReorderableList& list);
