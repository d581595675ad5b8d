#include "platform/native_shape.h"

#include <QRegion>
#include <QWidget>

#include "platform/qt_platform.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// The window region built from the same pixels as on X11: the system's own ellipse region lies up
// to a pixel and a half inside the circle on its right and bottom.
bool SetNativeShape(QWidget* window, const WindowRegion& devicePixels) {
  if (!window->testAttribute(Qt::WA_WState_Created)) {
    return false;
  }
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  for (const QRect& rect : ToExactQRegion(devicePixels)) {
    HRGN part = CreateRectRgn(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    CombineRgn(region, region, part, RGN_OR);
    DeleteObject(part);
  }
  // The window system owns the region from here on.
  SetWindowRgn(reinterpret_cast<HWND>(window->winId()), region, TRUE);
  return true;
}
