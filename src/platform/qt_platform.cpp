#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include "platform/sound_player.h"
#include "platform/twips.h"

QRegion ToQRegion(const WindowRegion& region) {
  if (region.kind == WindowRegion::Kind::Ellipse) {
    return QRegion(region.left, region.top, region.right - region.left, region.bottom - region.top,
                   QRegion::Ellipse);
  }
  QPolygon polygon;
  for (const RegionPoint& point : region.points) {
    polygon << QPoint(point.x, point.y);
  }
  return QRegion(polygon, Qt::WindingFill);
}

namespace {

QScreen* ScreenOf(QWidget* window) {
  QScreen* screen = window != nullptr ? window->screen() : nullptr;
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::Attach(QWidget* window, std::function<void()> showGameMenu,
                        std::function<void()> showAboutDialog) {
  window_ = window;
  showGameMenu_ = std::move(showGameMenu);
  showAboutDialog_ = std::move(showAboutDialog);
}

ScreenPoint QtPlatform::GetCursorPos() {
  const QPoint position = QCursor::pos();
  return {position.x(), position.y()};
}

double QtPlatform::TwipsPerPixelX() {
  return TwipsPerPixel(ScreenOf(window_)->logicalDotsPerInchX());
}

double QtPlatform::TwipsPerPixelY() {
  return TwipsPerPixel(ScreenOf(window_)->logicalDotsPerInchY());
}

double QtPlatform::ScreenWidthTwips() {
  return ScreenOf(window_)->geometry().width() * TwipsPerPixelX();
}

double QtPlatform::ScreenHeightTwips() {
  return ScreenOf(window_)->geometry().height() * TwipsPerPixelY();
}

void QtPlatform::SetWindowRgn(const WindowRegion& region) {
  if (window_ != nullptr) {
    window_->setMask(ToQRegion(region));
  }
}

std::string QtPlatform::AppPath() {
  return QCoreApplication::applicationDirPath().toStdString();
}

void QtPlatform::PlaySoundAsync(const std::string& path) {
  if (!sound_) {
    sound_ = std::make_unique<SoundPlayer>();
  }
  sound_->Play(QString::fromStdString(path));
}

void QtPlatform::ShowGameMenu() {
  if (showGameMenu_) {
    showGameMenu_();
  }
}

void QtPlatform::ShowAboutDialog() {
  if (showAboutDialog_) {
    showAboutDialog_();
  }
}

// Leaving the event loop ends the program before any further event, timer tick or close step.
void QtPlatform::EndProgram() {
  QCoreApplication::exit(0);
}
