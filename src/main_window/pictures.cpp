#include "main_window/pictures.h"

#include <map>
#include <optional>

#include <QImage>

#include "main_window/board_geometry.h"
#include "platform/picture_cursor.h"
#include "platform/picture_density.h"

namespace {

constexpr int kSkySize = 480;

// Decoded once: the window's icon and the marble at 100 % are both its pictures.
const QIcon& GlobeAtOne() {
  static const QIcon globe(QStringLiteral(":/assets/globe.ico"));
  return globe;
}

// The picture files decoded ahead, and the density they are drawn for.
struct FilesAhead {
  double density = 0;
  std::shared_future<PictureFiles> files;
};

std::optional<FilesAhead>& ExpectedFiles() {
  static std::optional<FilesAhead> expected;
  return expected;
}

// The files decoded ahead if they are of this density, once; else decoded here.
PictureFiles TakeFiles(double density) {
  std::optional<FilesAhead>& expected = ExpectedFiles();
  if (expected && expected->density == density) {
    PictureFiles files = expected->files.get();
    expected.reset();
    return files;
  }
  return DecodePictureFiles(density);
}

// The pictures as drawn for one density, before they are fitted to a window's ratio: at 1 the
// marble is the globe icon's.
PictureFiles DrawnFor(double density) {
  PictureFiles drawn = TakeFiles(density);
  if (density == 1) {
    drawn.marble = GlobeAtOne().pixmap(QSize(kCellImageSize, kCellImageSize)).toImage();
  }
  return drawn;
}

// The middle of the pixels at least half opaque: the ring's own pixels, also where the picture is
// scaled smoothly. Whole pixels around a circle's middle do not always stand symmetric about it,
// and the mark is centred on the pixels.
QPointF MiddleOfOpaquePixels(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  QRect opaque;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(row[x]) >= 128) {
        opaque |= QRect(x, y, 1, 1);
      }
    }
  }
  return QRectF(opaque).center();
}

// At ratio 1 the pictures fit already and are shown as they are.
Pictures Load(double ratio) {
  const PictureFiles drawn = DrawnFor(PictureDensityFor(ratio));
  const QSize cell(kCellImageSize, kCellImageSize);
  Pictures pictures;
  pictures.sky = FitToRatio(drawn.sky, QSize(kSkySize, kSkySize), ratio);
  pictures.marble = FitToRatio(drawn.marble, cell, ratio);
  pictures.ring = FitToRatio(drawn.ring, cell, ratio);
  pictures.ringMiddle = MiddleOfOpaquePixels(pictures.ring.toImage());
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

const QCursor& DragCursorFor(double devicePixelRatio) {
  static std::map<double, QCursor> made;
  auto found = made.find(devicePixelRatio);
  if (found == made.end()) {
    // Held by the globe's middle at any density.
    found = made.emplace(devicePixelRatio,
                         PictureCursor(Pictures::For(devicePixelRatio).marble,
                                       QPoint(kCellImageSize / 2, kCellImageSize / 2)))
                .first;
  }
  return found->second;
}

void Pictures::ExpectFiles(double density, std::shared_future<PictureFiles> files) {
  ExpectedFiles() = FilesAhead{density, std::move(files)};
}

// At 1 the files drawn since the first version, above it the dense files.
PictureFiles DecodePictureFiles(double density) {
  if (density == 1) {
    return {QImage(QStringLiteral(":/assets/sky.gif")), QImage(),
            QImage(QStringLiteral(":/assets/ring.ico"))};
  }
  return {QImage(DensePicturePath(QStringLiteral("sky"), density, QStringLiteral("gif"))),
          QImage(DensePicturePath(QStringLiteral("marble"), density, QStringLiteral("png"))),
          QImage(DensePicturePath(QStringLiteral("ring"), density, QStringLiteral("png")))};
}

QIcon GlobeIcon(double devicePixelRatio) {
  QIcon icon = GlobeAtOne();
  for (const double density : DenseDensitiesUpTo(PictureDensityFor(devicePixelRatio))) {
    icon.addFile(DensePicturePath(QStringLiteral("marble"), density, QStringLiteral("png")));
  }
  return icon;
}
