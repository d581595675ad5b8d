// Cell numbering of the 7 x 7 grid and where each cell's images stand on the board.
#pragma once

#include <cstdint>

using CellIndex = std::int16_t;

constexpr int kGridSize = 7;
// Index 0 is a corner cell, never playable, so it doubles as "no cell".
constexpr CellIndex kNoCell = 0;
constexpr CellIndex kCentreCell = 24;
// Loops over every cell image walk 0..kHighestCell.
constexpr CellIndex kHighestCell = 46;
constexpr int kCellCount = kGridSize * kGridSize;

constexpr int CellRow(int index) {
  return index / kGridSize;
}
constexpr int CellColumn(int index) {
  return index % kGridSize;
}
constexpr CellIndex CellAt(int row, int column) {
  return static_cast<CellIndex>(row * kGridSize + column);
}

// The four 2 x 2 blocks that the cross-shaped board leaves out.
constexpr bool IsCornerCell(int row, int column) {
  return (row < 2 || row > 4) && (column < 2 || column > 4);
}

constexpr bool IsPlayable(int index) {
  return index >= 0 && index < kCellCount && !IsCornerCell(CellRow(index), CellColumn(index));
}

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Board geometry in pixels of the client area.
constexpr int kCellPitch = 50;
constexpr int kCellImageSize = 32;
constexpr int kBoardLeft = 74;
constexpr int kBoardTop = 44;

// Top-left corner of a playable cell's marble and hole images.
constexpr PixelPoint CellImagePosition(int index) {
  return {CellColumn(index) * kCellPitch + kBoardLeft, CellRow(index) * kCellPitch + kBoardTop};
}
