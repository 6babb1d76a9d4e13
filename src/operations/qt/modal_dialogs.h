#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/platform.h"

// The Qt dialog for a dialog's logic, as the platform shows it modally; nothing for a kind it does
// not know.
std::unique_ptr<QDialog> MakeModalDialog(ModalDialog& dialog, QWidget* parent,
                                         std::function<void()> openUserGuide);
