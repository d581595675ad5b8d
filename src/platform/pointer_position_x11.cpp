/*
 * Finds the X server's own position for a Qt mouse event. A native event filter notes the time and
 * root position of pointer events in a ring of 32 entries, and ScreenPositionOf looks the Qt
 * event's timestamp up there. With no log or no match it falls back on Qt's rounded position.
 */
#include "platform/pointer_position.h"

#include <array>
#include <cstdint>
#include <optional>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/native_window.h"
#include "platform/x11_connection.h"

namespace {

// Notes the root position of the latest pointer events (XInput 2 and core) by their time, which
// Qt passes on as the mouse event's timestamp.
class PointerEventLog : public QAbstractNativeEventFilter {
 public:
  explicit PointerEventLog(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
    // The server assigns the opcode at run time; 0 stands for no XInput, and nativeEventFilter
    // then skips generic events.
    inputOpcode_ = input != nullptr && input->present ? input->major_opcode : 0;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "xcb_generic_event_t") {
      return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off.
    switch (event->response_type & 0x7f) {
      case XCB_GE_GENERIC: {
        const auto* xi = static_cast<const xcb_input_button_press_event_t*>(message);
        if (inputOpcode_ != 0 && xi->extension == inputOpcode_ &&
            (xi->event_type == XCB_INPUT_BUTTON_PRESS ||
             xi->event_type == XCB_INPUT_BUTTON_RELEASE || xi->event_type == XCB_INPUT_MOTION)) {
          Note(xi->time, {FromFixed(xi->root_x), FromFixed(xi->root_y)});
        }
        break;
      }
      case XCB_BUTTON_PRESS:
      case XCB_BUTTON_RELEASE:
      case XCB_MOTION_NOTIFY: {
        const auto* core = static_cast<const xcb_button_press_event_t*>(message);
        Note(core->time, {core->root_x, core->root_y});
        break;
      }
      default:
        break;
    }
    // False lets Qt go on handling the event; the filter only observes.
    return false;
  }

  std::optional<QPoint> At(quint64 time) const {
    // The latest entry of that time: Qt delivers the last of several compressed moves.
    for (std::size_t back = 1; back <= entries_.size(); ++back) {
      // Adding the size first keeps the index from going below zero: with next_ 0 and back 1 it is
      // 31, the slot written last.
      const Entry& entry = entries_[(next_ + entries_.size() - back) % entries_.size()];
      // Unused slots have time 0, so without noted they would match a timestamp of 0.
      if (entry.noted && entry.time == time) {
        return entry.at;
      }
    }
    return std::nullopt;
  }

 private:
  struct Entry {
    bool noted = false;
    quint64 time = 0;
    QPoint at;
  };

  static std::int32_t FromFixed(xcb_input_fp1616_t value) {
    // The value is 16.16 fixed point: 6586368 / 65536 is 100.5, rounded to 101.
    return static_cast<std::int32_t>(qRound(value / 65536.0));
  }
  void Note(xcb_timestamp_t time, QPoint at) {
    // Once the ring is full this overwrites the oldest entry.
    entries_[next_] = {true, time, at};
    next_ = (next_ + 1) % entries_.size();
  }

  std::uint8_t inputOpcode_ = 0;
  std::array<Entry, 32> entries_{};
  std::size_t next_ = 0;
};

PointerEventLog* eventLog = nullptr;  // lives as long as the application

}  // namespace

void WatchPointerEvents() {
  xcb_connection_t* connection = X11Connection();
  // A repeated call keeps the first log. The application object must already exist, as the filter
  // is installed on it.
  if (eventLog == nullptr && connection != nullptr) {
    eventLog = new PointerEventLog(connection);
    qGuiApp->installNativeEventFilter(eventLog);
  }
}

QPoint ScreenPositionOf(const QWidget* widget, const QMouseEvent& event) {
  if (eventLog != nullptr) {
    if (const std::optional<QPoint> at = eventLog->At(event.timestamp())) {
      return *at;
    }
  }
  return ToScreenPixels(widget, event.globalPosition());
}
