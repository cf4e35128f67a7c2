// Small deterministic helpers of the art painters: hashed noise, wrapping, turning a drawing
// that points up into one of the four facings.
#pragma once

#include <cmath>
#include <cstdint>

#include "art/canvas.h"

// A repeatable pseudo-random value in 0..1 for a pair of integers.
inline float noise(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// value modulo period, always in 0..period.
inline float wrap(float value, float period) {
    const float m = std::fmod(value, period);
    return m < 0 ? m + period : m;
}

constexpr float pi = 3.14159265f;
inline float radians(float degrees) { return degrees * pi / 180.0f; }

// Turns points given for a figure pointing up (about the centre cx, cy) to point in one of the
// four facings, 0 up, 1 right, 2 down, 3 left (clockwise quarter turns).
struct Turn {
    float cx = 0;
    float cy = 0;
    int facing = 0;

    Point at(float x, float y) const {
        const float dx = x - cx, dy = y - cy;
        switch (facing & 3) {
        case 1: return {cx + dy, cy - dx};
        case 2: return {cx - dx, cy - dy};
        case 3: return {cx - dy, cy + dx};
        default: return {x, y};
        }
    }
};
