#include "main_window/pictures.h"

namespace {

Pictures Load() {
  Pictures pictures;
  pictures.sky = QPixmap(QStringLiteral(":/assets/sky.gif"));
  pictures.globe = QIcon(QStringLiteral(":/assets/globe.ico"));
  pictures.marble = pictures.globe.pixmap(QSize(32, 32));
  pictures.ring = QPixmap(QStringLiteral(":/assets/ring.ico"));
  pictures.dragCursor = QCursor(pictures.marble, 16, 16);
  return pictures;
}

}  // namespace

const Pictures& Pictures::Get() {
  static const Pictures pictures = Load();
  return pictures;
}
