// A painter for one frame of a sprite sheet. Shapes are given in the units of the quad that the
// game stretches the frame over (x to the right, y upward, origin at the quad's bottom-left),
// and every pixel of the frame's rectangle takes the colour of the shape under its centre.
// Nothing is ever written outside the rectangle, so a figure always lies inside its frame.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "presentation/textures.h"

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;  // 0 transparent; the game discards texels of 64 or less
};

constexpr Rgba transparent{0, 0, 0, 0};
constexpr Rgba rgb(uint8_t r, uint8_t g, uint8_t b) { return Rgba{r, g, b, 255}; }

// Scales the colour channels (not alpha) by factor, clamped to 0..255.
Rgba shadeOf(Rgba colour, float factor);
// Mixes a towards b by t (0 gives a, 1 gives b), alpha included.
Rgba mix(Rgba a, Rgba b, float t);

struct Point {
    float x = 0;
    float y = 0;
};

class Canvas {
public:
    // rect is the frame on image; it is seen as a quad of quad_width × quad_height units.
    Canvas(sf::Image& image, const FrameRect& rect, float quad_width, float quad_height);

    float quadWidth() const { return quad_width_; }
    float quadHeight() const { return quad_height_; }
    // Units of the quad that one pixel covers, across and up.
    float unitsPerPixelX() const { return quad_width_ / columns_; }
    float unitsPerPixelY() const { return quad_height_ / rows_; }

    // Paints every pixel for which paint(x, y, colour) returns true, with that colour;
    // x and y are the pixel centre in quad units.
    void fill(const std::function<bool(float x, float y, Rgba& colour)>& paint);

    void rect(float x0, float y0, float x1, float y1, Rgba colour);
    void ellipse(float cx, float cy, float rx, float ry, Rgba colour);
    // A convex or concave polygon, by the even-odd rule.
    void polygon(std::initializer_list<Point> points, Rgba colour);
    // A straight stroke with round ends; never thinner than about one pixel.
    void line(float x0, float y0, float x1, float y1, float width, Rgba colour);
    // A ring between two radii, from angle a0 to a1 (degrees, counter-clockwise from +x).
    void arc(float cx, float cy, float r_inner, float r_outer, float a0, float a1, Rgba colour);

    // Every transparent pixel that touches an opaque one (side by side) takes colour: the
    // dark edge that keeps small figures readable against the floor.
    void outline(Rgba colour);

    Rgba pixel(int column, int row) const;  // row 0 is the frame's top row
    void setPixel(int column, int row, Rgba colour);
    int columns() const { return columns_; }
    int rows() const { return rows_; }

private:
    sf::Image& image_;
    int left_;
    int top_;
    int columns_;
    int rows_;
    float quad_width_;
    float quad_height_;
};
