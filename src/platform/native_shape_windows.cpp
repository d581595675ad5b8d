#include "platform/native_shape.h"

#include <vector>

#include <QWidget>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// The window-region routines of Windows, as at 100 %, with device-pixel coordinates.
bool SetNativeShape(QWidget* window, const WindowRegion& devicePixels) {
  if (!window->testAttribute(Qt::WA_WState_Created)) {
    return false;
  }
  HRGN region = nullptr;
  if (devicePixels.kind == WindowRegion::Kind::Ellipse) {
    region = CreateEllipticRgn(devicePixels.left, devicePixels.top, devicePixels.right,
                               devicePixels.bottom);
  } else {
    std::vector<POINT> points;
    for (const RegionPoint& point : devicePixels.points) {
      points.push_back({point.x, point.y});
    }
    region = CreatePolygonRgn(points.data(), static_cast<int>(points.size()), WINDING);
  }
  // The window system owns the region from here on.
  SetWindowRgn(reinterpret_cast<HWND>(window->winId()), region, TRUE);
  return true;
}
