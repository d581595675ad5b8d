// The board's images as the game sees them: one marble image and one hole image per playable
// cell, plus the hidden template element 0 of each array. A cell holds a marble exactly when its
// marble image is visible; there is no other record of the position.
#pragma once

#include <array>

#include "rules/cell.h"

enum class DragMode { Manual, Automatic };

struct CellImage {
  bool exists = false;
  bool visible = false;
  DragMode dragMode = DragMode::Automatic;
};

using ImageArray = std::array<CellImage, kHighestCell + 1>;

// Design places of the two templates, below the part of the window that any shape shows.
constexpr PixelPoint kMarbleTemplatePosition{89, 488};
constexpr PixelPoint kHoleTemplatePosition{144, 488};

// The count label lblMarblesLeft. Its caption is always the decimal text of marblesLeft, so it
// is not stored here.
struct CountLabel {
  static constexpr int kWidth = 17;
  static constexpr int kHeight = 17;
  PixelPoint position{0, 496};
  bool visible = true;
};

// Where the count label stands when it is put on a cell: 7 right of and 9 below the cell image.
constexpr PixelPoint CountLabelPositionOn(CellIndex cell) {
  const PixelPoint image = CellImagePosition(cell);
  return {image.x + 7, image.y + 9};
}
