// A window shape, in pixels from the window's outer top-left corner: either the ellipse inscribed
// in a rectangle or a polygon filled with the winding rule.
#pragma once

#include <cmath>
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

// The region at ratio times its size, each coordinate rounded to a whole pixel: the shape in
// device pixels of a window whose pixels are ratio device pixels wide.
inline WindowRegion ScaledRegion(const WindowRegion& region, double ratio) {
  const auto scale = [ratio](int value) { return static_cast<int>(std::lround(value * ratio)); };
  WindowRegion scaled = region;
  scaled.left = scale(region.left);
  scaled.top = scale(region.top);
  scaled.right = scale(region.right);
  scaled.bottom = scale(region.bottom);
  for (RegionPoint& point : scaled.points) {
    point = {scale(point.x), scale(point.y)};
  }
  return scaled;
}
