#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QWidget>

#include "platform/native_window.h"
#include "platform/native_window_qt.h"
#include "platform/x11_connection.h"

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The X connection and the window's X id, when the program runs on X11 and the window exists
// there.
struct X11Window {
  xcb_connection_t* connection = nullptr;
  xcb_window_t id = XCB_NONE;
  explicit operator bool() const { return connection != nullptr && id != XCB_NONE; }
};

X11Window OnX11(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
    return {};
  }
  return {connection, static_cast<xcb_window_t>(window->winId())};
}

xcb_window_t RootOf(const X11Window& window) {
  const ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(window.connection, xcb_get_geometry(window.connection, window.id),
                             nullptr),
      &std::free);
  return geometry ? geometry->root : XCB_NONE;
}

// The child of parent that contains a point of the root window, or XCB_NONE.
xcb_window_t ChildAt(const X11Window& x11, xcb_window_t root, xcb_window_t parent, QPoint point) {
  const ReplyPtr<xcb_translate_coordinates_reply_t> hit(
      xcb_translate_coordinates_reply(
          x11.connection,
          xcb_translate_coordinates(x11.connection, root, parent,
                                    static_cast<std::int16_t>(point.x()),
                                    static_cast<std::int16_t>(point.y())),
          nullptr),
      &std::free);
  return hit ? hit->child : XCB_NONE;
}

}  // namespace

QPoint NativeWindowPosition(QWidget* window) {
  if (const X11Window x11 = OnX11(window)) {
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(
            x11.connection, xcb_translate_coordinates(x11.connection, x11.id, RootOf(x11), 0, 0),
            nullptr),
        &std::free);
    if (place) {
      return {place->dst_x, place->dst_y};
    }
  }
  return QtWindowPosition(window);
}

void MoveNativeWindow(QWidget* window, QPoint topLeft) {
  if (const X11Window x11 = OnX11(window)) {
    // Signed values travel as their 32-bit patterns, as the protocol reads them.
    const std::uint32_t place[] = {static_cast<std::uint32_t>(topLeft.x()),
                                   static_cast<std::uint32_t>(topLeft.y())};
    xcb_configure_window(x11.connection, x11.id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(x11.connection);
    return;
  }
  QtMoveWindow(window, topLeft);
}

bool WindowShowsAt(QWidget* window, QPoint point) {
  if (const X11Window x11 = OnX11(window)) {
    // Walks down from the root through the windows that contain the point (the server passes over
    // a window whose shape leaves the point out): ours must be among them.
    const xcb_window_t root = RootOf(x11);
    for (xcb_window_t child = ChildAt(x11, root, root, point); child != XCB_NONE;
         child = ChildAt(x11, root, child, point)) {
      if (child == x11.id) {
        return true;
      }
    }
    return false;
  }
  return true;
}
