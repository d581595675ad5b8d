#include "main_window/reader_places.h"

#include <QScreen>
#include <QWidget>

#include "platform/accessible_scale.h"

// The screen's top-left corner is the same point in both kinds of pixel.
QRect ToReaderPixels(const QWidget* widget, const QRect& logical) {
  const double scale = ScreenReaderPixelRatio(widget);
  const QPointF origin = widget->screen()->geometry().topLeft();
  return QRectF((QPointF(logical.topLeft()) - origin) * scale + origin,
                QSizeF(logical.size()) * scale)
      .toRect();
}

QPoint FromReaderPixels(const QWidget* widget, QPoint point) {
  const double scale = ScreenReaderPixelRatio(widget);
  const QPointF origin = widget->screen()->geometry().topLeft();
  return ((QPointF(point) - origin) / scale + origin).toPoint();
}

QRect GlobalRect(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

QRect ReaderPlacedWidget::rect() const {
  return ToReaderPixels(widget(), GlobalRect(widget()));
}

QAccessibleInterface* WindowAccessible::childAt(int x, int y) const {
  const QPoint point = widget()->mapFromGlobal(FromReaderPixels(widget(), QPoint(x, y)));
  QWidget* child = widget()->childAt(point);
  while (child != nullptr && child->parentWidget() != widget()) {
    child = child->parentWidget();
  }
  return child != nullptr ? QAccessible::queryAccessibleInterface(child) : nullptr;
}
