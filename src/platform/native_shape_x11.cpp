/*
 * Turns the region into rectangles and sends them to the X server as the window's bounding shape,
 * replacing the one before.
 */
#include "platform/native_shape.h"

#include <vector>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QRegion>
#include <QWidget>

#include "platform/qt_platform.h"
#include "platform/x11_connection.h"

bool SetNativeShape(QWidget* window, const WindowRegion& devicePixels) {
  xcb_connection_t* connection = X11Connection();
  // The created test comes before winId(), which would otherwise create the native window itself.
  if (connection == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
    return false;
  }
  std::vector<xcb_rectangle_t> rectangles;
  for (const QRect& rect : ToExactQRegion(devicePixels)) {
    rectangles.push_back({static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
                          static_cast<std::uint16_t>(rect.width()),
                          static_cast<std::uint16_t>(rect.height())});
  }
  xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                       XCB_CLIP_ORDERING_UNSORTED, static_cast<xcb_window_t>(window->winId()), 0, 0,
                       static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
  // xcb only buffers requests; without the flush the new shape could wait for later traffic.
  xcb_flush(connection);
  return true;
}
