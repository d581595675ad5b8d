// A 32 x 32 image control of the board. It takes no mouse input itself: the client area decides
// which control lies under the pointer.
#pragma once

#include <QPixmap>
#include <QWidget>

class ImageWidget : public QWidget {
 public:
  ImageWidget(const QPixmap& pixmap, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap pixmap_;
};
