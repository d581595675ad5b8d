// A window shape, in pixels from the window's outer top-left corner: either the ellipse inscribed
// in a rectangle or a polygon filled with the winding rule.
#pragma once

#include <vector>

struct RegionPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const RegionPoint&, const RegionPoint&) = default;
};

struct WindowRegion {
  enum class Kind { Ellipse, WindingPolygon };
  Kind kind = Kind::Ellipse;
  // Ellipse: the bounding rectangle (right and bottom exclusive, as window regions count them).
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // WindingPolygon: the corners in order.
  std::vector<RegionPoint> points;

  static WindowRegion Ellipse(int left, int top, int right, int bottom) {
    return {Kind::Ellipse, left, top, right, bottom, {}};
  }
  static WindowRegion Polygon(std::vector<RegionPoint> points) {
    return {Kind::WindingPolygon, 0, 0, 0, 0, std::move(points)};
  }
  friend bool operator==(const WindowRegion&, const WindowRegion&) = default;
};
