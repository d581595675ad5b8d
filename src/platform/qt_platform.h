// The desktop services the game uses, on Qt: the screen from QScreen, the window's place from the
// window system, the
// window's shape as a widget mask, the move sound through SoundPlayer.
#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"

class QWidget;
class QRegion;
class SoundPlayer;

// The region as Qt draws and hit-tests it.
QRegion ToQRegion(const WindowRegion& region);

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // The main window whose shape and screen the game uses, and how it opens its menu and dialog.
  void Attach(QWidget* window, std::function<void()> showGameMenu,
              std::function<void()> showAboutDialog);

  double TwipsPerPixelX() override;
  double TwipsPerPixelY() override;
  double ScreenWidthTwips() override;
  double ScreenHeightTwips() override;
  ScreenPoint WindowPosition() override;
  void MoveWindow(ScreenPoint topLeft) override;
  void SetWindowRgn(const WindowRegion& region) override;
  std::string AppPath() override;
  void PlaySoundAsync(const std::string& path) override;
  void ShowGameMenu() override;
  void ShowAboutDialog() override;
  void EndProgram() override;

 private:
  QWidget* window_ = nullptr;
  std::function<void()> showGameMenu_;
  std::function<void()> showAboutDialog_;
  std::unique_ptr<SoundPlayer> sound_;
};
