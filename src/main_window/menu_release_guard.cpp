#include "main_window/menu_release_guard.h"

#include <QMouseEvent>

bool MenuReleaseGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    stale_ &= ~static_cast<QMouseEvent*>(event)->button();
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (stale_.testFlag(button)) {
      stale_ &= ~button;
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
