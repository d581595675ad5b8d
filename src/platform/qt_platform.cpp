#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include "platform/native_window.h"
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

// Screen pixels are device pixels: with a scale factor, a logical inch holds more of them.
double QtPlatform::TwipsPerPixelX() {
  const QScreen* screen = ScreenOf(window_);
  return TwipsPerPixel(screen->logicalDotsPerInchX() * screen->devicePixelRatio());
}

double QtPlatform::TwipsPerPixelY() {
  const QScreen* screen = ScreenOf(window_);
  return TwipsPerPixel(screen->logicalDotsPerInchY() * screen->devicePixelRatio());
}

double QtPlatform::ScreenWidthTwips() {
  const QScreen* screen = ScreenOf(window_);
  return screen->geometry().width() * TwipsPerPixel(screen->logicalDotsPerInchX());
}

double QtPlatform::ScreenHeightTwips() {
  const QScreen* screen = ScreenOf(window_);
  return screen->geometry().height() * TwipsPerPixel(screen->logicalDotsPerInchY());
}

void QtPlatform::MoveWindow(QPoint topLeft) {
  if (window_ != nullptr) {
    MoveNativeWindow(window_, topLeft);
  }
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

// Leaving the event loop ends the program before any further event, timer tick or close step.
void QtPlatform::EndProgram() {
  QCoreApplication::exit(0);
}
