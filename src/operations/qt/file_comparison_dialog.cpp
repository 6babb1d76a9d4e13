#include "operations/qt/file_comparison_dialog.h"

FileComparisonDialog::FileComparisonDialog(FileComparison& comparison, QWidget* parent)
    : ReportDialog("Compare With File", "Changes",
                   {comparison.Counts, comparison.ChangesGrid, comparison.ShowChannelButton,
                    comparison.CloseButton, comparison.ModalResult,
                    [&comparison] { comparison.ChangesGridMoved(); },
                    [&comparison] { comparison.ShowChannelClick(); },
                    [&comparison] { comparison.CloseClick(); }},
                   parent) {}
