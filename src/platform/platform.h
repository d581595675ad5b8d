// What the game asks of the desktop beyond its own state: the screen's twips, the window's place
// and shape, the move sound, the popup menu, the About dialog and ending the program. The
// Qt program implements it with real windows; tests implement it with recorders.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window_region.h"

struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Twips (1/1440 inch) per screen pixel, read anew on every call.
  virtual double TwipsPerPixelX() = 0;
  virtual double TwipsPerPixelY() = 0;
  virtual double ScreenWidthTwips() = 0;
  virtual double ScreenHeightTwips() = 0;

  // The main window's top-left corner in screen pixels, read from the window system each time:
  // a window manager or another program may have moved it.
  virtual ScreenPoint WindowPosition() = 0;
  virtual void MoveWindow(ScreenPoint topLeft) = 0;

  // Makes the region the main window's shape: it clips drawing and lets the mouse through
  // outside it.
  virtual void SetWindowRgn(const WindowRegion& region) = 0;

  // The folder the program was started from, without a trailing separator.
  virtual std::string AppPath() = 0;
  // Starts playing a wave file and returns at once. A file that cannot be played is silence;
  // there is no default sound.
  virtual void PlaySoundAsync(const std::string& path) = 0;

  // Opens the game menu as a popup at the cursor.
  virtual void ShowGameMenu() = 0;
  // Opens the About dialog modally; returns when it is closed.
  virtual void ShowAboutDialog() = 0;
  // Ends the program at once: no further event is handled.
  virtual void EndProgram() = 0;
};
