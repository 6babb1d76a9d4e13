#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "operations/duplicate_review.h"
#include "ui/qt/string_grid_view.h"

// "Find Duplicates" on screen: the summary, a row a copy, "Keep/Remove Selected" (or Space, or a
// double click, in the grid), "Remove Duplicates" and "Cancel".
class DuplicateReviewDialog : public QDialog {
  Q_OBJECT
 public:
  explicit DuplicateReviewDialog(DuplicateReview& review, QWidget* parent = nullptr);

  void Render();

  QLabel* summary() const { return summary_; }
  StringGridView* copiesGrid() const { return copies_; }
  QPushButton* toggleButton() const { return toggle_; }
  QPushButton* removeButton() const { return remove_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void Toggle();

  DuplicateReview& review_;
  QLabel* summary_;
  StringGridView* copies_;
  QPushButton* toggle_;
  QPushButton* remove_;
  QPushButton* cancel_;
};
