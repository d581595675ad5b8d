// A top-level window's place and the pointer's point in screen pixels (device pixels), and whether
// the window is what the screen shows at a point. On X11 these come from the X server itself, so
// that they are exact at any scale factor and see other programs' windows; elsewhere they come
// from Qt's own geometry.
#pragma once

#include <QPoint>

class QPointF;
class QWidget;

// A point in Qt's global coordinates (device-independent) as screen pixels.
QPoint ToScreenPixels(const QWidget* window, const QPointF& global);

QPoint NativeWindowPosition(QWidget* window);
void MoveNativeWindow(QWidget* window, QPoint topLeft);

// False when another window (another program's, or none of ours) lies over the point; the window's
// own shape counts as well.
bool WindowShowsAt(QWidget* window, QPoint point);
