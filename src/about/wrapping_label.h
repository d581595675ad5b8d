// A label whose text wraps within its width and stays inside its fixed height: lines follow at
// the font's line spacing, or closer where the text would not fit otherwise, but never closer
// than the font's size, so that glyphs of neighbouring lines do not overlap.
#pragma once

#include <QLabel>

class QTextLayout;

class WrappingLabel : public QLabel {
 public:
  WrappingLabel(const QString& text, QWidget* parent);

  // The height the text takes at the label's width, from the top of the first line to the
  // bottom of the last.
  int TextHeight() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Breaks the text into lines, places them and returns the height they take.
  int LayOut(QTextLayout& layout) const;
};
