/*
 * Shows a ListCheck through the shared ReportDialog, binding its counts, findings grid, buttons
 * and result by reference and forwarding grid moves and clicks through lambdas.
 */
#include "operations/qt/list_check_dialog.h"
#include "ui/qt/ui_text.h"

ListCheckDialog::ListCheckDialog(ListCheck& check, QWidget* parent)
    : ReportDialog(UiText("Check Channel List"), UiText("Findings"),
                   {check.Counts, check.FindingsGrid, check.ShowButton, check.CloseButton,
                    check.ModalResult, [&check] { check.FindingsGridMoved(); },
                    [&check] { check.ShowClick(); }, [&check] { check.CloseClick(); }},
                   parent) {}
