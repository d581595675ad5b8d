#include "main_window/pictures.h"

#include <map>

#include <QImage>

#include "main_window/board_geometry.h"
#include "platform/picture_cursor.h"
#include "platform/picture_density.h"

namespace {

constexpr int kSkySize = 480;

QIcon GlobeAtOne() {
  return QIcon(QStringLiteral(":/assets/globe.ico"));
}

// The 100 % files, as drawn since the first version.
Pictures LoadAtOne() {
  Pictures pictures;
  pictures.sky = QPixmap(QStringLiteral(":/assets/sky.gif"));
  pictures.marble = GlobeAtOne().pixmap(QSize(kCellImageSize, kCellImageSize));
  pictures.ring = QPixmap(QStringLiteral(":/assets/ring.ico"));
  pictures.dragCursor =
      PictureCursor(pictures.marble, QPoint(kCellImageSize / 2, kCellImageSize / 2));
  return pictures;
}

QImage AtDensity(const QString& base, double density, const QString& extension,
                 const QString& atOne) {
  return QImage(density == 1 ? atOne : DensePicturePath(base, density, extension));
}

Pictures Load(double ratio) {
  if (ratio == 1) {
    return LoadAtOne();
  }
  const double density = PictureDensityFor(ratio);
  const QSize cell(kCellImageSize, kCellImageSize);
  Pictures pictures;
  pictures.sky = FitToRatio(
      AtDensity(QStringLiteral("sky"), density, QStringLiteral("gif"), ":/assets/sky.gif"),
      QSize(kSkySize, kSkySize), ratio);
  pictures.marble =
      FitToRatio(density == 1 ? GlobeAtOne().pixmap(cell).toImage()
                              : QImage(DensePicturePath(QStringLiteral("marble"), density, "png")),
                 cell, ratio);
  pictures.ring = FitToRatio(
      AtDensity(QStringLiteral("ring"), density, QStringLiteral("png"), ":/assets/ring.ico"), cell,
      ratio);
  // Held by the globe's middle at any density.
  pictures.dragCursor =
      PictureCursor(pictures.marble, QPoint(kCellImageSize / 2, kCellImageSize / 2));
  return pictures;
}

}  // namespace

const Pictures& Pictures::For(double devicePixelRatio) {
  static std::map<double, Pictures> loaded;
  auto found = loaded.find(devicePixelRatio);
  if (found == loaded.end()) {
    found = loaded.emplace(devicePixelRatio, Load(devicePixelRatio)).first;
  }
  return found->second;
}

QIcon GlobeIcon(double devicePixelRatio) {
  QIcon icon = GlobeAtOne();
  for (const double density : DenseDensitiesUpTo(PictureDensityFor(devicePixelRatio))) {
    icon.addFile(DensePicturePath(QStringLiteral("marble"), density, QStringLiteral("png")));
  }
  return icon;
}
