#include "platform/native_window.h"
#include "platform/native_window_qt.h"

QPoint NativeWindowPosition(QWidget* window) {
  return QtWindowPosition(window);
}

void MoveNativeWindow(QWidget* window, QPoint topLeft) {
  QtMoveWindow(window, topLeft);
}

// Qt sees no other program's window; the window's own shape is left to the toolkit.
bool WindowShowsAt(QWidget* /*window*/, QPoint /*point*/) {
  return true;
}
