#pragma once

// Plain stand-ins for the widgets the page logic drives. They hold state and nothing else:
// setting a value fires no handler. The Qt views copy this state into real widgets and write what
// the user does back into it before they call a handler.

#include <string>
#include <string_view>
#include <vector>

#include "channelfile/system_path.h"

// Key codes the grids report to the page logic: the desktop's virtual-key codes, so letters and
// digits are their upper-case characters and the keypad's digits have codes of their own. A key on
// the keypad that acts as Insert, Up or Down reports that key's code.
constexpr int kKeySpace = 32;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kKeyA = 65;
constexpr int kKeyNumpad0 = 96;

// The modifier keys held while a key goes down.
struct ShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct Control {
  bool enabled = true;
  // Set by a handler that hands this control the keyboard focus; the view moves the focus there
  // and clears it.
  bool takesFocus = false;
};

struct Button : Control {
  std::string caption;
};

struct GroupBox : Control {
  std::string caption;
};

struct StaticText : Control {
  std::string caption;
};

struct CheckBox : Control {
  std::string caption;
  bool checked = false;
};

struct Edit : Control {
  std::string text;
  bool readOnly = false;
  int maxLength = 0;  // 0: no limit
  // What the text may look like while it is typed: an ECMAScript regular expression over the whole
  // text that every beginning of an acceptable text matches too. Empty: any text.
  std::string pattern;
};

// A read-only box that shows where a file is. Its text is a path, never receiver text.
struct PathBox : Control {
  SystemPath path;
};

// An edit box with an edit mask in the toolkit's notation: '9' an optional digit, '0' a required
// digit, other characters literals; the part after ';' says whether literals are kept in the text
// and which character stands for a blank.
struct MaskEdit : Edit {
  std::string mask;
};

struct RadioGroup : Control {
  std::string caption;
  std::vector<std::string> items;
  int itemIndex = -1;  // -1: no item selected
  int columns = 1;
};

struct ComboBox : Control {
  std::vector<std::string> items;
  int itemIndex = -1;
  std::string text;
};

struct MenuItem : Control {
  std::string caption;
  std::string shortcut;  // in the portable notation "Ctrl+L"
};

struct StatusBar : Control {
  std::string simpleText;
};

struct PageControl : Control {
  std::vector<std::string> pages;
  int activePageIndex = 0;
};

// A grid of texts. Row and column 0 may be fixed (headers); the current row is kept inside the
// rows that exist whenever the row count changes.
struct StringGrid : Control {
  struct Selection {
    int top = 1;
    int bottom = 1;

    friend bool operator==(const Selection&, const Selection&) = default;
  };

  int fixedRows = 1;
  int fixedCols = 0;
  std::vector<int> colWidths;
  bool rangeSelect = false;
  bool rowMoving = false;
  int row = 1;  // current row
  Selection selection;
  // The rows the grid shows at once; its view keeps this up to date.
  int pageRows = 1;

  StringGrid(int columns, int fixedColumns);

  int ColCount() const { return static_cast<int>(colWidths.size()); }
  int RowCount() const { return static_cast<int>(cells_.size()); }
  void SetRowCount(int rows);
  const std::string& Cell(int col, int row) const;
  // Assigns in place, and only a text that differs, so refilling thousands of rows costs little
  // more than reading them.
  void SetCell(int col, int row, std::string_view text);
  // Makes row current and the only selected row, as code does. True when the current row moved,
  // which the grid reports to the page as a click.
  bool SelectRow(int row);
  // Makes rows top to bottom the selected range, within the rows that exist, and the last of them
  // current. Setting a selection is no click.
  void SelectRows(int top, int bottom);
  // The same range with its first row current, as an operation on a block of rows leaves it.
  void SelectBlock(int top, int bottom);

 private:
  std::vector<std::vector<std::string>> cells_;  // [row][col]
};
