#pragma once

#include <QWidget>
#include <vector>

// Lets Tab run through the widgets in the order given. A widget that takes no focus itself (the
// frame of a radio group) stands for the focusable widgets inside it, in the order they were made.
void ChainTabOrder(const std::vector<QWidget*>& widgets);
