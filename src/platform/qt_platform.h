// The desktop services the main window uses, on Qt: the screen's size and scale from QScreen,
// moving the window through the window system, its shape as a widget mask, the move sound through
// SoundPlayer and the end of the program. Tests override the virtual ones to control and record
// them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QPoint>
#include <QSizeF>

#include "platform/window_region.h"

class QWidget;
class QRegion;
class SoundPlayer;

// The region as Qt draws and hit-tests it.
QRegion ToQRegion(const WindowRegion& region);
// The region with an ellipse cut to the pixel: a pixel is inside when its middle is. Qt's own
// ellipse is a polygon of a few dozen sides, whose chords cut up to a pixel and a half into a
// circle the size of the window in device pixels.
QRegion ToExactQRegion(const WindowRegion& region);

// How many screen pixels one pixel of the window's design takes, each axis on its own.
struct DisplayScale {
  double x = 1;
  double y = 1;
};

class QtPlatform {
 public:
  QtPlatform();
  virtual ~QtPlatform();
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  // The main window whose screen, place and shape these services use.
  void Attach(QWidget* window) { window_ = window; }

  // The screen's size in screen (device) pixels, and its scale: the design scale of its logical
  // dots per inch times its device pixel ratio.
  virtual QSizeF ScreenPixels();
  virtual DisplayScale Scale();

  // Puts the window's top-left corner at a point in screen pixels.
  void MoveWindow(QPoint topLeft);
  // Makes the region the window's shape: it clips drawing and lets the mouse through outside it.
  // On a scaled screen the shape is cut at device pixels, its edge stepping one device pixel. The
  // shape the window has already costs nothing.
  void SetWindowShape(const WindowRegion& region);
  // Gives the window's native window the shape once it exists, cutting it anew only where the
  // shape set before was not cut for its pixel ratio.
  void ShapeNativeWindow();
  // Cuts the shape anew for the window's present pixel ratio, after it moved to another screen.
  void FollowPixelRatio();

  // The folder the program was started from, without a trailing separator.
  std::string ProgramFolder();
  // Starts playing a wave file and returns at once. A file that cannot be played is silence;
  // there is no default sound.
  virtual void StartSound(const std::string& path);
  // Ends the program at once: no further event is handled.
  virtual void EndProgram();

 private:
  void CutShape();

  QWidget* window_ = nullptr;
  std::optional<WindowRegion> shape_;  // the shape last set, in window pixels
  std::optional<double> cutFor_;       // the pixel ratio the shape was last cut for
  bool nativeShape_ = false;           // the native shape was cut at device pixels
  std::unique_ptr<SoundPlayer> sound_;
};
