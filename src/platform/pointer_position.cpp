#include "platform/pointer_position.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/native_window.h"

// Qt's own positions are all there is.
void WatchPointerEvents() {}

QPoint ScreenPositionOf(const QWidget* widget, const QMouseEvent& event) {
  return ToScreenPixels(widget, event.globalPosition());
}
