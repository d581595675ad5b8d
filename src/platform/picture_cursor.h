// A pointer showing a picture drawn for a pixel ratio. Qt's platforms read a pointer's hot spot
// differently: X11 in the picture's own pixels, Windows in window pixels, which it scales by the
// screen's ratio.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPoint>

// The pointer held at hotSpot, a point of the picture in window pixels.
QCursor PictureCursor(const QPixmap& picture, QPoint hotSpot);
