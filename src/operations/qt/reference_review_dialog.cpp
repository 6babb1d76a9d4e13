/*
 * Puts a ReferenceReview on screen. The constructor builds a label, two grid views over the
 * logic's grids, three carry boxes, Apply and Cancel, and Render copies the logic's state back
 * into all of them. Each user action is written into the logic first, then the logic's handler
 * runs, then Render refreshes every widget, so what is shown always comes from the logic.
 */
#include "operations/qt/reference_review_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/qt/control_rendering.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/tab_order.h"
#include "ui/qt/ui_text.h"

ReferenceReviewDialog::ReferenceReviewDialog(ReferenceReview& review, QWidget* parent)
    : QDialog(parent), review_(review) {
  setWindowTitle(UiText("Apply Reference List"));
  setModal(true);
  summary_ = new QLabel(this);
  summary_->setTextFormat(Qt::PlainText);
  result_ = new StringGridView(review.ResultGrid, this);
  result_->setAccessibleName(UiText("The channels after the carry-over"));
  result_->Model().SetOwnTextColumns({4});  // how each was found
  result_->WidenColumnsForHeaders();
  result_->FitWidthToColumns();
  result_->setMinimumHeight(300);
  missing_ = new StringGridView(review.MissingGrid, this);
  missing_->setAccessibleName(UiText("The reference's channels not in this list"));
  missing_->FitWidthToColumns();

  // Same order as boxes_ and as the array in Render, so box i both reflects and writes
  // controls[i].
  CheckBox* controls[] = {&review.Order, &review.Locks, &review.Favourites};
  auto* carried = new QHBoxLayout;
  carried->addWidget(new QLabel(UiText("Carry:"), this));
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    auto* box = new QCheckBox(UiText(controls[i]->caption), this);
    // The new state goes into the logic before CheckBoxClick, which recomputes Apply's enabled
    // state from all three boxes; Render then shows the result.
    connect(box, &QCheckBox::toggled, this, [this, control = controls[i]](bool checked) {
      control->checked = checked;
      review_.CheckBoxClick();
      Render();
    });
    carried->addWidget(box);
    boxes_[i] = box;
  }
  carried->addStretch(1);

  apply_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(apply_, &QPushButton::clicked, this, [this] {
    review_.ApplyClick();
    // ApplyClick sets kModalOk only while Apply is enabled, so a click with nothing to carry
    // leaves the dialog open.
    if (review_.ModalResult == kModalOk) accept();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    review_.CancelClick();
    reject();
  });
  apply_->setDefault(true);
  carried->addWidget(apply_);
  carried->addWidget(cancel_);

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(UiText("The open list after the carry-over:"), this), 0, 0);
  lists->addWidget(new QLabel(UiText("Channels of the reference not in this list:"), this), 0, 1);
  lists->addWidget(result_, 1, 0);
  lists->addWidget(missing_, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addLayout(lists, 1);
  layout->addLayout(carried);
  std::vector<QWidget*> order{result_, missing_};
  order.insert(order.end(), boxes_.begin(), boxes_.end());
  order.push_back(apply_);
  order.push_back(cancel_);
  ChainTabOrder(order);
  Render();
}

void ReferenceReviewDialog::Render() {
  ::Render(*summary_, review_.Summary);
  summary_->setAccessibleName(summary_->text());
  result_->Render();
  missing_->Render();
  const CheckBox* controls[] = {&review_.Order, &review_.Locks, &review_.Favourites};
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    // Blocks toggled while syncing, so setting the box does not run the handler above and recurse
    // into Render.
    const QSignalBlocker blocker(boxes_[i]);
    boxes_[i]->setChecked(controls[i]->checked);
  }
  ::Render(*apply_, review_.ApplyButton, 'A');
  ::Render(*cancel_, review_.CancelButton, 'C');
}
