/*
 * Maps a Qt key event to the page logic's key codes and reads its Shift, Ctrl and Alt state.
 */
#include "ui/qt/virtual_key.h"

int VirtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_Insert:
      return kKeyInsert;
    case Qt::Key_Delete:
      return kKeyDelete;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Down:
      return kKeyDown;
    default:
      break;
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Keypad digits map to kKeyNumpad0 onward by offset, so keypad 7 gives kKeyNumpad0 + 7.
    // Main-block digits keep Qt's code, which is the digit's character code.
    return event.modifiers().testFlag(Qt::KeypadModifier) ? kKeyNumpad0 + (key - Qt::Key_0) : key;
  }
  // Qt's letter keys carry the upper-case character's code, as the virtual-key codes do.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  return 0;
}

ShiftState ShiftStateOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
          held.testFlag(Qt::AltModifier)};
}
