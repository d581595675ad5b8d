// The hint's text, shown in the window's sky where it covers no cell and stays inside the window's
// shape: in the strips above and below the board (in the round shape the lower strip is deeper),
// flowing from the upper strip into the lower one, in the largest type that lets it fit. A screen
// reader reads it as a status bar named by the text, there while the text shows. It takes no
// mouse input.
#pragma once

#include <vector>

#include <QRect>
#include <QString>
#include <QWidget>

#include "play/game.h"

class HintBanner : public QWidget {
 public:
  explicit HintBanner(QWidget* window);

  // Shows the text on that shape, or hides the banner for an empty text.
  void ShowText(const QString& text, WindowShape shape);
  QString text() const { return text_; }
  // The strips the text may fill, in the window's pixels.
  static std::vector<QRect> Strips(WindowShape shape);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  WindowShape shape_ = WindowShape::Round;
};
