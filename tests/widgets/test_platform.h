// A Qt platform whose twips and sound the test controls and records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/qt_platform.h"

class TestPlatform : public QtPlatform {
 public:
  std::optional<double> twipsPerPixel;
  std::vector<std::string> sounds;
  int endProgramCalls = 0;

  double TwipsPerPixelX() override {
    return twipsPerPixel ? *twipsPerPixel : QtPlatform::TwipsPerPixelX();
  }
  double TwipsPerPixelY() override {
    return twipsPerPixel ? *twipsPerPixel : QtPlatform::TwipsPerPixelY();
  }
  void PlaySoundAsync(const std::string& path) override { sounds.push_back(path); }
  void EndProgram() override { ++endProgramCalls; }
};
