/*
 * Puts a FileComparison on screen through the shared ReportDialog. The counts, grid, buttons and
 * result are passed by reference, and three lambdas forward row moves and clicks to it, so
 * comparison must outlive the dialog.
 */
#include "operations/qt/file_comparison_dialog.h"
#include "ui/qt/ui_text.h"

FileComparisonDialog::FileComparisonDialog(FileComparison& comparison, QWidget* parent)
    : ReportDialog(UiText("Compare With File"), UiText("Changes"),
                   {comparison.Counts, comparison.ChangesGrid, comparison.ShowChannelButton,
                    comparison.CloseButton, comparison.ModalResult,
                    [&comparison] { comparison.ChangesGridMoved(); },
                    [&comparison] { comparison.ShowChannelClick(); },
                    [&comparison] { comparison.CloseClick(); }},
                   parent) {}
