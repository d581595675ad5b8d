#include "main_window/image_widget.h"

#include <QPainter>

#include "main_window/board_geometry.h"

ImageWidget::ImageWidget(QPixmap Pictures::*picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(kCellImageSize, kCellImageSize);
}

void ImageWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter(this).drawPixmap(0, 0, Pictures::For(devicePixelRatioF()).*picture_);
}
