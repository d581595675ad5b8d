// A 32 x 32 image control of the board. It takes no mouse input itself: the client area decides
// which control lies under the pointer.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "main_window/pictures.h"

class ImageWidget : public QWidget {
 public:
  // picture names the window picture it shows, drawn for the window's density when it paints.
  ImageWidget(QPixmap Pictures::*picture, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap Pictures::*picture_;
};
