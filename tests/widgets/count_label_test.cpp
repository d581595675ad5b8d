// The count label's pictures drawn ahead: each is the label's own text as the label draws it, at
// the scale the test runs at (QT_SCALE_FACTOR); the label shows one only for the look it was drawn
// for; and where the font draws in subpixel colours or without antialiasing, which a picture would
// not keep, none is drawn (TOLVARO_TEST_TEXT_DRAWN names how the test's fonts draw).
#include <future>
#include <thread>

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QtTest>

#include "main_window/count_label.h"
#include "main_window/count_pictures.h"

namespace {

constexpr int kHighest = 33;
const QColor kSky(120, 180, 240);

// A label set as the window sets the count's.
template <typename Label>
void SetUpAsTheCount(Label& label, const QString& text) {
  label.setFixedSize(17, 17);
  label.setAlignment(Qt::AlignCenter);
  label.setEnabled(false);
  label.setText(text);
}

CountLook LookOf(const QLabel& label) {
  return {label.font(),        label.palette(),           label.alignment(),
          label.logicalDpiY(), label.devicePixelRatioF(), label.size()};
}

// The label's device pixels drawn over the sky.
QImage Rendered(QWidget& label) {
  const double ratio = label.devicePixelRatioF();
  QImage shown(label.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  shown.setDevicePixelRatio(ratio);
  shown.fill(kSky);
  label.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
  return shown;
}

QImage OverSky(const QImage& picture) {
  QImage shown(picture.size(), QImage::Format_ARGB32_Premultiplied);
  shown.setDevicePixelRatio(picture.devicePixelRatio());
  shown.fill(kSky);
  QPainter(&shown).drawImage(QPoint(), picture);
  return shown;
}

void Expect(CountPictures pictures) {
  std::promise<CountPictures> made;
  made.set_value(std::move(pictures));
  CountLabel::ExpectPictures(made.get_future().share());
}

std::vector<QString> messages;
void Keep(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
  messages.push_back(message);
}

}  // namespace

class CountLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void eachPictureIsTheLabelsOwnText_data() {
    QTest::addColumn<int>("count");
    for (const int count : {0, 1, 7, 10, 19, 32, 33}) {
      QTest::addRow("%d", count) << count;
    }
  }
  void eachPictureIsTheLabelsOwnText() {
    QFETCH(int, count);
    QLabel label;
    SetUpAsTheCount(label, QString::number(count));
    const CountPictures pictures =
        DrawCountPictures(LookOf(label), *QApplication::style(), kHighest);
    QCOMPARE(pictures.texts.size(), kHighest + 1);
    const QImage own = Rendered(label);
    const QImage drawn = OverSky(pictures.texts.value(QString::number(count)));
    QCOMPARE(drawn.size(), own.size());
    QVERIFY2(drawn == own, "the picture differs from the label's own text");
  }

  // A picture of its own colour shows where the label takes it; else the label draws its text.
  void theLabelShowsAPictureOnlyForItsOwnLook_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("shown");
    QTest::newRow("as drawn") << 0 << true;
    QTest::newRow("another text") << 1 << false;
    QTest::newRow("enabled") << 2 << false;
    QTest::newRow("another font") << 3 << false;
    QTest::newRow("another palette") << 4 << false;
    QTest::newRow("another alignment") << 5 << false;
    QTest::newRow("another ratio") << 6 << false;
    QTest::newRow("another size") << 7 << false;
  }
  void theLabelShowsAPictureOnlyForItsOwnLook() {
    QFETCH(int, change);
    QFETCH(bool, shown);
    CountLabel label(nullptr);
    SetUpAsTheCount(label, QStringLiteral("32"));
    CountLook look = LookOf(label);
    QImage red(label.size() * look.ratio, QImage::Format_ARGB32_Premultiplied);
    red.setDevicePixelRatio(look.ratio);
    red.fill(Qt::red);
    switch (change) {
      case 1:
        label.setText(QStringLiteral("31"));
        break;
      case 2:
        label.setEnabled(true);
        break;
      case 3:
        look.font.setPointSize(look.font.pointSize() + 1);
        break;
      case 4:
        look.palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
        break;
      case 5:
        look.alignment = Qt::AlignLeft;
        break;
      case 6:
        look.ratio += 1;
        break;
      case 7:
        look.size += QSize(1, 1);
        break;
      default:
        break;
    }
    Expect({look, {{QStringLiteral("32"), red}}});
    const QImage rendered = Rendered(label);
    QCOMPARE(rendered.pixelColor(rendered.width() / 2, 0) == QColor(Qt::red), shown);
  }

  // The probe of the font asks Qt for subpixel glyphs, which a font that draws none warns of.
  void drawingThePicturesSaysNothing() {
    QLabel label;
    SetUpAsTheCount(label, QString());
    messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(Keep);
    std::thread([look = LookOf(label)] {
      DrawCountPictures(look, *QApplication::style(), kHighest);
    }).join();
    DrawCountPictures(LookOf(label), *QApplication::style(), kHighest);
    qWarning("after the pictures");
    qInstallMessageHandler(before);
    QCOMPARE(messages, std::vector<QString>{QStringLiteral("after the pictures")});
  }

  void picturesOnlyWhereTheFontDrawsInGrey() {
    const QByteArray drawn = qgetenv("TOLVARO_TEST_TEXT_DRAWN");
    QLabel label;
    SetUpAsTheCount(label, QString());
    const CountPictures pictures =
        DrawCountPictures(LookOf(label), *QApplication::style(), kHighest);
    QCOMPARE(pictures.texts.isEmpty(), drawn == "subpixel" || drawn == "mono");
  }
};

QTEST_MAIN(CountLabelTest)
#include "count_label_test.moc"
