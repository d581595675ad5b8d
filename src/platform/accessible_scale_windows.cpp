#include "platform/accessible_scale.h"

// UI Automation gets the places from Qt already in device pixels.
double ScreenReaderPixelRatio(const QWidget* /*widget*/) {
  return 1.0;
}
