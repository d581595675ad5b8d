// A Qt platform whose screen size and scale the test controls, and whose sound it records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QSize>

#include "platform/qt_platform.h"

class TestPlatform : public QtPlatform {
 public:
  std::optional<QSize> screenPixels;  // the screen's size in screen pixels
  std::optional<double> scale;        // the screen's scale, on both axes
  std::vector<std::string> sounds;
  int endProgramCalls = 0;

  QSizeF ScreenPixels() override {
    return screenPixels ? QSizeF(*screenPixels) : QtPlatform::ScreenPixels();
  }
  DisplayScale Scale() override {
    return scale ? DisplayScale{*scale, *scale} : QtPlatform::Scale();
  }
  void StartSound(const std::string& path) override { sounds.push_back(path); }
  void EndProgram() override { ++endProgramCalls; }
};
