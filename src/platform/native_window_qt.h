// The window's place in screen pixels from Qt's own geometry: what every platform has, and what
// X11 falls back on when the program does not run on an X server.
#pragma once

#include <QPoint>

class QWidget;

QPoint QtWindowPosition(QWidget* window);
void QtMoveWindow(QWidget* window, QPoint topLeft);
