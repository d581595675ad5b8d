// The count label's texts drawn ahead into pictures, off the window's thread. Qt keeps a font's
// engine per thread, so a label's first text costs the window's thread the font's loading, its
// shaping and its glyphs (most of its first paint); the start-up's font thread draws every count
// the board can show instead, and the label shows those pictures while its look is the one they
// were drawn for.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <QString>

class QStyle;

// What a label's text looks like: its font, its palette, its text's alignment, the logical dots
// per inch its font is sized for, its device pixel ratio and its size.
struct CountLook {
  QFont font;
  QPalette palette;
  Qt::Alignment alignment;
  int dpi = 0;
  double ratio = 1;
  QSize size;
  friend bool operator==(const CountLook&, const CountLook&) = default;
};

struct CountPictures {
  CountLook look;
  // Each text as the label draws it, by the text; none where a picture would not look as the
  // label's own text does (below).
  QHash<QString, QImage> texts;
};

// The counts 0 to highest drawn as a disabled label of that look draws its text with the style, on
// a transparent picture of the label's device pixels. Safe on any thread, the style being made
// already: drawing a text reads only the palette and the style's hints. Text is drawn on a widget
// with the font's own antialiasing and on a picture always in grey levels, so where the font draws
// in subpixel colours or without antialiasing no picture is made.
CountPictures DrawCountPictures(const CountLook& look, const QStyle& style, int highest);
