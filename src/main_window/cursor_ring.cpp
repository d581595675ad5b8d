#include "main_window/cursor_ring.h"

#include <QPainter>

#include "main_window/board_geometry.h"

CursorRing::CursorRing(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(kCellImageSize + 2 * kMargin, kCellImageSize + 2 * kMargin);
  setObjectName(QStringLiteral("cursorRing"));
}

// Dark red inside a white rim: seen on the light sky, the blue and green globe and the blue ring.
void CursorRing::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF ring = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
  painter.setPen(QPen(Qt::white, 5));
  painter.drawEllipse(ring);
  painter.setPen(QPen(QColor(200, 0, 0), 3));
  painter.drawEllipse(ring);
}
