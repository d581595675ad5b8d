#include "platform/picture_density.h"

#include <array>

namespace {

// The densities the pictures are drawn at, as assets/make_assets.py makes them.
constexpr std::array kDensities{1.0, 1.5, 2.0, 3.0};
// Ratios computed from a screen's dots per inch land a hair above a density (144 / 96 = 1.5).
constexpr double kSlack = 1e-6;

}  // namespace

double PictureDensityFor(double ratio) {
  for (const double density : kDensities) {
    if (ratio <= density + kSlack) {
      return density;
    }
  }
  return kDensities.back();
}

QList<double> DenseDensitiesUpTo(double density) {
  QList<double> densities;
  for (const double each : kDensities) {
    if (each > 1 && each <= density) {
      densities.append(each);
    }
  }
  return densities;
}

QString DensePicturePath(const QString& base, double density, const QString& extension) {
  return QStringLiteral(":/assets/dense/%1-%2x.%3").arg(base).arg(density).arg(extension);
}

QPixmap FitToRatio(const QImage& picture, QSize size, double ratio) {
  const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
  QPixmap pixmap =
      QPixmap::fromImage(picture.size() == pixels ? picture
                                                  : picture.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation));
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}
