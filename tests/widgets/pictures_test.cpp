// The pictures the window draws at each pixel density, the properties the 100 % pictures must
// have in their files and as the window shows them, and the shape cut at device pixels.
#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QtTest>

#include "main_window/pictures.h"
#include "main_window/window_shapes.h"
#include "picture_files.h"
#include "platform/picture_density.h"
#include "platform/qt_platform.h"

namespace {

QByteArray AssetBytes(const char* name) {
  QFile file(QStringLiteral(TOLVARO_ASSETS_DIR "/") + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage AssetImage(const char* name) {
  return QImage::fromData(AssetBytes(name)).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  // The nearest density at or above the ratio; the largest beyond them all.
  void densityForRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("density");
    QTest::newRow("0.75") << 0.75 << 1.0;
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("1.25") << 1.25 << 1.5;
    QTest::newRow("1.5") << 1.5 << 1.5;
    QTest::newRow("1.5 from 144 dpi, a hair above") << 1.5 + 1e-9 << 1.5;
    QTest::newRow("1.75") << 1.75 << 2.0;
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("2.25") << 2.25 << 3.0;
    QTest::newRow("3") << 3.0 << 3.0;
    QTest::newRow("4") << 4.0 << 3.0;
  }
  void densityForRatio() {
    QFETCH(double, ratio);
    QFETCH(double, density);
    QCOMPARE(PictureDensityFor(ratio), density);
  }

  // At 100 % the pictures are the files the window has always shown.
  void atOneThePicturesAreTheHundredPercentFiles() {
    const Pictures& pictures = Pictures::For(1);
    QCOMPARE(pictures.sky.toImage(), QImage(QStringLiteral(":/assets/sky.gif"))
                                         .convertToFormat(pictures.sky.toImage().format()));
    QCOMPARE(pictures.marble.toImage(),
             QIcon(QStringLiteral(":/assets/globe.ico")).pixmap(QSize(32, 32)).toImage());
    QCOMPARE(pictures.ring.toImage(), QPixmap(QStringLiteral(":/assets/ring.ico")).toImage());
    QCOMPARE(pictures.sky.devicePixelRatio(), 1.0);
    QCOMPARE(DragCursorFor(1).hotSpot(), QPoint(16, 16));
  }

  // The files as the assets script must make them: a regenerated picture that lost one of these
  // properties fails here, not only where it differs from its old self.
  void theFilesHaveTheirFormats() {
    const picture_files::GifFacts sky = picture_files::ReadGif(AssetBytes("sky.gif"));
    QCOMPARE(sky.version, QByteArray("GIF89a"));
    QCOMPARE(QSize(sky.width, sky.height), QSize(480, 480));
    QCOMPARE(sky.paletteEntries, 256);
    QCOMPARE(sky.frames, 1);
    QVERIFY(!sky.transparency);
    QVERIFY(sky.complete);

    const auto globe = picture_files::ReadIcon(AssetBytes("globe.ico"));
    QCOMPARE(globe.size(), std::size_t{2});
    for (const auto& [image, side] : {std::pair{globe[0], 32}, std::pair{globe[1], 16}}) {
      QCOMPARE(QSize(image.width, image.height), QSize(side, side));
      QCOMPARE(image.bitsPerPixel, 4);
      QVERIFY(image.mask);
    }
    const auto ring = picture_files::ReadIcon(AssetBytes("ring.ico"));
    QCOMPARE(ring.size(), std::size_t{1});
    QCOMPARE(QSize(ring[0].width, ring[0].height), QSize(32, 32));
    QCOMPARE(ring[0].bitsPerPixel, 4);
    QVERIFY(ring[0].mask);
  }

  // The sky: 65 colours of the palette used, no transparency, in the file and on the window.
  void theSkyUses65OpaqueColours_data() {
    QTest::addColumn<QImage>("sky");
    QTest::newRow("file") << AssetImage("sky.gif");
    QTest::newRow("shown") << Pictures::For(1).sky.toImage();
  }
  void theSkyUses65OpaqueColours() {
    QFETCH(QImage, sky);
    QCOMPARE(sky.size(), QSize(480, 480));
    QCOMPARE(picture_files::ColoursUsed(sky), 65);
    const QImage alpha = sky.convertToFormat(QImage::Format_Alpha8);
    for (int y = 0; y < sky.height(); ++y) {
      const uchar* row = alpha.constScanLine(y);
      QVERIFY(std::all_of(row, row + sky.width(), [](uchar a) { return a == 255; }));
    }
  }

  // The ring: a pure blue circle one pixel wide and 31 pixels across in the top-left 31 x 31,
  // transparent inside and outside it, in the file and on the window.
  void theRingIsAOnePixelBlueCircle_data() {
    QTest::addColumn<QImage>("ring");
    QTest::newRow("file") << AssetImage("ring.ico");
    QTest::newRow("shown") << Pictures::For(1).ring.toImage().convertToFormat(
        QImage::Format_ARGB32);
  }
  void theRingIsAOnePixelBlueCircle() {
    QFETCH(QImage, ring);
    QCOMPARE(ring.size(), QSize(32, 32));
    const auto opaque = [&ring](int x, int y) { return qAlpha(ring.pixel(x, y)) != 0; };
    QRect extent;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (!opaque(x, y)) {
          continue;
        }
        QCOMPARE(ring.pixel(x, y), qRgb(0, 0, 255));
        extent |= QRect(x, y, 1, 1);
        // On the circle through the middles of the outermost pixels, centred on pixel (15, 15).
        QVERIFY2(std::abs(std::hypot(x - 15, y - 15) - 15) < 1,
                 qPrintable(QStringLiteral("(%1, %2) is off the circle").arg(x).arg(y)));
        // One pixel wide: no 2 x 2 square is wholly opaque.
        if (x < 31 && y < 31) {
          QVERIFY(!(opaque(x + 1, y) && opaque(x, y + 1) && opaque(x + 1, y + 1)));
        }
      }
    }
    QCOMPARE(extent, QRect(0, 0, 31, 31));
    // Closed: each row and column of the 31 crosses the circle, at two places but at its ends.
    for (int k = 0; k < 31; ++k) {
      int inRow = 0;
      int inColumn = 0;
      for (int j = 0; j < 31; ++j) {
        inRow += opaque(j, k) ? 1 : 0;
        inColumn += opaque(k, j) ? 1 : 0;
      }
      QVERIFY(inRow >= (k == 0 || k == 30 ? 1 : 2));
      QVERIFY(inColumn >= (k == 0 || k == 30 ? 1 : 2));
    }
  }

