#include "operations/qt/file_comparison_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/qt/control_rendering.h"
#include "ui/qt/tab_order.h"

FileComparisonDialog::FileComparisonDialog(FileComparison& comparison, QWidget* parent)
    : QDialog(parent), comparison_(comparison) {
  setWindowTitle("Compare With File");
  setModal(true);
  counts_ = new QLabel(this);
  counts_->setTextFormat(Qt::PlainText);
  counts_->setWordWrap(true);
  changes_ = new StringGridView(comparison.ChangesGrid, this);
  changes_->setAccessibleName("Changes");
  changes_->FitWidthToColumns();
  changes_->setMinimumHeight(320);
  changes_->onMoved = [this] {
    comparison_.ChangesGridMoved();
    Render();
  };
  connect(changes_, &QAbstractItemView::doubleClicked, this, [this] { ShowChannel(); });
  show_ = new QPushButton(this);
  close_ = new QPushButton(this);
  connect(show_, &QPushButton::clicked, this, [this] { ShowChannel(); });
  connect(close_, &QPushButton::clicked, this, [this] {
    comparison_.CloseClick();
    reject();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(show_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(counts_);
  layout->addWidget(changes_, 1);
  layout->addLayout(buttons);
  ChainTabOrder({changes_, show_, close_});
  Render();
}

void FileComparisonDialog::ShowChannel() {
  comparison_.ShowChannelClick();
  if (comparison_.ModalResult == kModalOk) accept();
}

void FileComparisonDialog::Render() {
  ::Render(*counts_, comparison_.Counts);
  counts_->setAccessibleName(counts_->text());
  changes_->Render();
  ::Render(*show_, comparison_.ShowChannelButton, 'S');
  ::Render(*close_, comparison_.CloseButton, 'C');
}
