// A seeded storm of real Qt mouse events, menu choices and timer ticks on the main window on the
// offscreen platform. After every event the game keeps its promises and the widgets show exactly
// what the game holds.
#include <random>

#include "../widgets/window_fixture.h"
#include "game_invariants.h"
#include "modes/menu_commands.h"

namespace {

QString RenderMismatch(const WindowFixture& f) {
  const Game& game = f.game();
  for (int cell = 0; cell <= kHighestCell; ++cell) {
    QWidget* marble = f.Marble(cell);
    if (marble == nullptr) {
      continue;
    }
    if (marble->isVisibleTo(f.client()) != game.imgMarble[static_cast<std::size_t>(cell)].visible) {
      return QStringLiteral("imgMarble%1 is not shown as the game holds it").arg(cell);
    }
  }
  const QLabel* label = f.CountLabel();
  if (label->text() != QString::fromStdString(game.CountCaption()) ||
      label->pos() != QPoint(game.lblMarblesLeft.position.x, game.lblMarblesLeft.position.y) ||
      label->isVisibleTo(f.client()) != game.lblMarblesLeft.visible) {
    return QStringLiteral("the count label differs from the game");
  }
  if (f.window().demoTimer().isActive() != game.timDemo.enabled) {
    return QStringLiteral("the demonstration timer differs from the game");
  }
  return {};
}

}  // namespace

class WidgetStorm : public QObject {
  Q_OBJECT

 private slots:
  void stormOfMouseMenuAndTicks() {
    const int events = qEnvironmentVariableIntValue("TOLVARO_WIDGET_STORM_EVENTS") > 0
                           ? qEnvironmentVariableIntValue("TOLVARO_WIDGET_STORM_EVENTS")
                           : 12000;
    std::mt19937 random(20261213);
    WindowFixture f;
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                               Qt::ControlModifier, Qt::AltModifier,
                                               Qt::ShiftModifier | Qt::ControlModifier};
    Qt::MouseButtons held;

    for (int i = 0; i < events; ++i) {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();  // a real player closes the menu before going on
        held = {};
      }
      const unsigned roll = random() % 100;
      const QPoint point = random() % 2 == 0 ? CellMiddle(static_cast<int>(random() % kCellCount))
                                             : QPoint(static_cast<int>(random() % 560) - 20,
                                                      static_cast<int>(random() % 530) - 20);
      const Qt::MouseButton button = buttons[random() % 3];
      const Qt::KeyboardModifiers modifier = modifiers[random() % 5];
      if (roll < 5) {
        const auto entry = static_cast<MenuEntryId>(random() % GameMenu::kEntryCount);
        if (entry != MenuEntryId::About) {
          ChooseMenuEntry(f.game(), entry);
          f.window().Render();
        }
      } else if (roll < 20) {
        if (f.window().demoTimer().isActive()) {
          f.window().OnDemoTimer();
        }
      } else if (roll < 45 && !(held & button)) {
        QTest::mousePress(f.client(), button, modifier, point);
        held |= button;
      } else if (roll < 70 && (held & button)) {
        QTest::mouseRelease(f.client(), button, modifier, point);
        held &= ~button;
      } else {
        QTest::mouseMove(f.client(), point);
      }
      const std::string broken = BrokenInvariant(f.game());
      QVERIFY2(
          broken.empty(),
          qPrintable(QStringLiteral("event %1: %2").arg(i).arg(QString::fromStdString(broken))));
      const QString mismatch = RenderMismatch(f);
      QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("event %1: %2").arg(i).arg(mismatch)));
    }
  }
};

QTEST_MAIN(WidgetStorm)
#include "widget_storm.moc"
