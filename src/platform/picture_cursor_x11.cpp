/*
 * Scales the hot spot to picture pixels: 16 at ratio 1.5 becomes 24.
 */
#include "platform/picture_cursor.h"

QCursor PictureCursor(const QPixmap& picture, QPoint hotSpot) {
  const double ratio = picture.devicePixelRatio();
  return QCursor(picture, qRound(hotSpot.x() * ratio), qRound(hotSpot.y() * ratio));
}
