// Custom setup and the demonstration as the player drives them through the window: the menu,
// mouse presses on the images, and the demonstration's timer ticked by the test.
#include "window_fixture.h"

class ModesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowFixture> fixture_;
  WindowFixture& f() { return *fixture_; }
  void Tick(int times) {
    for (int i = 0; i < times; ++i) {
      f().window().OnDemoTimer();
    }
  }

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  void demonstrationPlaysToOneMarbleAndReturnsToANewGame() {
    QVERIFY(f().Choose("mnuDemo"));
    QVERIFY(f().window().demoTimer().isActive());
    QCOMPARE(f().window().demoTimer().interval(), 1000);
    QVERIFY(!f().MenuAction("mnuCustom")->isEnabled());

    // No drag can start while it runs.
    QTest::mousePress(f().client(), Qt::LeftButton, Qt::NoModifier, CellMiddle(22));
    QVERIFY(!f().client()->Dragging());
    QVERIFY(f().Marble(22)->isVisible());
    QTest::mouseRelease(f().client(), Qt::LeftButton, Qt::NoModifier, CellMiddle(22));

    Tick(31);
    QCOMPARE(f().MarblesShown(), 1);
    QVERIFY(f().Marble(24)->isVisible());
    QCOMPARE(f().CountLabel()->text(), QStringLiteral("1"));
    QCOMPARE(f().CountLabel()->pos(), QPoint(231, 253));  // on cell 31
    // Moves were made, but nothing can be taken back under the script, from any source.
    QVERIFY(!f().MenuAction("mnuUndo")->isEnabled());
    QVERIFY(!f().MenuAction("mnuRedo")->isEnabled());
    f().Click(Qt::LeftButton, kBackground, Qt::ControlModifier);
    QCOMPARE(f().MovesMade(), 31);
    QCOMPARE(f().MarblesShown(), 1);

    Tick(2);
    QCOMPARE(f().MarblesShown(), 1);
    QVERIFY(f().window().demoTimer().isActive());
    Tick(1);
    QCOMPARE(f().MarblesShown(), 32);
    QVERIFY(!f().Marble(24)->isVisible());
    QCOMPARE(f().CountLabel()->text(), QStringLiteral("32"));
    QVERIFY(!f().window().demoTimer().isActive());
    QVERIFY(f().MenuAction("mnuCustom")->isEnabled());
    f().Drag(CellMiddle(10), CellMiddle(24));
    QCOMPARE(f().MovesMade(), 1);
  }

  // A second start waits a whole interval for its first move, as the first start does.
  void aSecondStartRestartsTheInterval() {
    QVERIFY(f().Choose("mnuDemo"));
    QTest::qWait(600);
    QVERIFY(f().Choose("mnuDemo"));
    const int left = f().window().demoTimer().remainingTime();
    QVERIFY2(left > 900, qPrintable(QString::number(left)));
  }

  // An open menu shows the states of the moment: the first move of a demonstration is taken
  // back by nothing, the setup entry stays off; the return to a new game turns it on again.
  void anOpenMenuFollowsTheTicks() {
    QVERIFY(f().Choose("mnuDemo"));
    QMenu* menu = f().OpenMenu();
    QVERIFY(menu != nullptr);
    QAction* custom = menu->findChild<QAction*>("mnuCustom");
    Tick(1);
    QVERIFY(!menu->findChild<QAction*>("mnuUndo")->isEnabled());
    QVERIFY(!custom->isEnabled());
    Tick(33);
    QVERIFY(menu->isVisible());
    QVERIFY(custom->isEnabled());
  }

  void newGameStopsTheDemonstrationAtOnce() {
    QVERIFY(f().Choose("mnuDemo"));
    Tick(5);
    QVERIFY(f().Choose("mnuNewGame"));
    QVERIFY(!f().window().demoTimer().isActive());
    QCOMPARE(f().MarblesShown(), 32);
    QVERIFY(f().MenuAction("mnuCustom")->isEnabled());
  }

  void soundIsAskedTwiceOnAMoveTickAndNeverAfterTheLastMove() {
    QVERIFY(f().Choose("mnuSound"));
    QVERIFY(f().Choose("mnuDemo"));
    Tick(1);
    QCOMPARE(f().platform().sounds.size(), std::size_t{2});
    Tick(30);
    QCOMPARE(f().platform().sounds.size(), std::size_t{62});
    Tick(3);
    QCOMPARE(f().platform().sounds.size(), std::size_t{62});
  }

  void customSetupByClicksThenPlayOn() {
    QVERIFY(f().Choose("mnuCustom"));
    QCOMPARE(f().MarblesShown(), 0);
    QVERIFY(!f().CountLabel()->isVisible());
    QCOMPARE(f().MenuAction("mnuCustom")->text(), QStringLiteral("定制完毕(&C)"));

    for (int cell : {3, 10, 11}) {
      f().Click(Qt::LeftButton, CellMiddle(cell));
    }
    f().Click(Qt::RightButton, CellMiddle(24));  // a right press on a hole does nothing
    f().Click(Qt::LeftButton, CellMiddle(3));    // a left press on a marble does nothing
    f().Click(Qt::RightButton, CellMiddle(11));  // a right press on a marble removes it
    QCOMPARE(f().MarblesShown(), 2);
    QVERIFY(f().Marble(3)->isVisible() && f().Marble(10)->isVisible());

    // Pressing and dragging a marble moves nothing while editing.
    f().Drag(CellMiddle(3), CellMiddle(17));
    QVERIFY(f().Marble(3)->isVisible());
    QVERIFY(!f().Marble(17)->isVisible());

    QVERIFY(f().Choose("mnuCustom"));
    QCOMPARE(f().MenuAction("mnuCustom")->text(), QStringLiteral("定制(&C)"));
    f().Drag(CellMiddle(3), CellMiddle(17));
    QCOMPARE(f().MarblesShown(), 1);
    QVERIFY(f().Marble(17)->isVisible());
    // The count stays hidden after a setup until the next new game; it is the board's own.
    QVERIFY(!f().CountLabel()->isVisible());
    QCOMPARE(f().CountLabel()->text(), QStringLiteral("1"));

    f().Click(Qt::LeftButton, kBackground, Qt::ControlModifier);
    QCOMPARE(f().MarblesShown(), 2);
    QVERIFY(f().Marble(3)->isVisible() && f().Marble(10)->isVisible());
    QVERIFY(!f().MenuAction("mnuUndo")->isEnabled());
  }

  void newGameDuringSetupDiscardsIt() {
    QVERIFY(f().Choose("mnuCustom"));
    f().Click(Qt::LeftButton, CellMiddle(24));
    QVERIFY(f().Choose("mnuNewGame"));
    QCOMPARE(f().MarblesShown(), 32);
    QVERIFY(!f().Marble(24)->isVisible());
    QVERIFY(f().CountLabel()->isVisible());
    QCOMPARE(f().CountLabel()->text(), QStringLiteral("32"));
    f().Click(Qt::LeftButton, CellMiddle(24));
    QVERIFY(!f().Marble(24)->isVisible());
  }

  void demonstrationDuringSetupEndsTheSetupFirst() {
    QVERIFY(f().Choose("mnuCustom"));
    QVERIFY(f().Choose("mnuDemo"));
    QCOMPARE(f().MenuAction("mnuCustom")->text(), QStringLiteral("定制(&C)"));
    QCOMPARE(f().MarblesShown(), 32);
    f().Click(Qt::LeftButton, CellMiddle(24));  // no longer places a marble
    QVERIFY(!f().Marble(24)->isVisible());
    QVERIFY(!f().CountLabel()->isVisible());
    Tick(34);
    QVERIFY(f().CountLabel()->isVisible());
  }
};

QTEST_MAIN(ModesTest)
#include "modes_test.moc"
