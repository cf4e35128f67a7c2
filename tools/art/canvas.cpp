// Point-sampled painting of quad-space shapes into one frame of a sheet.
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Clamps, then adds 0.5 before truncating, so it rounds to nearest: 127.4 gives 127, 127.5 gives
// 128, -3 gives 0 and 300 gives 255.
uint8_t clampChannel(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

constexpr float degrees_to_radians = 3.14159265f / 180.0f;
// The smallest radius line allows, so a stroke covers a band at least 1.2 pixels across.
constexpr float min_stroke_radius = 0.6f;  // in pixels: keeps thin strokes unbroken

}  // namespace

Rgba shadeOf(Rgba colour, float factor) {
    // Alpha passes through untouched; factor 0.5 on 200 gives 100, and factor 2 on 200 clamps to
    // 255.
    return Rgba{clampChannel(colour.r * factor), clampChannel(colour.g * factor),
                clampChannel(colour.b * factor), colour.a};
}

Rgba mix(Rgba a, Rgba b, float t) {
    const float s = 1.0f - t;
    // Linear blend per channel: t of 0.5 between 0 and 255 gives 127.5, rounded to 128.
    return Rgba{clampChannel(a.r * s + b.r * t), clampChannel(a.g * s + b.g * t),
                clampChannel(a.b * s + b.b * t), clampChannel(a.a * s + b.a * t)};
}

// The frame is the half-open pixel rectangle x0..x1 by y0..y1; left_ and top_ offset every column
// and row into the image.
Canvas::Canvas(sf::Image& image, const FrameRect& rect, float quad_width, float quad_height)
    : image_(image),
      left_(rect.x0),
      top_(rect.y0),
      columns_(rect.x1 - rect.x0),
      rows_(rect.y1 - rect.y0),
      quad_width_(quad_width),
      quad_height_(quad_height) {}

void Canvas::fill(const std::function<bool(float, float, Rgba&)>& paint) {
    for (int row = 0; row < rows_; ++row) {
        // Row 0 is the frame's top, so y counts down from quad_height_. With a quad 64 units high
        // over 32 rows, row 0 samples y 63 and row 31 samples y 1.
        const float y = quad_height_ - (row + 0.5f) * unitsPerPixelY();
        for (int column = 0; column < columns_; ++column) {
            const float x = (column + 0.5f) * unitsPerPixelX();
            // The callback gets the current colour, so it may read and adjust it rather than
            // replace it; returning false leaves the pixel alone.
            Rgba colour = pixel(column, row);
            if (paint(x, y, colour)) setPixel(column, row, colour);
        }
    }
}

void Canvas::rect(float x0, float y0, float x1, float y1, Rgba colour) {
    fill([&](float x, float y, Rgba& c) {
        // Half-open bounds, so two rectangles that share an edge never both paint a pixel centre
        // lying on it.
        if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
        c = colour;
        return true;
    });
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, Rgba colour) {
    fill([&](float x, float y, Rgba& c) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        // A centre is inside when the scaled distance squared is at most 1, so centres on the
        // boundary are painted.
        if (dx * dx + dy * dy > 1.0f) return false;
        c = colour;
        return true;
    });
}

void Canvas::polygon(std::initializer_list<Point> points, Rgba colour) {
    const std::vector<Point> p(points);
    fill([&](float x, float y, Rgba& c) {
        bool inside = false;
        // j starts at the last point, so the closing edge from the last point back to the first is
        // tested too.
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const bool crosses = (p[i].y > y) != (p[j].y > y);
            // Counts the edges crossed by a ray from the pixel centre towards +x; an odd count
            // means inside. The crosses check also keeps the division away from edges whose ends
            // share a y.
            if (crosses && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
                inside = !inside;
            }
        }
        if (!inside) return false;
        c = colour;
        return true;
    });
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, Rgba colour) {
    // Measured in pixels, so that a stroke keeps its pixel width on frames of any aspect.
    const float sx = 1.0f / unitsPerPixelX();
    const float sy = 1.0f / unitsPerPixelY();
    const float ax = x0 * sx, ay = y0 * sy, bx = x1 * sx, by = y1 * sy;
    // The width is in quad units and is turned into pixels by the geometric mean of the two
    // scales, then held at no less than min_stroke_radius.
    const float radius = std::max(0.5f * width * std::sqrt(sx * sy), min_stroke_radius);
    const float dx = bx - ax, dy = by - ay;
    const float length2 = dx * dx + dy * dy;
    fill([&](float x, float y, Rgba& c) {
        const float px = x * sx - ax, py = y * sy - ay;
        // t projects the centre onto the segment, clamped to 0..1, so points beyond either end
        // measure to that end and give round caps. A zero-length segment falls back to t of 0 and
        // paints a disc.
        const float t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0;
        const float ex = px - t * dx, ey = py - t * dy;
        if (ex * ex + ey * ey > radius * radius) return false;
        c = colour;
        return true;
    });
}

void Canvas::arc(float cx, float cy, float r_inner, float r_outer, float a0, float a1,
                 Rgba colour) {
    fill([&](float x, float y, Rgba& c) {
        const float dx = x - cx, dy = y - cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r < r_inner || r > r_outer) return false;
        // atan2 gives degrees in -180..180. The loops move the angle into a0..a0+360 so a range
        // crossing 360 works: with a0 of 350 and a1 of 370, a centre at 5 degrees becomes 365 and
        // is kept.
        float angle = std::atan2(dy, dx) / degrees_to_radians;
        while (angle < a0) angle += 360.0f;
        while (angle >= a0 + 360.0f) angle -= 360.0f;
        if (angle > a1) return false;
        c = colour;
        return true;
    });
}

void Canvas::outline(Rgba colour) {
    // Edges are found in a first pass and painted in a second, so new outline pixels do not count
    // as opaque and the outline stays one pixel wide.
    std::vector<bool> edge(static_cast<size_t>(columns_ * rows_), false);
    const auto opaque = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return false;
        // Any alpha above zero counts as opaque here, including values the game's alpha test
        // discards.
        return pixel(column, row).a > 0;
    };
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // Only transparent pixels can become edge, and only the four side neighbours count;
            // diagonals do not, and neighbours outside the frame count as transparent.
            if (opaque(column, row)) continue;
            edge[static_cast<size_t>(row * columns_ + column)] =
                opaque(column - 1, row) || opaque(column + 1, row) || opaque(column, row - 1) ||
                opaque(column, row + 1);
        }
    }
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (edge[static_cast<size_t>(row * columns_ + column)]) setPixel(column, row, colour);
        }
    }
}

Rgba Canvas::pixel(int column, int row) const {
    // No bounds check here, unlike setPixel; fill and outline only pass columns and rows inside
    // the frame.
    const sf::Color c = image_.getPixel(static_cast<unsigned>(left_ + column),
                                        static_cast<unsigned>(top_ + row));
    return Rgba{c.r, c.g, c.b, c.a};
}

void Canvas::setPixel(int column, int row, Rgba colour) {
    // Writes outside the frame are dropped, which is what keeps every shape inside its frame.
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    image_.setPixel(static_cast<unsigned>(left_ + column), static_cast<unsigned>(top_ + row),
                    sf::Color(colour.r, colour.g, colour.b, colour.a));
}
