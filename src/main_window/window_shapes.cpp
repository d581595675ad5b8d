/*
 * Both outlines are fixed coordinates, centred near the same point, about (243, 236).
 */
#include "main_window/window_shapes.h"

WindowRegion RoundRegion() {
  // The arguments are left, top, right and bottom: 456 - 30 and 450 - 24 both give 426, so the
  // ellipse is a circle.
  return WindowRegion::Ellipse(30, 24, 456, 450);
}

WindowRegion CrossRegion() {
  return WindowRegion::Polygon({{156, 42},
                                {329, 42},
                                {329, 154},
                                {439, 154},
                                {439, 317},
                                {329, 317},
                                {329, 429},
                                {156, 429},
                                {156, 317},
                                {46, 317},
                                {46, 154},
                                {156, 154}});
}
