// The Tools menu: duplicates found and removed, and the list checked as vcntool audit checks a
// file.

#include "database/fav_groups.h"
#include "duplicates/duplicate_texts.h"
#include "duplicates/remove_duplicates.h"
#include "operations/duplicate_review.h"
#include "operations/list_check.h"
#include "shell/main_form.h"

void TForm1::FindDuplicatesClick() {
  if (!PageControl1.enabled) return;
  // Between a handler's change and its page's refresh the groups may hold Index values.
  ReconcileFavourites(*database);
  DuplicateReview review(*database);
  if (platform_.RunModal(review) != kModalOk) return;
  const std::vector<RemovedDuplicate> removed =
      RemoveDuplicates(*database, review.Groups(), review.Chosen());
  PageControl1Change();
  StatusBar1.simpleText = DuplicatesRemovedText(removed.size());
}

void TForm1::CheckListClick() {
  if (!PageControl1.enabled) return;
  ReconcileFavourites(*database);
  ListCheck check(*database);
  if (platform_.RunModal(check) != kModalOk || !check.ToShow) return;
  ShowFinding(*check.ToShow);
}
