/*
 * Passes the hot spot on unscaled, since Windows takes window pixels.
 */
#include "platform/picture_cursor.h"

QCursor PictureCursor(const QPixmap& picture, QPoint hotSpot) {
  return QCursor(picture, hotSpot.x(), hotSpot.y());
}
