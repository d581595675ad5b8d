#pragma once

// The program's windows are laid out in pixels of a screen of 96 logical dots per inch; a screen
// of more dots per inch shows them larger by this scale.
constexpr double DesignScale(double logicalDotsPerInch) {
  return logicalDotsPerInch / 96;
}
