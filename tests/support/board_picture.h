// Positions drawn as 7 x 7 pictures of text, row by row from the top: 'o' a marble, '.' an empty
// playable cell, ' ' a corner cell off the board. Tests write the positions they expect as
// pictures, and a failed comparison prints both as pictures.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "rules/position.h"

// Builds a position from seven rows; a marble drawn on a corner cell or a row of another length
// fails the test that draws it.
inline Position Picture(std::initializer_list<const char*> rows) {
  Position position = Position::Empty();
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(kGridSize)) << "a picture has seven rows";
  int row = 0;
  for (const char* text : rows) {
    const std::string line(text);
    EXPECT_EQ(line.size(), static_cast<std::size_t>(kGridSize)) << "row " << row << ": " << line;
    for (int column = 0; column < kGridSize && column < static_cast<int>(line.size()); ++column) {
      const int cell = CellAt(row, column);
      const char mark = line[static_cast<std::size_t>(column)];
      EXPECT_EQ(mark == ' ', !IsPlayable(cell)) << "row " << row << ", column " << column;
      if (mark == 'o') {
        position.Place(cell);
      }
    }
    ++row;
  }
  return position;
}

inline std::string Drawing(const Position& position) {
  std::string text;
  for (int row = 0; row < kGridSize; ++row) {
    text += '\n';
    for (int column = 0; column < kGridSize; ++column) {
      const int cell = CellAt(row, column);
      text += !IsPlayable(cell) ? ' ' : position.HasMarble(cell) ? 'o' : '.';
    }
  }
  return text;
}

// GoogleTest prints positions as pictures.
inline void PrintTo(const Position& position, std::ostream* out) {
  *out << Drawing(position);
}
