// The main window on the offscreen platform: what it shows after start-up, and how real mouse
// events on its client area become moves, menu commands and window moves.
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include "main_window/window_shapes.h"
#include "window_fixture.h"

// Counts the paint events of the widgets it watches.
class PaintCount : public QObject {
 public:
  explicit PaintCount(int& paints) : paints_(paints) {}
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    paints_ += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }

 private:
  int& paints_;
};

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowFixture> fixture_;
  MainWindow* window_ = nullptr;
  TestPlatform* platform_ = nullptr;

  ClientArea* client() const { return fixture_->client(); }
  QWidget* Image(const QString& name) const { return fixture_->Image(name); }
  QWidget* Marble(int cell) const { return fixture_->Marble(cell); }
  QLabel* CountLabel() const { return fixture_->CountLabel(); }
  void Drag(QPoint from, QPoint to, QPoint via) { fixture_->Drag(from, to, via); }
  QMenu* OpenMenu() { return fixture_->OpenMenu(); }
  QAction* Action(QMenu* menu, const char* name) { return menu->findChild<QAction*>(name); }

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    window_ = &fixture_->window();
    platform_ = &fixture_->platform();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  void cleanup() { fixture_.reset(); }

  void startUpWindow() {
    QCOMPARE(window_->size(), QSize(520, 520));
    QVERIFY(window_->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tolvaro"));
    // The names the outside sees: the main window and its demonstration timer.
    QCOMPARE(window_->objectName(), QStringLiteral("frmMain"));
    QTimer* demo = window_->findChild<QTimer*>(QStringLiteral("timDemo"));
    QVERIFY(demo != nullptr);
    QCOMPARE(demo->interval(), 1000);
    QVERIFY(!demo->isActive());
    QCOMPARE(window_->mask(), ToQRegion(RoundRegion()));
    QCOMPARE(client()->geometry(), QRect(3, 27, 514, 490));
    const QRect screen = window_->screen()->geometry();
    QCOMPARE(window_->pos(), QPoint((screen.width() - 520) / 2, (screen.height() - 520) / 2));
  }

  // The 520-pixel window stands in the middle of the screen, overhanging a smaller screen's
  // opposite edges equally. Screens and places in screen pixels; at a scale the window takes 520
  // times the scale of them, so the scale decides where it lands.
  void startUpCentresTheWindowOnTheScreen_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("window");
    QTest::newRow("1024x768") << 1.0 << QSize(1024, 768) << QPoint(252, 124);
    QTest::newRow("1920x1080") << 1.0 << QSize(1920, 1080) << QPoint(700, 280);
    QTest::newRow("exactly the window") << 1.0 << QSize(520, 520) << QPoint(0, 0);
    QTest::newRow("narrower and lower") << 1.0 << QSize(400, 466) << QPoint(-60, -27);
    QTest::newRow("lower only") << 1.0 << QSize(1280, 480) << QPoint(380, -20);
    // (1920 - 1040) / 2 = 440, (1080 - 1040) / 2 = 20
    QTest::newRow("1920x1080 at 2") << 2.0 << QSize(1920, 1080) << QPoint(440, 20);
    // (1024 - 390) / 2 = 317, (768 - 390) / 2 = 189
    QTest::newRow("1024x768 at 0.75") << 0.75 << QSize(1024, 768) << QPoint(317, 189);
    // A window of 520 x 30 / 13 = 1200 pixels: (1366 - 1200) / 2 = 83, (768 - 1200) / 2 = -216
    QTest::newRow("1366x768 at 30/13") << 30.0 / 13 << QSize(1366, 768) << QPoint(83, -216);
  }
  void startUpCentresTheWindowOnTheScreen() {
    QFETCH(double, scale);
    QFETCH(QSize, screen);
    QFETCH(QPoint, window);
    auto platform = std::make_unique<TestPlatform>();
    platform->scale = scale;
    platform->screenPixels = screen;
    fixture_ = std::make_unique<WindowFixture>(std::move(platform));
    QCOMPARE(fixture_->window().pos(), window);
  }

  void cellImagesStandOnTheGrid_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("top row") << 2 << QPoint(174, 44);
    QTest::newRow("left column") << 14 << QPoint(74, 144);
    QTest::newRow("right column") << 20 << QPoint(374, 144);
    QTest::newRow("centre") << 24 << QPoint(224, 194);
    QTest::newRow("below the centre") << 31 << QPoint(224, 244);
    QTest::newRow("highest cell") << 46 << QPoint(274, 344);
  }
  void cellImagesStandOnTheGrid() {
    QFETCH(int, cell);
    QFETCH(QPoint, corner);
    QCOMPARE(Marble(cell)->pos(), corner);
    QCOMPARE(Image(QStringLiteral("imgHole%1").arg(cell))->pos(), corner);
  }

  void startUpImages() {
    for (int cell = 0; cell <= kHighestCell; ++cell) {
      QWidget* marble = Marble(cell);
      QWidget* hole = Image(QStringLiteral("imgHole%1").arg(cell));
      if (!IsPlayable(cell)) {
        QVERIFY2(marble == nullptr && hole == nullptr, qPrintable(QString::number(cell)));
        continue;
      }
      QCOMPARE(marble->geometry(), QRect(CellImagePosition(cell), QSize(32, 32)));
      QCOMPARE(hole->geometry(), QRect(CellImagePosition(cell), QSize(32, 32)));
      QVERIFY(hole->isVisible());
      QCOMPARE(marble->isVisible(), cell != kCentreCell);
    }
  }

  void startUpCountLabel() {
    QLabel* label = CountLabel();
    QCOMPARE(label->text(), QStringLiteral("32"));
    QCOMPARE(label->geometry(), QRect(231, 203, 17, 17));
    QVERIFY(label->isVisible());
    QVERIFY(!label->isEnabled());
  }

  // The window's icon, shown in the task bar too, is the globe in both its sizes; a dragged
  // marble is the globe under the pointer, held by its middle as an icon used as a cursor is.
  void windowIconAndDragCursorAreTheGlobe() {
    QImageReader file(QStringLiteral(TOLVARO_ASSETS_DIR "/globe.ico"));
    QMap<int, QImage> globe;
    for (int i = 0; i < file.imageCount(); ++i) {
      QVERIFY(file.jumpToImage(i));
      const QImage image = file.read();
      globe[image.width()] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QCOMPARE(globe.keys(), (QList<int>{16, 32}));
    // The file is the globe: sea blue, land green, transparent outside the disc.
    QCOMPARE(globe[32].pixelColor(0, 0).alpha(), 0);
    QVERIFY(globe[32].pixelColor(16, 16).alpha() == 255);
    int blue = 0;
    int green = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        blue += globe[32].pixelColor(x, y) == QColor(0, 0, 255) ? 1 : 0;
        green += globe[32].pixelColor(x, y) == QColor(0, 255, 0) ? 1 : 0;
      }
    }
    QVERIFY2(blue > 100 && green > 100, qPrintable(QStringLiteral("%1, %2").arg(blue).arg(green)));

    for (const int size : {16, 32}) {
      const QImage shown = window_->windowIcon()
                               .pixmap(QSize(size, size))
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QVERIFY2(shown == globe[size], qPrintable(QStringLiteral("icon at %1").arg(size)));
    }

    QTest::mousePress(client(), Qt::LeftButton, Qt::NoModifier, CellMiddle(10));
    const QCursor* cursor = QGuiApplication::overrideCursor();
    QVERIFY(cursor != nullptr);
    QCOMPARE(cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             globe[32]);
    QCOMPARE(cursor->hotSpot(), QPoint(16, 16));
    QTest::mouseRelease(client(), Qt::LeftButton, Qt::NoModifier, CellMiddle(10));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

  // The window draws nothing that shows the focus, so taking it repaints nothing: at start-up the
  // window takes the focus just after its first paint, and a repaint then would paint the whole
  // first frame a second time.
  void takingTheFocusRepaintsNothing() {
    window_->clearFocus();
    QCoreApplication::processEvents();
    int paints = 0;
    PaintCount counter(paints);
    window_->installEventFilter(&counter);
    client()->installEventFilter(&counter);
    window_->setFocus();
    QVERIFY(window_->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(paints, 0);
  }

  // The count's digits, as drawn, stand in the middle of the hole the label is put on: the label
  // is 7 and 9 pixels in from the cell image's corner and centres its text.
  void countLabelTextIsCentredOnItsHole() {
    const auto digitsBox = [this] {
      CountLabel()->hide();
      const QImage without = client()->grab().toImage();
      CountLabel()->show();
      const QImage with = client()->grab().toImage();
      QRect box;
      for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
          if (with.pixel(x, y) != without.pixel(x, y)) {
            box |= QRect(x, y, 1, 1);
          }
        }
      }
      return box;
    };
    // Two digits at the start, on the centre; one digit after the demonstration's last move, on
    // cell 31, which that move jumped.
    for (const int cell : {24, 31}) {
      if (cell == 31) {
        QVERIFY(fixture_->Choose("mnuDemo"));
        for (int tick = 1; tick <= 31; ++tick) {
          FireTimer(*window_, "timDemo");
        }
        QCOMPARE(CountLabel()->text(), QStringLiteral("1"));
      }
      const QRect box = digitsBox();
      QVERIFY(!box.isEmpty());
      // The ring is drawn in the image's top-left 31 x 31 pixels.
      const QPointF hole = QPointF(CellImagePosition(cell)) + QPointF(15.5, 15.5);
      const QPointF digits = QRectF(box).center();
      const QString where =
          QStringLiteral("cell %1: digits (%2, %3) to (%4, %5), hole middle (%6, %7)")
              .arg(cell)
              .arg(box.left())
              .arg(box.top())
              .arg(box.right())
              .arg(box.bottom())
              .arg(hole.x())
              .arg(hole.y());
      QVERIFY2(qAbs(digits.x() - hole.x()) <= 1.5 && qAbs(digits.y() - hole.y()) <= 2.5,
               qPrintable(where));
    }
  }

  void dragMakesMove() {
    QTest::mousePress(client(), Qt::LeftButton, Qt::NoModifier, CellMiddle(10));
    QVERIFY(!Marble(10)->isVisible());
    QVERIFY(window_->game().Dragging());
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(LiftedCell(window_->game()), std::optional<CellIndex>(10));

    QTest::mouseMove(client(), CellMiddle(17));
    QTest::mouseMove(client(), CellMiddle(24));
    QTest::mouseRelease(client(), Qt::LeftButton, Qt::NoModifier, CellMiddle(24));

    QVERIFY(!Marble(10)->isVisible());
    QVERIFY(!Marble(17)->isVisible());
    QVERIFY(Marble(24)->isVisible());
    QCOMPARE(CountLabel()->text(), QStringLiteral("31"));
    QCOMPARE(CountLabel()->pos(), QPoint(231, 153));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QCOMPARE(LiftedCell(window_->game()), std::optional<CellIndex>());
  }

  void dropsEndInAMoveOnlyOnALegalHole_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<bool>("moveMade");
    QTest::newRow("own hole") << 10 << CellMiddle(10) << false;
    QTest::newRow("another marble") << 10 << CellMiddle(11) << false;
    QTest::newRow("background") << 10 << kBackground << false;
    QTest::newRow("one cell away") << 17 << CellMiddle(24) << false;
    QTest::newRow("on the count label over the empty centre") << 10 << QPoint(240, 212) << true;
  }
  void dropsEndInAMoveOnlyOnALegalHole() {
    QFETCH(int, source);
    QFETCH(QPoint, target);
    QFETCH(bool, moveMade);
    Drag(CellMiddle(source), target, kBackground);
    QCOMPARE(fixture_->MovesMade(), moveMade ? 1 : 0);
    QCOMPARE(Marble(source)->isVisible(), !moveMade);
    QCOMPARE(LiftedCell(window_->game()), std::optional<CellIndex>());
  }

  void releaseOutsideTheShapeKeepsTheMarbleUntilAMoveOverTheBackground() {
    // Client (5, 5) is window (8, 32): inside the window's square, outside its circle.
    Drag(CellMiddle(10), QPoint(5, 5), kBackground);
    QVERIFY(!Marble(10)->isVisible());
    QTest::mouseMove(client(), CellMiddle(11));  // over a marble
    QTest::mouseMove(client(), CellMiddle(24));  // over a hole
    QTest::mouseMove(client(), CellMiddle(10));  // over its own hole
    QVERIFY(!Marble(10)->isVisible());
    QTest::mouseMove(client(), kBackground);
    QVERIFY(Marble(10)->isVisible());
    QCOMPARE(LiftedCell(window_->game()), std::optional<CellIndex>());
  }

  // A marble released outside the window, then another step: the marble goes home first, and
  // the count then reads the marbles shown and stands on the hole the step emptied (or where it
  // stood). Count label places: the cell image's corner plus (7, 9).
  void countAfterALiftedMarbleGoesHome_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("marbles");
    QTest::addColumn<QPoint>("label");
    QTest::newRow("a drag of 9 over 16 into 23") << "drag" << 30 << QPoint(181, 153);
    QTest::newRow("ctrl+click undoes 22 -> 24") << "ctrl" << 32 << QPoint(231, 203);
    QTest::newRow("undo, then shift+click redoes") << "shift" << 31 << QPoint(181, 203);
    QTest::newRow("a press on a hole") << "hole" << 31 << QPoint(181, 203);
    QTest::newRow("new game") << "mnuNewGame" << 32 << QPoint(231, 203);
    QTest::newRow("demonstration, one tick") << "mnuDemo" << 31 << QPoint(181, 203);
  }
  void countAfterALiftedMarbleGoesHome() {
    QFETCH(QString, step);
    QFETCH(int, marbles);
    QFETCH(QPoint, label);
    Drag(CellMiddle(22), CellMiddle(24), kBackground);  // 31 marbles, the count on 23
    QTest::mousePress(client(), Qt::LeftButton, Qt::NoModifier, CellMiddle(10));
    QTest::mouseMove(client(), QPoint(-40, 200));
    QTest::mouseRelease(client(), Qt::LeftButton, Qt::NoModifier, QPoint(-40, 200));
    QTest::mouseMove(client(), CellMiddle(3));
    QVERIFY(!Marble(10)->isVisible());

    if (step == "drag") {
      Drag(CellMiddle(9), CellMiddle(23), CellMiddle(16));
    } else if (step == "ctrl") {
      QTest::mouseClick(client(), Qt::LeftButton, Qt::ControlModifier, kBackground);
    } else if (step == "shift") {
      QVERIFY(fixture_->Choose("mnuUndo"));
      QTest::mouseClick(client(), Qt::LeftButton, Qt::ShiftModifier, kBackground);
    } else if (step == "hole") {
      QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, CellMiddle(22));
    } else {
      QVERIFY(fixture_->Choose(qPrintable(step)));
      if (step == "mnuDemo") {
        FireTimer(*window_, "timDemo");
      }
    }
    QVERIFY(Marble(10)->isVisible());
    QCOMPARE(fixture_->MarblesShown(), marbles);
    QCOMPARE(CountLabel()->text(), QString::number(marbles));
    QVERIFY(CountLabel()->isVisible());
    QCOMPARE(CountLabel()->pos(), label);
  }

  void rightClickOpensTheMenuInItsStartState() {
    QMenu* menu = OpenMenu();
    QVERIFY(menu != nullptr);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 14);
    // Rows in display order with their object names; separators have no caption.
    const std::pair<const char*, QString> rows[] = {
        {"mnuNewGame", "新局(&N)"},
        {"mnuCustom", "定制(&C)"},
        {"mnuBar0", ""},
        {"mnuRedo", "重复(&R)    (Shift+Click)"},
        {"mnuUndo", "悔棋(&U)    (Ctrl+Click)"},
        {"mnuDemo", "演示(&D)"},
        {"mnuBar1", ""},
        {"mnuCross", "十字窗体(&C)"},
        {"mnuRound", "圆形窗体(&R)"},
        {"mnuSound", "声音(&S)"},
        {"mnuBar2", ""},
        {"mnuAbout", "关于(&A)"},
        {"mnuBar3", ""},
        {"mnuExit", "退出(&x)"},
    };
    for (int i = 0; i < actions.size(); ++i) {
      const auto& [name, caption] = rows[i];
      QCOMPARE(actions[i]->objectName(), QString::fromLatin1(name));
      QCOMPARE(actions[i]->text(), caption);
      QCOMPARE(actions[i]->isSeparator(), caption.isEmpty());
    }
    QCOMPARE(menu->objectName(), QStringLiteral("mnuGame"));
    QCOMPARE(menu->title(), QStringLiteral("游戏(&G)"));
    QVERIFY(!Action(menu, "mnuUndo")->isEnabled());
    QVERIFY(!Action(menu, "mnuRedo")->isEnabled());
    QVERIFY(Action(menu, "mnuRound")->isChecked());
    QVERIFY(!Action(menu, "mnuCross")->isChecked());
    QVERIFY(!Action(menu, "mnuSound")->isChecked());
  }

  void menuCommandsChangeShapeAndSound() {
    Action(OpenMenu(), "mnuCross")->trigger();
    QCOMPARE(window_->mask(), ToQRegion(CrossRegion()));
    QMenu* menu = OpenMenu();
    QVERIFY(Action(menu, "mnuCross")->isChecked());
    QVERIFY(!Action(menu, "mnuRound")->isChecked());
    Action(menu, "mnuSound")->trigger();
    Action(OpenMenu(), "mnuRound")->trigger();
    QCOMPARE(window_->mask(), ToQRegion(RoundRegion()));

    Drag(CellMiddle(10), CellMiddle(24), kBackground);
    QCOMPARE(platform_->sounds.size(), std::size_t{1});
    QVERIFY(platform_->sounds[0].ends_with("/Drop.wav"));
    Action(OpenMenu(), "mnuExit")->trigger();
    QCOMPARE(platform_->endProgramCalls, 1);
  }

  // The mask is the shape chosen last, whatever came before; choosing a shape moves nothing.
  void theMaskFollowsTheShapeChosen_data() {
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<bool>("cross");
    QTest::newRow("cross") << QStringList{"mnuCross"} << true;
    QTest::newRow("cross twice") << QStringList{"mnuCross", "mnuCross"} << true;
    QTest::newRow("cross, then round") << QStringList{"mnuCross", "mnuRound"} << false;
    QTest::newRow("round at the start") << QStringList{"mnuRound"} << false;
    QTest::newRow("cross, round, round")
        << QStringList{"mnuCross", "mnuRound", "mnuRound"} << false;
    QTest::newRow("round, cross, cross") << QStringList{"mnuRound", "mnuCross", "mnuCross"} << true;
  }
  void theMaskFollowsTheShapeChosen() {
    QFETCH(QStringList, choices);
    QFETCH(bool, cross);
    const QPoint before = window_->pos();
    for (const QString& name : choices) {
      QVERIFY(fixture_->Choose(qPrintable(name)));
    }
    QCOMPARE(window_->mask(), ToQRegion(cross ? CrossRegion() : RoundRegion()));
    QMenu* menu = OpenMenu();
    QCOMPARE(Action(menu, "mnuCross")->isChecked(), cross);
    QCOMPARE(Action(menu, "mnuRound")->isChecked(), !cross);
    QCOMPARE(window_->pos(), before);
  }

  // The shape in force is not cut again when the game asks for it again (on a scaled screen a cut
  // sends the window system a region of device pixels), only when the window may have moved to a
  // screen of another pixel ratio. A mask cleared behind the window's back shows whether a cut ran.
  void theShapeInForceIsCutAgainOnlyForAnotherScreen() {
    QVERIFY(fixture_->Choose("mnuCross"));
    window_->clearMask();
    QVERIFY(fixture_->Choose("mnuCross"));
    Drag(CellMiddle(10), CellMiddle(24), kBackground);
    QVERIFY(window_->mask().isEmpty());
    QEvent screenChange(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(window_, &screenChange);
    QCOMPARE(window_->mask(), ToQRegion(CrossRegion()));
    QVERIFY(fixture_->Choose("mnuRound"));
    QCOMPARE(window_->mask(), ToQRegion(RoundRegion()));
  }

  // Points of the window, from its outer top-left corner, that each shape shows or cuts away.
  void theShapesShowTheBoardAndCutTheCorners_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inCircle");
    QTest::addColumn<bool>("inCross");
    QTest::newRow("between the bars, inside the circle") << QPoint(100, 100) << true << false;
    QTest::newRow("left bar") << QPoint(50, 200) << true << true;
    QTest::newRow("left of the left bar") << QPoint(40, 237) << true << false;
    QTest::newRow("above both") << QPoint(243, 20) << false << false;
    QTest::newRow("middle") << QPoint(243, 237) << true << true;
    QTest::newRow("window corner") << QPoint(2, 2) << false << false;
  }
  void theShapesShowTheBoardAndCutTheCorners() {
    QFETCH(QPoint, point);
    QFETCH(bool, inCircle);
    QFETCH(bool, inCross);
    QCOMPARE(window_->mask().contains(point), inCircle);
    QVERIFY(fixture_->Choose("mnuCross"));
    QCOMPARE(window_->mask().contains(point), inCross);
  }

  // Both shapes leave every cell image whole, so the whole board can be seen and played.
  void bothShapesShowEveryCellImageWhole() {
    for (const char* shape : {"mnuRound", "mnuCross"}) {
      QVERIFY(fixture_->Choose(shape));
      const QRegion mask = window_->mask();
      for (int cell = 1; cell <= kHighestCell; ++cell) {
        if (!IsPlayable(cell)) {
          continue;
        }
        const QRect image = Marble(cell)->geometry().translated(client()->pos());
        QVERIFY2(mask.intersected(image) == QRegion(image),
                 qPrintable(QStringLiteral("%1, cell %2").arg(shape).arg(cell)));
      }
    }
  }

  // Button and Shift as the background's mouse-down receives them.
  void mouseShortcuts_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("moveCountAfter");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("menu");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << true << false;
    QTest::newRow("shift+left redoes")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << true << false;
    QTest::newRow("ctrl+left undoes")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << true << false;
    QTest::newRow("shift+ctrl does neither")
        << Qt::LeftButton << (Qt::ShiftModifier | Qt::ControlModifier) << 1 << true << false;
    QTest::newRow("alt+shift does neither")
        << Qt::LeftButton << (Qt::AltModifier | Qt::ShiftModifier) << 1 << true << false;
    QTest::newRow("shift+right redoes and opens the menu")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << false << true;
    QTest::newRow("middle+ctrl undoes")
        << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << false << false;
    QTest::newRow("middle+shift redoes")
        << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << false << false;
  }
  void mouseShortcuts() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, moveCountAfter);
    QFETCH(bool, moves);
    QFETCH(bool, menu);
    // Two moves made and one undone: both undo and redo are available.
    Drag(CellMiddle(10), CellMiddle(24), kBackground);
    Drag(CellMiddle(19), CellMiddle(17), kBackground);
    QTest::mouseClick(client(), Qt::LeftButton, Qt::ControlModifier, kBackground);
    QCOMPARE(fixture_->MovesMade(), 1);

    const QPoint before = window_->pos();
    QTest::mousePress(client(), button, modifiers, kBackground);
    QTest::mouseMove(client(), kBackground + QPoint(10, 4));
    QTest::mouseRelease(client(), button, modifiers, kBackground + QPoint(10, 4));

    QCOMPARE(fixture_->MovesMade(), moveCountAfter);
    QCOMPARE(window_->pos(), moves ? before + QPoint(10, 4) : before);
    QMenu* popup = window_->menuView().Menu();
    QCOMPARE(popup != nullptr && popup->isVisible(), menu);
  }

  // The window follows the pointer pixel for pixel.
  void movingFollowsThePointer() {
    const QPoint before = window_->pos();
    QTest::mousePress(client(), Qt::LeftButton, Qt::NoModifier, kBackground);
    QTest::mouseMove(client(), kBackground + QPoint(10, -3));
    QCOMPARE(window_->pos(), before + QPoint(10, -3));
    // The window now stands under the pointer as at the press: a move reported at the same
    // screen point leaves it there.
    QTest::mouseMove(client(), kBackground);
    QCOMPARE(window_->pos(), before + QPoint(10, -3));
    QTest::mouseRelease(client(), Qt::LeftButton, Qt::NoModifier, kBackground);
  }

  // A window moved by someone else stays there; the next drag starts from its new place.
  void aWindowMovedFromOutsideStaysWhereItWasPut() {
    window_->move(window_->pos() + QPoint(-40, 25));
    const QPoint moved = window_->pos();
    QTest::mouseMove(client(), kBackground);
    QTest::mouseMove(client(), kBackground + QPoint(5, 5));
    QCOMPARE(window_->pos(), moved);
    QTest::mousePress(client(), Qt::LeftButton, Qt::NoModifier, kBackground);
    QTest::mouseMove(client(), kBackground + QPoint(7, 9));
    QTest::mouseRelease(client(), Qt::LeftButton, Qt::NoModifier, kBackground + QPoint(7, 9));
    QCOMPARE(window_->pos(), moved + QPoint(7, 9));
  }

  void pressOnAnImageIsNotABackgroundPress_data() {
    QTest::addColumn<QPoint>("point");
    QTest::newRow("hole") << CellMiddle(24);
    QTest::newRow("marble, right button") << CellMiddle(10);
  }
  void pressOnAnImageIsNotABackgroundPress() {
    QFETCH(QPoint, point);
    const QPoint before = window_->pos();
    QTest::mousePress(client(), Qt::RightButton, Qt::NoModifier, point);
    QTest::mouseRelease(client(), Qt::RightButton, Qt::NoModifier, point);
    QVERIFY(window_->menuView().Menu() == nullptr);
    QTest::mousePress(client(), Qt::LeftButton, Qt::ControlModifier, CellMiddle(24));
    QTest::mouseMove(client(), CellMiddle(24) + QPoint(5, 0));
    QTest::mouseRelease(client(), Qt::LeftButton, Qt::ControlModifier, CellMiddle(24));
    QCOMPARE(window_->pos(), before);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
