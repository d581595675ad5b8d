// The name of a cell's place, which the hint's text and the cells' accessible names share: its row
// and column counted from 1 at the top left.
#include "play/cell_name.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace {

struct Place {
  const char* name;
  CellIndex cell;
  const char* text;
};

class CellPlaceNameTest : public ::testing::TestWithParam<Place> {};

TEST_P(CellPlaceNameTest, CountsRowAndColumnFromOne) {
  EXPECT_EQ(CellPlaceName(GetParam().cell), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellPlaceNameTest,
                         ::testing::Values(Place{"top_left_of_the_cross", 2, "第1行第3列"},
                                           Place{"left_end_of_the_middle", 21, "第4行第1列"},
                                           Place{"centre", kCentreCell, "第4行第4列"},
                                           Place{"right_end_below", 34, "第5行第7列"},
                                           Place{"highest", kHighestCell, "第7行第5列"}),
                         CaseName());

}  // namespace
