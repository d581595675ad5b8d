#include "main_window/count_pictures.h"

#include <cmath>

#include <QPainter>
#include <QRawFont>
#include <QStyle>

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

// Asked for subpixel glyphs, a font that draws none warns that it has no subpixel layout: the
// answer the probe below asks for. While it asks, its thread's messages are dropped; every other
// thread's pass on as before.
thread_local bool probing = false;
QtMessageHandler passOn = nullptr;

void DropProbeMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!probing) {
    passOn(type, context, message);
  }
}

class QuietProbe {
 public:
  QuietProbe() {
    passOn = qInstallMessageHandler(DropProbeMessages);
    probing = true;
  }
  ~QuietProbe() {
    probing = false;
    qInstallMessageHandler(passOn);
  }
  QuietProbe(const QuietProbe&) = delete;
  QuietProbe& operator=(const QuietProbe&) = delete;
};

// A picture of the label's device pixels, its fonts sized for the label's dots per inch.
QImage LabelPicture(const CountLook& look) {
  QImage picture(static_cast<int>(std::ceil(look.size.width() * look.ratio)),
                 static_cast<int>(std::ceil(look.size.height() * look.ratio)),
                 QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(look.ratio);
  const int dotsPerMetre = static_cast<int>(std::lround(look.dpi * kInchesPerMetre));
  picture.setDotsPerMeterX(dotsPerMetre);
  picture.setDotsPerMeterY(dotsPerMetre);
  picture.fill(Qt::transparent);
  return picture;
}

// Levels of grey among the glyph's pixels, not only full and empty ones.
bool InLevelsOfGrey(const QRawFont& raw, quint32 glyph, const QTransform& scale) {
  const QImage cover = raw.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing, scale)
                           .convertToFormat(QImage::Format_Alpha8);
  for (int y = 0; y < cover.height(); ++y) {
    for (int x = 0; x < cover.width(); ++x) {
      const int level = cover.constScanLine(y)[x];
      if (level != 0 && level != 255) {
        return true;
      }
    }
  }
  return false;
}

// The glyph alike in the three colours where subpixel colours are asked for.
bool WithoutSubpixelColours(const QRawFont& raw, quint32 glyph, const QTransform& scale) {
  const QuietProbe quiet;
  const QImage colours = raw.alphaMapForGlyph(glyph, QRawFont::SubPixelAntialiasing, scale)
                             .convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < colours.height(); ++y) {
    for (int x = 0; x < colours.width(); ++x) {
      const QRgb pixel = colours.pixel(x, y);
      if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)) {
        return false;
      }
    }
  }
  return true;
}

// The font's digits at the label's scale, drawn in levels of grey and in no subpixel colours.
bool DrawsDigitsInGrey(const QFont& font, double ratio) {
  const QRawFont raw = QRawFont::fromFont(font);
  const QTransform scale = QTransform::fromScale(ratio, ratio);
  bool levels = false;
  for (const quint32 glyph : raw.glyphIndexesForString(QStringLiteral("0123456789"))) {
    if (!WithoutSubpixelColours(raw, glyph, scale)) {
      return false;
    }
    levels = levels || InLevelsOfGrey(raw, glyph, scale);
  }
  return levels;
}

}  // namespace

// As a disabled label paints: the pen and the text in the palette's disabled colours, the text
// aligned in the label's rectangle.
CountPictures DrawCountPictures(const CountLook& look, const QStyle& style, int highest) {
  CountPictures pictures{look, {}};
  const QImage blank = LabelPicture(look);
  if (!DrawsDigitsInGrey(QFont(look.font, &blank), look.ratio)) {
    return pictures;
  }
  QPalette disabled = look.palette;
  disabled.setCurrentColorGroup(QPalette::Disabled);
  for (int count = 0; count <= highest; ++count) {
    const QString text = QString::number(count);
    QImage picture = LabelPicture(look);
    QPainter painter(&picture);
    painter.setFont(look.font);
    painter.setPen(disabled.color(QPalette::WindowText));
    style.drawItemText(&painter, QRect(QPoint(), look.size), look.alignment, disabled, false, text,
                       QPalette::WindowText);
    painter.end();
    pictures.texts.insert(text, picture);
  }
  return pictures;
}
