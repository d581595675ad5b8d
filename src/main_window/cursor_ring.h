// The keyboard cursor's ring: drawn around a cell's images, over marble and hole alike. It takes
// no mouse input.
#pragma once

#include <QWidget>

class CursorRing : public QWidget {
 public:
  static constexpr int kMargin = 5;  // beyond the 32 x 32 cell image on every side

  explicit CursorRing(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
