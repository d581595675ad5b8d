#include "main_window/count_label.h"

#include <QPainter>

namespace {

std::optional<std::shared_future<CountPictures>>& Expected() {
  static std::optional<std::shared_future<CountPictures>> expected;
  return expected;
}

}  // namespace

CountLabel::CountLabel(QWidget* parent) : QLabel(parent) {}

void CountLabel::ExpectPictures(std::shared_future<CountPictures> pictures) {
  Expected() = std::move(pictures);
}

CountLook CountLabel::Look() const {
  return {font(), palette(), alignment(), logicalDpiY(), devicePixelRatioF(), size()};
}

const QImage* CountLabel::Picture() {
  if (!pictures_ && Expected()) {
    pictures_ = Expected()->get();
    Expected().reset();
  }
  if (!pictures_ || isEnabled() || !(pictures_->look == Look())) {
    return nullptr;
  }
  const auto found = pictures_->texts.constFind(text());
  return found != pictures_->texts.cend() ? &*found : nullptr;
}

void CountLabel::paintEvent(QPaintEvent* event) {
  if (const QImage* picture = Picture()) {
    QPainter(this).drawImage(QPointF(0, 0), *picture);
    return;
  }
  QLabel::paintEvent(event);
}
