/*
 * Links widgets into one Tab chain in the order given, reaching into containers that take no focus
 * to find their focusable children.
 */
#include "ui/qt/tab_order.h"

namespace {

void AddStops(QWidget* widget, std::vector<QWidget*>& stops) {
  // A focusable widget is a stop, and its own children are never visited.
  if (widget->focusPolicy() != Qt::NoFocus) {
    stops.push_back(widget);
    return;
  }
  for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    AddStops(child, stops);
  }
}

}  // namespace

void ChainTabOrder(const std::vector<QWidget*>& widgets) {
  std::vector<QWidget*> stops;
  for (QWidget* widget : widgets) AddStops(widget, stops);
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}
