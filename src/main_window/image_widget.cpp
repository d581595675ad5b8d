#include "main_window/image_widget.h"

#include <QPainter>

#include "main_window/board_geometry.h"

ImageWidget::ImageWidget(const QPixmap& pixmap, QWidget* parent)
    : QWidget(parent), pixmap_(pixmap) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(kCellImageSize, kCellImageSize);
}

void ImageWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter(this).drawPixmap(0, 0, pixmap_);
}
