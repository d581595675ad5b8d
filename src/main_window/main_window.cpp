#include "main_window/main_window.h"

#include <cmath>

#include <QCursor>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include "about/about_dialog.h"
#include "about/app_info.h"
#include "main_window/board_accessible.h"
#include "main_window/board_geometry.h"
#include "main_window/client_area.h"
#include "main_window/game_menu_view.h"
#include "main_window/pictures.h"
#include "main_window/window_shapes.h"
#include "play/keyboard_input.h"

namespace {

constexpr int kWindowSize = 520;
// The window's outer size in twips (520 pixels at 15 twips per pixel).
constexpr double kWindowSizeTwips = 7800;

std::unique_ptr<QtPlatform> OrDefault(std::unique_ptr<QtPlatform> platform) {
  return platform ? std::move(platform) : std::make_unique<QtPlatform>();
}

std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = modifiers == Qt::ControlModifier;
  const bool ctrlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
  switch (event.key()) {
    case Qt::Key_Left:
      return BoardKey::Left;
    case Qt::Key_Right:
      return BoardKey::Right;
    case Qt::Key_Up:
      return BoardKey::Up;
    case Qt::Key_Down:
      return BoardKey::Down;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return BoardKey::Activate;
    case Qt::Key_Escape:
      return BoardKey::Cancel;
    case Qt::Key_Z:
      return ctrl        ? std::optional(BoardKey::Undo)
             : ctrlShift ? std::optional(BoardKey::Redo)
                         : std::nullopt;
    case Qt::Key_Y:
      return ctrl ? std::optional(BoardKey::Redo) : std::nullopt;
    case Qt::Key_F10:
      return modifiers == Qt::ShiftModifier ? std::optional(BoardKey::Menu) : std::nullopt;
    case Qt::Key_Menu:
      return BoardKey::Menu;
    default:
      return std::nullopt;
  }
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<QtPlatform> platform)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      platform_(OrDefault(std::move(platform))) {
  // Before anything asks for the window's accessible interface, which is made once.
  InstallBoardAccessibility();
  setObjectName(QStringLiteral("frmMain"));
  setFixedSize(kWindowSize, kWindowSize);
  setWindowIcon(GlobeIcon(devicePixelRatioF()));
  setWindowTitle(QString::fromUtf8(kAppTitle));
  setAccessibleName(QString::fromUtf8(kAppTitle));
  // The window takes the keyboard; nothing in it takes the focus from it.
  setFocusPolicy(Qt::StrongFocus);
  platform_->Attach(this);
  CentreOnScreen();

  menuView_ = std::make_unique<GameMenuView>(game_, [this](const Effects& e) { Handle(e); });
  client_ = new ClientArea(
      game_, [this](const Effects& e) { Handle(e); }, this);
  client_->setGeometry(kClientLeft, kClientTop, kWindowSize - 2 * kClientLeft,
                       kWindowSize - kClientTop - kClientLeft);

  demoTimer_.setObjectName(QStringLiteral("timDemo"));
  demoTimer_.setInterval(kDemoIntervalMs);
  QObject::connect(&demoTimer_, &QTimer::timeout, this, &MainWindow::OnDemoTimer);
  Render();
}

MainWindow::~MainWindow() = default;

// On a screen smaller than the window it overhangs both opposite edges equally.
void MainWindow::CentreOnScreen() {
  const double left = (platform_->ScreenWidthTwips() - kWindowSizeTwips) / 2;
  const double top = (platform_->ScreenHeightTwips() - kWindowSizeTwips) / 2;
  platform_->MoveWindow(QPoint(static_cast<int>(std::lround(left / platform_->TwipsPerPixelX())),
                               static_cast<int>(std::lround(top / platform_->TwipsPerPixelY()))));
}

void MainWindow::Handle(const Effects& effects) {
  for (int sound = 0; sound < effects.sounds; ++sound) {
    platform_->PlaySoundAsync(platform_->AppPath() + "/Drop.wav");
  }
  if (effects.moveWindowTo) {
    platform_->MoveWindow(QPoint(effects.moveWindowTo->x, effects.moveWindowTo->y));
  }
  Render();
  if (effects.openMenu) {
    // Opened from the keyboard, the menu stands on the cursor's cell.
    menuView_->Popup(effects.menuAtCell != kNoCell
                         ? client_->mapToGlobal(CellImagePosition(effects.menuAtCell) +
                                                QPoint(kCellImageSize / 2, kCellImageSize / 2))
                         : QCursor::pos());
  }
  if (effects.openAbout) {
    OpenAboutDialog(this);
  }
  if (effects.endProgram) {
    platform_->EndProgram();
  }
}

void MainWindow::Render() {
  client_->Render();
  if (shapeShown_ != game_.shape()) {
    platform_->SetWindowRgn(RegionOf(game_.shape()));
    shapeShown_ = game_.shape();
  }
  // A new start of the demonstration waits a whole interval for its first move, also when the
  // timer was already running.
  const bool running = game_.mode() == Mode::Demonstration;
  if (running && (!demoTimer_.isActive() || game_.demoStarts() != demoStartsSeen_)) {
    demoTimer_.start();
  } else if (!running && demoTimer_.isActive()) {
    demoTimer_.stop();
  }
  demoStartsSeen_ = game_.demoStarts();
  menuView_->SyncIfOpen();
}

// Once the native window exists, and whenever it moves to another screen, the shape and the
// icon follow the screen's pixel ratio; the pictures follow by themselves as they are drawn.
bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) {
    platform_->FollowPixelRatio();
  }
  if (event->type() == QEvent::ScreenChangeInternal) {
    setWindowIcon(GlobeIcon(devicePixelRatioF()));
  }
  return QWidget::event(event);
}

void MainWindow::OnDemoTimer() {
  Handle(game_.DemoTick());
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const std::optional<BoardKey> key = BoardKeyOf(*event);
  if (!key) {
    QWidget::keyPressEvent(event);
    return;
  }
  Handle(PressKey(game_, *key));
}

// The border and title bar that the client area sits in. Only a sliver of the title bar shows
// at the top of the round shape.
void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(212, 208, 200));
  QLinearGradient titleBar(0, 0, width(), 0);
  titleBar.setColorAt(0, QColor(10, 36, 106));
  titleBar.setColorAt(1, QColor(166, 202, 240));
  painter.fillRect(
      QRect(kClientLeft, kClientLeft, width() - 2 * kClientLeft, kClientTop - kClientLeft - 1),
      titleBar);
}
