#include "operations/qt/list_check_dialog.h"

ListCheckDialog::ListCheckDialog(ListCheck& check, QWidget* parent)
    : ReportDialog("Check Channel List", "Findings",
                   {check.Counts, check.FindingsGrid, check.ShowButton, check.CloseButton,
                    check.ModalResult, [&check] { check.FindingsGridMoved(); },
                    [&check] { check.ShowClick(); }, [&check] { check.CloseClick(); }},
                   parent) {}
