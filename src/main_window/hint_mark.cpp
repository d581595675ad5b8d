#include "main_window/hint_mark.h"

#include <QPainter>

#include "main_window/board_geometry.h"

HintMark::HintMark(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(kCellImageSize, kCellImageSize);
  setObjectName(QStringLiteral("hintMark"));
  hide();
}

void HintMark::SetAroundCount(bool aroundCount) {
  if (aroundCount != aroundCount_) {
    aroundCount_ = aroundCount;
    update();
  }
}

// Drawn as a shape, not a picture, so it stays sharp at every pixel ratio. The ring keeps clear of
// the count's digits (within about 10 pixels of the middle) and inside the hole's blue ring.
void HintMark::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF middle = QRectF(rect()).center();
  const QColor rim(40, 20, 0);
  const QColor amber(255, 176, 0);
  if (aroundCount_) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rim, 4));
    painter.drawEllipse(middle, 13.25, 13.25);
    painter.setPen(QPen(amber, 2.5));
    painter.drawEllipse(middle, 13.25, 13.25);
    return;
  }
  painter.setPen(QPen(rim, 2.5));
  painter.setBrush(amber);
  painter.drawEllipse(middle, 7.5, 7.5);
}
