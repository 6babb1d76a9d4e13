#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "operations/reference_review.h"
#include "ui/qt/string_grid_view.h"

// "Apply Reference List" on screen: the summary, the resulting order and the channels no longer
// listed in two grids, the three boxes of what to carry, Apply and Cancel.
class ReferenceReviewDialog : public QDialog {
  Q_OBJECT
 public:
  ReferenceReviewDialog(ReferenceReview& review, QWidget* parent = nullptr);

  void Render();

  QLabel* summary() const { return summary_; }
  StringGridView* resultGrid() const { return result_; }
  StringGridView* missingGrid() const { return missing_; }
  QCheckBox* carryBox(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
  QPushButton* applyButton() const { return apply_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  ReferenceReview& review_;
  QLabel* summary_;
  StringGridView* result_;
  StringGridView* missing_;
  std::array<QCheckBox*, 3> boxes_{};
  QPushButton* apply_;
  QPushButton* cancel_;
};
