// The hint's text, shown in the window's sky where it covers no cell and stays inside both window
// shapes: in the strip below the board, in the largest type that lets it fit there, else flowing
// from the strip above the board into the one below. A screen reader reads it as a status bar
// named by the text, there while the text shows. It takes no mouse input.
#pragma once

#include <vector>

#include <QRect>
#include <QString>
#include <QWidget>

class HintBanner : public QWidget {
 public:
  explicit HintBanner(QWidget* window);

  // Shows the text, or hides the banner for an empty text.
  void ShowText(const QString& text);
  QString text() const { return text_; }
  // The strips the text may fill, top to bottom, in the window's pixels.
  static std::vector<QRect> Strips();
  // The pixel size the text is drawn in with that font, 0 when it does not fit even the smallest.
  static int PixelSizeFor(const QString& text, const QFont& font);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};
