/*
 * Shows a DuplicateReview in a modal Qt dialog with a summary label, a grid view over CopiesGrid
 * and three buttons. Key presses and toggles go to the review, and Render then copies the review's
 * texts and button states back. Remove closes the dialog only when the review has set kModalOk,
 * while Cancel always closes it.
 */
#include "operations/qt/duplicate_review_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/qt/control_rendering.h"
#include "ui/qt/tab_order.h"
#include "ui/qt/ui_text.h"

DuplicateReviewDialog::DuplicateReviewDialog(DuplicateReview& review, QWidget* parent)
    : QDialog(parent), review_(review) {
  setWindowTitle(UiText("Find Duplicates"));
  setModal(true);
  summary_ = new QLabel(this);
  summary_->setTextFormat(Qt::PlainText);
  summary_->setWordWrap(true);
  copies_ = new StringGridView(review.CopiesGrid, this);
  copies_->setAccessibleName(UiText("Copies"));
  // "service ID", "Keep", "TV 12", "yes": the dialog's own words; names are the receiver's.
  copies_->Model().SetOwnTextColumns({1, 2, 3, 6});
  // Columns are widened for their headers before the view's width is fitted, so the fitted width
  // includes the widened columns.
  copies_->WidenColumnsForHeaders();
  copies_->FitWidthToColumns();
  copies_->setMinimumHeight(360);
  copies_->onKeyDown = [this](int key, ShiftState shift) {
    review_.CopiesGridKeyDown(key, shift);
    Render();
  };
  // A double click anywhere in the grid toggles the selected copies, as the button does.
  connect(copies_, &QAbstractItemView::doubleClicked, this, [this] { Toggle(); });

  toggle_ = new QPushButton(this);
  remove_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(toggle_, &QPushButton::clicked, this, [this] { Toggle(); });
  connect(remove_, &QPushButton::clicked, this, [this] {
    review_.RemoveClick();
    // If RemoveClick leaves ModalResult at anything but kModalOk, the dialog stays open.
    if (review_.ModalResult == kModalOk) accept();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    review_.CancelClick();
    reject();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(toggle_);
  buttons->addStretch(1);
  buttons->addWidget(remove_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(copies_, 1);
  layout->addLayout(buttons);
  ChainTabOrder({copies_, toggle_, remove_, cancel_});
  Render();
}

void DuplicateReviewDialog::Toggle() {
  review_.ToggleClick();
  Render();
}

void DuplicateReviewDialog::Render() {
  ::Render(*summary_, review_.Summary);
  // The accessible name follows the summary's current text, so assistive tools read the same
  // counts that are shown.
  summary_->setAccessibleName(summary_->text());
  copies_->Render();
  ::Render(*toggle_, review_.ToggleButton, 'K');
  ::Render(*remove_, review_.RemoveButton, 'R');
  ::Render(*cancel_, review_.CancelButton, 'C');
}
