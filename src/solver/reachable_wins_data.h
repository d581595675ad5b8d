// The bytes of assets/reachable_wins.bin, built into the program.
#pragma once

#include <cstdint>
#include <span>

std::span<const std::uint8_t> ReachableWinsBytes();
