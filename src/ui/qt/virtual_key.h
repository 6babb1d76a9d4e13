#pragma once

#include <QKeyEvent>

#include "ui/controls.h"

// The key code the page logic knows a Qt key by, or 0 for a key it has no code for. The keypad's
// Insert and arrows (Num Lock off) are Insert and the arrows; its digits (Num Lock on) are the
// keypad digits, not the digits of the main block.
int VirtualKeyCode(const QKeyEvent& event);

ShiftState ShiftStateOf(const QKeyEvent& event);
