// A Qt platform whose twips, screen size and sound the test controls and records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QSize>

#include "platform/qt_platform.h"

class TestPlatform : public QtPlatform {
 public:
  std::optional<double> twipsPerPixel;
  std::optional<QSize> screenPixels;  // the screen's size, at the twips per pixel above
  std::vector<std::string> sounds;
  int endProgramCalls = 0;

  double TwipsPerPixelX() override {
    return twipsPerPixel ? *twipsPerPixel : QtPlatform::TwipsPerPixelX();
  }
  double TwipsPerPixelY() override {
    return twipsPerPixel ? *twipsPerPixel : QtPlatform::TwipsPerPixelY();
  }
  double ScreenWidthTwips() override {
    return screenPixels ? screenPixels->width() * TwipsPerPixelX() : QtPlatform::ScreenWidthTwips();
  }
  double ScreenHeightTwips() override {
    return screenPixels ? screenPixels->height() * TwipsPerPixelY()
                        : QtPlatform::ScreenHeightTwips();
  }
  void PlaySoundAsync(const std::string& path) override { sounds.push_back(path); }
  void EndProgram() override { ++endProgramCalls; }
};
