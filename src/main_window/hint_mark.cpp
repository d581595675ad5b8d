#include "main_window/hint_mark.h"

#include <QPainter>

#include "main_window/board_geometry.h"

HintMark::HintMark(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(kCellImageSize, kCellImageSize);
  setObjectName(QStringLiteral("hintMark"));
  hide();
}

// Drawn as a shape, not a picture, so it stays sharp at every pixel ratio.
void HintMark::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF middle = QRectF(rect()).center();
  painter.setPen(QPen(QColor(40, 20, 0), 2.5));
  painter.setBrush(QColor(255, 176, 0));
  painter.drawEllipse(middle, 7.5, 7.5);
}
