/*
 * Converts between Qt's logical pixels and screen pixels by the window's ratio, rounding to whole
 * pixels.
 */
#include "platform/native_window_qt.h"

#include <QPointF>
#include <QWidget>

#include "platform/native_window.h"

QPoint ToScreenPixels(const QWidget* window, const QPointF& global) {
  const QPointF device = global * window->devicePixelRatioF();
  return {qRound(device.x()), qRound(device.y())};
}

QPoint QtWindowPosition(QWidget* window) {
  return ToScreenPixels(window, window->pos());
}

void QtMoveWindow(QWidget* window, QPoint topLeft) {
  const qreal ratio = window->devicePixelRatioF();
  // Rounding can shift the place: at ratio 1.5, 100 becomes 67, which reads back as 101.
  window->move(qRound(topLeft.x() / ratio), qRound(topLeft.y() / ratio));
}