  // Every picture has ratio times its size in device pixels and its size in window pixels; at a
  // density the files were drawn for, it is that file pixel for pixel.
  void picturesForARatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("drawnFor");  // the density's marble file, or empty between them
    QTest::newRow("1.25, the 1.5 pictures scaled down") << 1.25 << QString();
    QTest::newRow("1.5") << 1.5 << QStringLiteral(":/assets/dense/marble-1.5x.png");
    QTest::newRow("2") << 2.0 << QStringLiteral(":/assets/dense/marble-2x.png");
    QTest::newRow("3") << 3.0 << QStringLiteral(":/assets/dense/marble-3x.png");
    QTest::newRow("4, the 3 pictures scaled up") << 4.0 << QString();
  }
  void picturesForARatio() {
    QFETCH(double, ratio);
    QFETCH(QString, drawnFor);
    const Pictures& pictures = Pictures::For(ratio);
    const auto device = [ratio](int size) {
      const int side = static_cast<int>(std::lround(size * ratio));
      return QSize(side, side);
    };
    QCOMPARE(pictures.sky.size(), device(480));
    QCOMPARE(pictures.marble.size(), device(32));
    QCOMPARE(pictures.ring.size(), device(32));
    for (const QPixmap* picture : {&pictures.sky, &pictures.marble, &pictures.ring}) {
      QCOMPARE(picture->devicePixelRatio(), ratio);
    }
    QCOMPARE(pictures.marble.deviceIndependentSize(), QSizeF(32, 32));
    // Held by the globe's middle: Qt on X11 places the hot spot in the picture's own pixels.
    QCOMPARE(DragCursorFor(ratio).pixmap().size(), device(32));
    QCOMPARE(DragCursorFor(ratio).hotSpot(),
             QPoint(device(32).width() / 2, device(32).height() / 2));
    if (!drawnFor.isEmpty()) {
      QImage drawn = QImage(drawnFor).convertToFormat(pictures.marble.toImage().format());
      drawn.setDevicePixelRatio(ratio);
      QCOMPARE(pictures.marble.toImage(), drawn);
    }
    // The globe's corner is transparent and its middle opaque at every ratio.
    const QImage marble = pictures.marble.toImage();
    QCOMPARE(marble.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(marble.pixelColor(marble.width() / 2, marble.height() / 2).alpha(), 255);
  }

  // Files decoded ahead on another thread serve the first window of their density, and only it:
  // a window of another density, and the next window of theirs, decode their own. (Ratios no
  // other case here asks for, as each ratio's pictures are made once for the whole program.)
  void filesDecodedAheadServeTheFirstWindowOfTheirDensity() {
    PictureFiles marked = DecodePictureFiles(3);
    marked.sky.fill(Qt::red);
    std::promise<PictureFiles> ahead;
    Pictures::ExpectFiles(3, ahead.get_future().share());
    std::thread([&ahead, marked] { ahead.set_value(marked); }).join();
    const auto skyColour = [](double ratio) {
      return Pictures::For(ratio).sky.toImage().pixelColor(0, 0);
    };
    QVERIFY(skyColour(1.75) != QColor(Qt::red));
    QCOMPARE(skyColour(2.5), QColor(Qt::red));
    QCOMPARE(Pictures::For(2.5).sky.size(), QSize(1200, 1200));
    QVERIFY(skyColour(2.25) != QColor(Qt::red));
  }

  // The window icon holds the larger globes only up to the density the screen needs, so a
  // screen at 100 % loads none of them.
  void windowIconSizesFollowTheRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QList<int>>("sides");
    QTest::newRow("1") << 1.0 << QList<int>{16, 32};
    QTest::newRow("1.25") << 1.25 << QList<int>{16, 32, 48};
    QTest::newRow("2") << 2.0 << QList<int>{16, 32, 48, 64};
    QTest::newRow("3") << 3.0 << QList<int>{16, 32, 48, 64, 96};
  }
  void windowIconSizesFollowTheRatio() {
    QFETCH(double, ratio);
    QFETCH(QList<int>, sides);
    QList<int> seen;
    for (const QSize& size : GlobeIcon(ratio).availableSizes()) {
      seen.append(size.width());
    }
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen, sides);
  }

  // The round shape in device pixels holds exactly the pixels whose middle lies in the circle,
  // at a fractional ratio as at a whole one.
  void theRoundShapeAtDevicePixelsIsExact_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
  }
  void theRoundShapeAtDevicePixelsIsExact() {
    QFETCH(double, ratio);
    const WindowRegion circle = ScaledRegion(RoundRegion(), ratio);
    const QRegion region = ToExactQRegion(circle);
    const double centreX = (circle.left + circle.right) / 2.0;
    const double centreY = (circle.top + circle.bottom) / 2.0;
    const double radius = (circle.right - circle.left) / 2.0;
    QCOMPARE(radius, 213 * ratio);
    int wrong = 0;
    for (int y = circle.top - 2; y < circle.bottom + 2; ++y) {
      for (int x = circle.left - 2; x < circle.right + 2; ++x) {
        const bool inside = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY) <= radius;
        wrong += region.contains(QPoint(x, y)) != inside ? 1 : 0;
      }
    }
    QCOMPARE(wrong, 0);
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
