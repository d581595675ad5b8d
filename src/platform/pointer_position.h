// Where a mouse event happened on the screen, in screen (device) pixels. Qt hands widgets
// positions in device-independent pixels rounded to whole ones, which at a fractional scale
// factor are up to a device pixel off; on X11 the X server's own position of the event is taken.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Starts noting the X server's positions of pointer events; call once before the first one.
void WatchPointerEvents();

QPoint ScreenPositionOf(const QWidget* widget, const QMouseEvent& event);
