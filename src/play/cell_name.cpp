#include "play/cell_name.h"

std::string CellPlaceName(CellIndex cell) {
  return "第" + std::to_string(CellRow(cell) + 1) + "行第" + std::to_string(CellColumn(cell) + 1) +
         "列";
}
