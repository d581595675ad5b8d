// A desktop that records what the game asks of it. Twips per pixel, screen size and the window's
// place are plain fields the test sets; every request is appended to a list the test reads back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

class FakePlatform : public Platform {
 public:
  // Settable answers. The defaults are a 1024 x 768 pixel screen at 15 twips per pixel.
  double twipsPerPixelX = 15;
  double twipsPerPixelY = 15;
  double screenWidthTwips = 1024 * 15;
  double screenHeightTwips = 768 * 15;
  std::string appPath = "/opt/tolvaro";
  ScreenPoint window{0, 0};  // the window's top-left corner; anyone may move it

  // Recorded requests.
  std::vector<WindowRegion> regionsSet;
  std::vector<std::string> soundsPlayed;
  int gameMenuOpenings = 0;
  int aboutOpenings = 0;
  int endProgramCalls = 0;
  int windowMoves = 0;

  // Runs inside the request, so a test can look at the game at the moment it is made.
  std::function<void()> onShowGameMenu;
  std::function<void()> onSetWindowRgn;

  double TwipsPerPixelX() override { return twipsPerPixelX; }
  double TwipsPerPixelY() override { return twipsPerPixelY; }
  double ScreenWidthTwips() override { return screenWidthTwips; }
  double ScreenHeightTwips() override { return screenHeightTwips; }
  ScreenPoint WindowPosition() override { return window; }
  void MoveWindow(ScreenPoint topLeft) override {
    window = topLeft;
    ++windowMoves;
  }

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
