#pragma once

// A twip is 1/1440 inch; a screen of 96 logical dots per inch has 15 twips per pixel.
constexpr double TwipsPerPixel(double logicalDotsPerInch) {
  return 1440.0 / logicalDotsPerInch;
}
