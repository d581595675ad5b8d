// The pictures the window draws at each pixel density, and the shape cut at device pixels.
#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QtTest>

#include "main_window/pictures.h"
#include "main_window/window_shapes.h"
#include "platform/picture_density.h"
#include "platform/qt_platform.h"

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
    QCOMPARE(pictures.dragCursor.hotSpot(), QPoint(16, 16));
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
    QCOMPARE(pictures.dragCursor.pixmap().size(), device(32));
    QCOMPARE(pictures.dragCursor.hotSpot(),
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
