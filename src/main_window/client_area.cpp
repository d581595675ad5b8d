#include "main_window/client_area.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "main_window/board_geometry.h"
#include "main_window/count_label.h"
#include "main_window/cursor_ring.h"
#include "main_window/goal_mark.h"
#include "main_window/hint_mark.h"
#include "main_window/image_widget.h"
#include "main_window/pictures.h"
#include "main_window/window_texts.h"
#include "platform/native_window.h"
#include "platform/pointer_position.h"
#include "play/game.h"

namespace {

MouseButton GameButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::None;
  }
}

ModifierKeys GameModifiers(Qt::KeyboardModifiers modifiers) {
  return {.shift = modifiers.testFlag(Qt::ShiftModifier),
          .ctrl = modifiers.testFlag(Qt::ControlModifier),
          .alt = modifiers.testFlag(Qt::AltModifier)};
}

ScreenPoint ToScreenPoint(QPoint point) {
  return {point.x(), point.y()};
}

constexpr Qt::MouseButtons kGameButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

}  // namespace

ClientArea::ClientArea(const Game& game, std::function<void(const Command&)> play, QWidget* parent)
    : QWidget(parent), game_(game), play_(std::move(play)) {
  setMouseTracking(true);  // the background sees moves without a button held
  WatchPointerEvents();
  CreateImages();
}

// Every playable cell has a hole and a marble image. Each is made whole, so no hidden image of
// cell 0 is kept as a template for the others.
void ClientArea::CreateImages() {
  // Holes first, so that every marble lies above its hole.
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    if (IsPlayable(cell)) {
      auto* hole = new ImageWidget(&Pictures::ring, this);
      hole->setObjectName(QStringLiteral("imgHole%1").arg(cell));
      hole->move(CellImagePosition(cell));
    }
  }
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    if (IsPlayable(cell)) {
      auto* marble = new ImageWidget(&Pictures::marble, this);
      marble->setObjectName(QStringLiteral("imgMarble%1").arg(cell));
      marble->move(CellImagePosition(cell));
      marble->hide();
      marbles_[cell] = marble;
    }
  }
  // The label takes no mouse input and draws its text in the disabled style.
  countLabel_ = new CountLabel(this);
  countLabel_->setObjectName(QStringLiteral("lblMarblesLeft"));
  countLabel_->setFixedSize(kCountLabelSize, kCountLabelSize);
  countLabel_->setAlignment(Qt::AlignCenter);
  countLabel_->setEnabled(false);
  countLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  cursorRing_ = new CursorRing(this);
  hintMark_ = new HintMark(this);
}

// Made when a goal is first shown, not before the first frame, which rarely has one. Render
// raises the count, the cursor's ring and a shown hint's mark after, so the marks lie above the
// marbles and below those, as if made with the marbles.
void ClientArea::CreateGoalMarks() {
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    if (IsPlayable(cell)) {
      auto* mark = new GoalMark(this);
      mark->setObjectName(QStringLiteral("goalMark%1").arg(cell));
      mark->move(CellImagePosition(cell) - QPoint(GoalMark::kMargin, GoalMark::kMargin));
      goalMarks_[cell] = mark;
    }
  }
}

ClientArea::View ClientArea::ViewOfGame() const {
  View view;
  for (CellIndex cell = 1; cell <= kHighestCell; ++cell) {
    view.marbles[static_cast<std::size_t>(cell)] = game_.MarbleShownOn(cell);
    view.goal[static_cast<std::size_t>(cell)] = game_.goal() && game_.goal()->HasMarble(cell);
  }
  view.countCell = game_.countLabelCell();
  view.count = game_.MarblesLeft();
  view.countShown = game_.countShown();
  view.cursor = game_.cursor();
  view.cursorShown = game_.cursorShown();
  view.lifted = game_.lifted() ? game_.lifted()->cell : kNoCell;
  view.dragging = game_.Dragging();
  if (game_.shownHint() && game_.shownHint()->move) {
    view.hintTarget = game_.shownHint()->move->to;
    view.hintAroundCount = view.countShown && view.hintTarget == view.countCell;
  }
  return view;
}

bool ClientArea::Render() {
  const View view = ViewOfGame();
  if (shown_ == view) {
    return false;
  }
  const bool anyGoal = std::ranges::find(view.goal, true) != view.goal.end();
  if (anyGoal && goalMarks_[kCentreCell] == nullptr) {
    CreateGoalMarks();
  }
  for (CellIndex cell = 1; cell <= kHighestCell; ++cell) {
    if (marbles_[cell] != nullptr) {
      marbles_[cell]->setVisible(view.marbles[static_cast<std::size_t>(cell)]);
    }
    if (goalMarks_[cell] != nullptr) {
      goalMarks_[cell]->setVisible(view.goal[static_cast<std::size_t>(cell)]);
    }
  }
  countLabel_->move(CountLabelPositionOn(view.countCell));
  if (!shown_ || shown_->count != view.count) {
    countLabel_->setText(QString::number(view.count));
    countLabel_->setAccessibleName(QString::fromStdString(window_texts::MarblesLeft(view.count)));
  }
  countLabel_->setVisible(view.countShown);
  cursorRing_->move(CellImagePosition(view.cursor) -
                    QPoint(CursorRing::kMargin, CursorRing::kMargin));
  cursorRing_->setVisible(view.cursorShown);
  cursorRing_->raise();
  if (view.hintTarget != kNoCell) {
    hintMark_->move(CellImagePosition(view.hintTarget));
    hintMark_->SetAroundCount(view.hintAroundCount);
    hintMark_->raise();
  }
  hintMark_->setVisible(view.hintTarget != kNoCell);
  // Nothing covers the count.
  countLabel_->raise();
  if (shown_ && shown_->dragging != view.dragging) {
    if (view.dragging) {
      QGuiApplication::setOverrideCursor(DragCursorFor(devicePixelRatioF()));
    } else {
      QGuiApplication::restoreOverrideCursor();
    }
  }
  shown_ = view;
  return true;
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
  QPainter(this).drawPixmap(0, 0, Pictures::For(devicePixelRatioF()).sky);
}

PointerEvent ClientArea::Translate(const QMouseEvent& event) const {
  const QPoint point = event.position().toPoint();
  const QRegion shape = window()->mask();
  const bool overWindow =
      rect().contains(point) && (shape.isEmpty() || shape.contains(mapTo(window(), point)));
  const Qt::MouseButtons others = event.buttons() & kGameButtons & ~event.button();
  return {.cell = CellAtPoint(point),
          .overWindow = overWindow,
          .button = GameButton(event.button()),
          .modifiers = GameModifiers(event.modifiers()),
          .otherButtonsHeld = others != Qt::NoButton,
          .screen = ToScreenPoint(ScreenPositionOf(this, event)),
          .window = {}};
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  PointerEvent pointer = Translate(*event);
  if (pointer.button != MouseButton::None) {
    pointer.window = ToScreenPoint(NativeWindowPosition(window()));
    play_(PointerPress{pointer});
  }
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
  play_(PointerMove{Translate(*event)});
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
  PointerEvent pointer = Translate(*event);
  // A drop needs the window itself under the pointer: another program's window over the board
  // takes the release.
  if (game_.Dragging() && pointer.overWindow) {
    pointer.overWindow = WindowShowsAt(window(), QPoint(pointer.screen.x, pointer.screen.y));
  }
  if (pointer.button != MouseButton::None) {
    play_(PointerRelease{pointer});
  }
}
