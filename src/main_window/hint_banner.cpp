#include "main_window/hint_banner.h"

#include <algorithm>

#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kLargestPixelSize = 13;
constexpr int kSmallestPixelSize = 9;
constexpr int kPadding = 2;

struct PlacedLine {
  QTextLine line;
  QPointF at;
};

// Lays the text line by line into the strips, top to bottom; false when it does not all fit.
bool LayOut(QTextLayout& layout, const std::vector<QRect>& strips, QPoint origin,
            std::vector<PlacedLine>& placed) {
  placed.clear();
  layout.beginLayout();
  std::size_t strip = 0;
  qreal y = strips[0].top() + kPadding;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    for (;;) {
      const QRect box = strips[strip].adjusted(kPadding, kPadding, -kPadding, -kPadding);
      line.setLineWidth(box.width());
      if (y + line.height() <= box.bottom() + 1) {
        line.setPosition(QPointF(box.left() - origin.x(), y - origin.y()));
        placed.push_back({line, line.position()});
        y += line.height();
        break;
      }
      if (++strip == strips.size()) {
        layout.endLayout();
        return false;
      }
      y = strips[strip].top() + kPadding;
    }
  }
  layout.endLayout();
  return true;
}

QRect Union(const std::vector<QRect>& strips) {
  QRect all;
  for (const QRect& strip : strips) {
    all = all.united(strip);
  }
  return all;
}

// The text in the largest type that fits the lowest strip alone, else all the strips; at the
// smallest type what does not fit is left out.
std::vector<PlacedLine> LayOutInStrips(QTextLayout& layout, QFont font, int& pixelSize) {
  const std::vector<QRect> strips = HintBanner::Strips();
  const QPoint origin = Union(strips).topLeft();
  QTextOption centred;
  centred.setAlignment(Qt::AlignHCenter);
  layout.setTextOption(centred);
  std::vector<PlacedLine> placed;
  for (const std::vector<QRect>& within : {std::vector<QRect>{strips.back()}, strips}) {
    for (pixelSize = kLargestPixelSize; pixelSize >= kSmallestPixelSize; --pixelSize) {
      font.setPixelSize(pixelSize);
      layout.setFont(font);
      if (LayOut(layout, within, origin, placed)) {
        return placed;
      }
    }
  }
  pixelSize = 0;
  return placed;
}

}  // namespace

HintBanner::HintBanner(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("lblHint"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

// The strips lie in the sky above the board's first row and below its last, where the circle and
// the cross's arms both show the window.
std::vector<QRect> HintBanner::Strips() {
  return {QRect(158, 43, 169, 27), QRect(158, 404, 169, 24)};
}

void HintBanner::ShowText(const QString& text) {
  if (text == text_ && isHidden() == text.isEmpty()) {
    return;
  }
  text_ = text;
  setAccessibleName(text);
  setGeometry(Union(Strips()));
  setVisible(!text.isEmpty());
  raise();
  update();
}

int HintBanner::PixelSizeFor(const QString& text, const QFont& font) {
  QTextLayout layout(text);
  int pixelSize = 0;
  LayOutInStrips(layout, font, pixelSize);
  return pixelSize;
}

void HintBanner::paintEvent(QPaintEvent* /*event*/) {
  QTextLayout layout(text_);
  int pixelSize = 0;
  const std::vector<PlacedLine> placed = LayOutInStrips(layout, font(), pixelSize);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 240, 225));
  for (const QRect& strip : Strips()) {
    const QRect box = strip.translated(-pos());
    const bool used = std::any_of(placed.begin(), placed.end(), [&](const PlacedLine& line) {
      return box.contains(line.at.toPoint());
    });
    if (used) {
      painter.drawRoundedRect(box, 4, 4);
    }
  }
  painter.setPen(QColor(20, 20, 60));
  for (const PlacedLine& line : placed) {
    line.line.draw(&painter, QPointF(0, 0));
  }
}
