#include "about/wrapping_label.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int WrappingLabel::TextHeight() const {
  QTextLayout layout(text(), font());
  return LayOut(layout);
}

int WrappingLabel::LayOut(QTextLayout& layout) const {
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width());
  }
  layout.endLayout();
  const int count = layout.lineCount();
  if (count == 0) {
    return 0;
  }

  const QFontMetrics metrics(font());
  const int ascent = metrics.ascent();
  const int descent = metrics.descent();
  const int tightest = QFontInfo(font()).pixelSize();
  const int loosest = std::max(metrics.lineSpacing(), tightest);
  int pitch = loosest;
  if (count > 1) {
    pitch = std::clamp((height() - ascent - descent) / (count - 1), tightest, loosest);
  }
  // Fonts leave room above their capitals; a tight label may let the first line use some of it.
  const int needed = ascent + (count - 1) * pitch + descent;
  const int shift = std::clamp(needed - height(), 0, std::max(0, ascent - metrics.capHeight()));
  for (int index = 0; index < count; ++index) {
    QTextLine line = layout.lineAt(index);
    const int baseline = ascent - shift + index * pitch;
    line.setPosition(QPointF(0, baseline - line.ascent()));
  }
  return needed - shift;
}

void WrappingLabel::paintEvent(QPaintEvent* /*event*/) {
  QTextLayout layout(text(), font());
  LayOut(layout);
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  layout.draw(&painter, QPointF(0, 0));
}
