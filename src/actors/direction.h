// The four facings and their unit steps; world y grows upward.
#pragma once

#include <cstdint>

namespace Direction {
enum Value : uint8_t { up = 0, right, down, left, count };
}

struct Step {
    float dx;
    float dy;
};

constexpr Step direction_steps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
static_assert(sizeof direction_steps / sizeof direction_steps[0] == Direction::count,
              "one step per facing");
