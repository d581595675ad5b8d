// A desktop that records what the game asks of it. Cursor, twips per pixel and screen size are
// plain fields the test sets; every request is appended to a list the test reads back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

class FakePlatform : public Platform {
 public:
  // Settable answers. The defaults are a 1024 x 768 pixel screen at 15 twips per pixel.
  ScreenPoint cursor{500, 400};
  double twipsPerPixelX = 15;
  double twipsPerPixelY = 15;
  double screenWidthTwips = 1024 * 15;
  double screenHeightTwips = 768 * 15;
  std::string appPath = "/opt/tolvaro";

  // Recorded requests.
  std::vector<WindowRegion> regionsSet;
  std::vector<std::string> soundsPlayed;
  int gameMenuOpenings = 0;
  int aboutOpenings = 0;
  int endProgramCalls = 0;
  int cursorReads = 0;

  // Runs inside the request, so a test can look at the game at the moment it is made.
  std::function<void()> onShowGameMenu;
  std::function<void()> onSetWindowRgn;

  ScreenPoint GetCursorPos() override {
    ++cursorReads;
    return cursor;
  }
  double TwipsPerPixelX() override { return twipsPerPixelX; }
  double TwipsPerPixelY() override { return twipsPerPixelY; }
  double ScreenWidthTwips() override { return screenWidthTwips; }
  double ScreenHeightTwips() override { return screenHeightTwips; }

  void SetWindowRgn(const WindowRegion& region) override {
    regionsSet.push_back(region);
    if (onSetWindowRgn) {
      onSetWindowRgn();
    }
  }
  std::string AppPath() override { return appPath; }
  void PlaySoundAsync(const std::string& path) override { soundsPlayed.push_back(path); }
  void ShowGameMenu() override {
    ++gameMenuOpenings;
    if (onShowGameMenu) {
      onShowGameMenu();
    }
  }
  void ShowAboutDialog() override { ++aboutOpenings; }
  void EndProgram() override { ++endProgramCalls; }
};
