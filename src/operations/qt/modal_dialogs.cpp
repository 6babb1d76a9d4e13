/*
 * Picks the Qt dialog for a platform modal dialog by testing its dynamic type against each known
 * logic class in turn. The first match wins, and an unknown kind yields nullptr so the caller can
 * tell there is no screen for it.
 */
#include "operations/qt/modal_dialogs.h"

#include "operations/qt/chooser_dialog.h"
#include "operations/qt/duplicate_review_dialog.h"
#include "operations/qt/file_comparison_dialog.h"
#include "operations/qt/list_check_dialog.h"
#include "operations/qt/reference_review_dialog.h"

std::unique_ptr<QDialog> MakeModalDialog(ModalDialog& dialog, QWidget* parent,
                                         std::function<void()> openUserGuide) {
  if (auto* chooser = dynamic_cast<TForm2*>(&dialog)) {
    // Only the chooser receives the user-guide callback, and it is moved into that dialog.
    return std::make_unique<ChooserDialog>(*chooser, std::move(openUserGuide), parent);
  }
  if (auto* review = dynamic_cast<ReferenceReview*>(&dialog)) {
    return std::make_unique<ReferenceReviewDialog>(*review, parent);
  }
  if (auto* comparison = dynamic_cast<FileComparison*>(&dialog)) {
    return std::make_unique<FileComparisonDialog>(*comparison, parent);
  }
  if (auto* duplicates = dynamic_cast<DuplicateReview*>(&dialog)) {
    return std::make_unique<DuplicateReviewDialog>(*duplicates, parent);
  }
  if (auto* check = dynamic_cast<ListCheck*>(&dialog)) {
    return std::make_unique<ListCheckDialog>(*check, parent);
  }
  return nullptr;
}
