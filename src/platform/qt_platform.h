// The desktop services the main window uses, on Qt: the screen's twips from QScreen, moving the
// window through the window system, its shape as a widget mask, the move sound through
// SoundPlayer and the end of the program. Tests override the virtual ones to control and record
// them.
#pragma once

#include <memory>
#include <string>

#include <QPoint>

#include "platform/window_region.h"

class QWidget;
class QRegion;
class SoundPlayer;

// The region as Qt draws and hit-tests it.
QRegion ToQRegion(const WindowRegion& region);

class QtPlatform {
 public:
  QtPlatform();
  virtual ~QtPlatform();
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  // The main window whose screen, place and shape these services use.
  void Attach(QWidget* window) { window_ = window; }

  // Twips (1/1440 inch) per screen (device) pixel, and the screen's size in twips.
  virtual double TwipsPerPixelX();
  virtual double TwipsPerPixelY();
  virtual double ScreenWidthTwips();
  virtual double ScreenHeightTwips();

  // Puts the window's top-left corner at a point in screen pixels.
  void MoveWindow(QPoint topLeft);
  // Makes the region the window's shape: it clips drawing and lets the mouse through outside it.
  void SetWindowRgn(const WindowRegion& region);

  // The folder the program was started from, without a trailing separator.
  std::string AppPath();
  // Starts playing a wave file and returns at once. A file that cannot be played is silence;
  // there is no default sound.
  virtual void PlaySoundAsync(const std::string& path);
  // Ends the program at once: no further event is handled.
  virtual void EndProgram();

 private:
  QWidget* window_ = nullptr;
  std::unique_ptr<SoundPlayer> sound_;
};
