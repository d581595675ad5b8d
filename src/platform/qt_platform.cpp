#include "platform/qt_platform.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include "platform/design_scale.h"
#include "platform/native_shape.h"
#include "platform/native_window.h"
#include "platform/sound_player.h"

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

QRegion ToExactQRegion(const WindowRegion& region) {
  if (region.kind != WindowRegion::Kind::Ellipse) {
    return ToQRegion(region);
  }
  const double centreX = (region.left + region.right) / 2.0;
  const double centreY = (region.top + region.bottom) / 2.0;
  const double radiusX = (region.right - region.left) / 2.0;
  const double radiusY = (region.bottom - region.top) / 2.0;
  QRegion exact;
  for (int y = region.top; y < region.bottom; ++y) {
    const double along = (y + 0.5 - centreY) / radiusY;
    const double half = radiusX * std::sqrt(std::max(0.0, 1 - along * along));
    const int left = static_cast<int>(std::ceil(centreX - half - 0.5));
    const int right = static_cast<int>(std::floor(centreX + half - 0.5));
    if (right >= left) {
      exact += QRect(left, y, right - left + 1, 1);
    }
  }
  return exact;
}

namespace {

// The window pixels that a region of device pixels touches, so that Qt draws every device pixel
// inside the shape.
QRegion WindowPixelsCovering(const QRegion& devicePixels, double ratio) {
  QRegion cover;
  for (const QRect& rect : devicePixels) {
    const int left = static_cast<int>(std::floor(rect.left() / ratio));
    const int top = static_cast<int>(std::floor(rect.top() / ratio));
    const int right = static_cast<int>(std::ceil((rect.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1) / ratio));
    cover += QRect(left, top, right - left, bottom - top);
  }
  return cover;
}

QScreen* ScreenOf(QWidget* window) {
  QScreen* screen = window != nullptr ? window->screen() : nullptr;
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

// Screen pixels are device pixels: with a scale factor, the screen holds more of them.
QSizeF QtPlatform::ScreenPixels() {
  const QScreen* screen = ScreenOf(window_);
  return QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
}

DisplayScale QtPlatform::Scale() {
  const QScreen* screen = ScreenOf(window_);
  return {DesignScale(screen->logicalDotsPerInchX()) * screen->devicePixelRatio(),
          DesignScale(screen->logicalDotsPerInchY()) * screen->devicePixelRatio()};
}

void QtPlatform::MoveWindow(QPoint topLeft) {
  if (window_ != nullptr) {
    MoveNativeWindow(window_, topLeft);
  }
}

// The shape in force is not cut again: on a scaled screen each cut is a region of device pixels
// sent to the window system, and the window asks for its shape whenever it renders.
void QtPlatform::SetWindowShape(const WindowRegion& region) {
  if (shape_ == region) {
    return;
  }
  shape_ = region;
  CutShape();
}

// A shape cut for the window's present ratio stands: at 1 Qt gives the native window the mask
// as it is made, above 1 the native shape must have been cut.
void QtPlatform::ShapeNativeWindow() {
  const bool stands = window_ != nullptr && cutFor_ == window_->devicePixelRatioF() &&
                      (cutFor_ == 1 || nativeShape_);
  if (shape_ && !stands) {
    CutShape();
  }
}

void QtPlatform::FollowPixelRatio() {
  if (shape_) {
    CutShape();
  }
}

// At 100 % the shape is Qt's own mask. On a scaled screen Qt's mask covers every window pixel
// the shape touches (Qt draws those) and the native shape cuts at device pixels within it.
void QtPlatform::CutShape() {
  if (window_ == nullptr) {
    return;
  }
  const double ratio = window_->devicePixelRatioF();
  cutFor_ = ratio;
  if (ratio == 1) {
    if (nativeShape_) {
      // Qt sets the native shape again only for a mask that differs from the one it has.
      window_->clearMask();
      nativeShape_ = false;
    }
    window_->setMask(ToQRegion(*shape_));
    return;
  }
  const WindowRegion devicePixels = ScaledRegion(*shape_, ratio);
  window_->setMask(WindowPixelsCovering(ToExactQRegion(devicePixels), ratio));
  nativeShape_ = SetNativeShape(window_, devicePixels);
}

std::string QtPlatform::ProgramFolder() {
  return QCoreApplication::applicationDirPath().toStdString();
}

void QtPlatform::StartSound(const std::string& path) {
  if (!sound_) {
    sound_ = std::make_unique<SoundPlayer>();
  }
  sound_->Play(QString::fromStdString(path));
}

// Leaving the event loop ends the program before any further event, timer tick or close step.
void QtPlatform::EndProgram() {
  QCoreApplication::exit(0);
}
