/*
 * Shows a report as a modal window driven by a Logic of references and callbacks. Each user action
 * calls into the logic, then Render copies counts, grid and button states back. A grid move, a
 * double click and Show all go through the logic, and the dialog accepts only once the logic's
 * modal result is kModalOk; Close always rejects.
 */
#include "operations/qt/report_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/platform.h"
#include "ui/qt/control_rendering.h"
#include "ui/qt/tab_order.h"

ReportDialog::ReportDialog(const QString& title, const QString& gridName, Logic logic,
                           QWidget* parent)
    : QDialog(parent), logic_(std::move(logic)) {
  setWindowTitle(title);
  setModal(true);
  counts_ = new QLabel(this);
  counts_->setTextFormat(Qt::PlainText);
  counts_->setWordWrap(true);
  grid_ = new StringGridView(logic_.grid, this);
  grid_->setAccessibleName(gridName);
  // The kind of each line is the window's own words; the line itself is the report's, as
  // vcntool prints it.
  grid_->Model().SetOwnTextColumns({0});
  grid_->WidenColumnsForHeaders();
  grid_->FitWidthToColumns();
  grid_->setMinimumHeight(320);
  // Render follows the logic's handler so that whatever the handler changed for the new row is on
  // screen.
  grid_->onMoved = [this] {
    logic_.gridMoved();
    Render();
  };
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { Show(); });
  show_ = new QPushButton(this);
  close_ = new QPushButton(this);
  connect(show_, &QPushButton::clicked, this, [this] { Show(); });
  connect(close_, &QPushButton::clicked, this, [this] {
    logic_.closeClick();
    reject();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(show_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(counts_);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  ChainTabOrder({grid_, show_, close_});
  Render();
}

void ReportDialog::Show() {
  logic_.showClick();
  // modalResult is a reference into the logic, so this reads the value the handler just set;
  // anything other than kModalOk keeps the dialog open.
  if (logic_.modalResult == kModalOk) accept();
}

void ReportDialog::Render() {
  ::Render(*counts_, logic_.counts);
  counts_->setAccessibleName(counts_->text());
  grid_->Render();
  ::Render(*show_, logic_.show, 'S');
  ::Render(*close_, logic_.close, 'C');
}
