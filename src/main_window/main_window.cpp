#include "main_window/main_window.h"

#include <QCursor>
#include <QLinearGradient>
#include <QPainter>

#include "about/about_dialog.h"
#include "main_window/client_area.h"
#include "main_window/form_load.h"
#include "main_window/game_menu_view.h"
#include "main_window/pictures.h"
#include "modes/demonstration.h"
#include "platform/qt_platform.h"

namespace {

constexpr int kWindowSize = 520;

std::unique_ptr<QtPlatform> OrDefault(std::unique_ptr<QtPlatform> platform) {
  return platform ? std::move(platform) : std::make_unique<QtPlatform>();
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<QtPlatform> platform)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      platform_(OrDefault(std::move(platform))),
      game_(*platform_) {
  setObjectName(QStringLiteral("frmMain"));
  setFixedSize(kWindowSize, kWindowSize);
  setWindowIcon(Pictures::Get().globe);
  menuView_ = std::make_unique<GameMenuView>(game_, [this] { Render(); });
  platform_->Attach(
      this, [this] { ShowGameMenu(); }, [this] { OpenAboutDialog(this); });

  FormLoad(game_);

  client_ = new ClientArea(
      game_, [this] { Render(); }, this);
  client_->setGeometry(kClientLeft, kClientTop, kWindowSize - 2 * kClientLeft,
                       kWindowSize - kClientTop - kClientLeft);

  demoTimer_.setObjectName(QStringLiteral("timDemo"));
  demoTimer_.setInterval(DemoTimer::kIntervalMs);
  QObject::connect(&demoTimer_, &QTimer::timeout, this, &MainWindow::OnDemoTimer);
  Render();
}

MainWindow::~MainWindow() = default;

void MainWindow::Render() {
  client_->Render();
  setWindowTitle(QString::fromStdString(game_.caption));
  // A new start of the demonstration waits a whole interval for its first move, also when the
  // timer was already running.
  if (game_.timDemo.enabled &&
      (!demoTimer_.isActive() || game_.timDemo.starts != demoTimerStarts_)) {
    demoTimer_.start();
  } else if (!game_.timDemo.enabled && demoTimer_.isActive()) {
    demoTimer_.stop();
  }
  demoTimerStarts_ = game_.timDemo.starts;
  menuView_->SyncIfOpen();
  if (game_.mousePointer == MousePointer::Default && cursor().shape() != Qt::ArrowCursor) {
    setCursor(Qt::ArrowCursor);
  }
}

void MainWindow::OnDemoTimer() {
  DemoTimerTick(game_);
  Render();
}

void MainWindow::ShowGameMenu() {
  menuView_->Popup(QCursor::pos());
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
