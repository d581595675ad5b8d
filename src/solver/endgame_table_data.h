// The bytes of assets/endgame_table.bin, built into the program.
#pragma once

#include <cstdint>
#include <span>

std::span<const std::uint8_t> EndgameTableBytes();
