#include "main_window/client_area.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "main_window/image_widget.h"
#include "main_window/pictures.h"
#include "platform/native_window.h"
#include "platform/pointer_position.h"
#include "rules/game.h"

namespace {

std::int16_t ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

std::int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
  std::int16_t shift = 0;
  if (modifiers & Qt::ShiftModifier) {
    shift += 1;
  }
  if (modifiers & Qt::ControlModifier) {
    shift += 2;
  }
  if (modifiers & Qt::AltModifier) {
    shift += 4;
  }
  return shift;
}

constexpr Qt::MouseButtons kGameButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

}  // namespace

ClientArea::ClientArea(Game& game, std::function<void()> afterEvent, QWidget* parent)
    : QWidget(parent), game_(game), afterEvent_(std::move(afterEvent)), router_(game) {
  setMouseTracking(true);  // the background sees moves without a button held
  WatchPointerEvents();
  CreateImages();
}

void ClientArea::CreateImages() {
  const Pictures& pictures = Pictures::Get();
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    if (!game_.imgMarble[cell].exists) {
      continue;
    }
    // Holes first, so that every marble lies above its hole.
    const bool isTemplate = cell == 0;
    auto* hole = new ImageWidget(pictures.ring, this);
    hole->setObjectName(QStringLiteral("imgHole%1").arg(cell));
    const PixelPoint holeAt = isTemplate ? kHoleTemplatePosition : CellImagePosition(cell);
    hole->move(holeAt.x, holeAt.y);
    holes_[cell] = hole;
  }
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    if (!game_.imgMarble[cell].exists) {
      continue;
    }
    auto* marble = new ImageWidget(pictures.marble, this);
    marble->setObjectName(QStringLiteral("imgMarble%1").arg(cell));
    const PixelPoint marbleAt = cell == 0 ? kMarbleTemplatePosition : CellImagePosition(cell);
    marble->move(marbleAt.x, marbleAt.y);
    marbles_[cell] = marble;
  }
  // The label takes no mouse input and draws its text in the disabled style.
  countLabel_ = new QLabel(this);
  countLabel_->setObjectName(QStringLiteral("lblMarblesLeft"));
  countLabel_->setFixedSize(CountLabel::kWidth, CountLabel::kHeight);
  countLabel_->setAlignment(Qt::AlignCenter);
  countLabel_->setEnabled(false);
  countLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  Render();
}

void ClientArea::Render() {
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    if (marbles_[cell] != nullptr) {
      marbles_[cell]->setVisible(game_.imgMarble[cell].visible);
      holes_[cell]->setVisible(game_.imgHole[cell].visible);
    }
  }
  const CountLabel& label = game_.lblMarblesLeft;
  countLabel_->move(label.position.x, label.position.y);
  countLabel_->setText(QString::fromStdString(game_.CountCaption()));
  countLabel_->setVisible(label.visible);
  countLabel_->raise();

  if (router_.Dragging() != dragCursorShown_) {
    dragCursorShown_ = router_.Dragging();
    if (dragCursorShown_) {
      QGuiApplication::setOverrideCursor(Pictures::Get().dragCursor);
    } else {
      QGuiApplication::restoreOverrideCursor();
    }
  }
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
  QPainter(this).drawPixmap(0, 0, Pictures::Get().sky);
}

MouseEvent ClientArea::Translate(const QMouseEvent& event) const {
  const QPoint point = event.position().toPoint();
  const QRegion shape = window()->mask();
  const bool overWindow =
      rect().contains(point) && (shape.isEmpty() || shape.contains(mapTo(window(), point)));
  const Qt::MouseButtons others = event.buttons() & kGameButtons & ~event.button();
  return {.client = {point.x(), point.y()},
          .overWindow = overWindow,
          .button = ButtonCode(event.button()),
          .shift = ShiftCode(event.modifiers()),
          .otherButtonsHeld = others != Qt::NoButton,
          .screen = ScreenPositionOf(this, event)};
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  const MouseEvent mouse = Translate(*event);
  if (mouse.button != 0) {
    router_.Press(mouse);
    AfterMouse();
  }
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
  router_.Move(Translate(*event));
  AfterMouse();
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
  MouseEvent mouse = Translate(*event);
  // A drop needs the window itself under the pointer: another program's window over the board
  // takes the release.
  if (router_.Dragging() && mouse.overWindow) {
    mouse.overWindow = WindowShowsAt(window(), mouse.screen);
  }
  if (mouse.button != 0) {
    router_.Release(mouse);
    AfterMouse();
  }
}

void ClientArea::AfterMouse() {
  if (afterEvent_) {
    afterEvent_();
  }
}
