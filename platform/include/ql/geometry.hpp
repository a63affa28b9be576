/*
 * Value types for placing, measuring and colouring clips; a Transform maps points and boxes
 * between a clip's space and its parent's, and then() chains levels outward.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ql {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    // Right and bottom edges are outside, so a point on the edge shared by two adjoining boxes
    // hits just one.
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    // An empty side adds nothing, so a union can start from Rect{} without pulling in the origin.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

// Position and scale of a clip in its parent (no rotation in this game).
struct Transform {
    double tx = 0, ty = 0, sx = 1, sy = 1;
    Point apply(Point p) const { return {tx + p.x * sx, ty + p.y * sy}; }
    // An axis scaled to 0 can't be undone and gives 0.
    Point invert(Point p) const {
        return {sx != 0 ? (p.x - tx) / sx : 0, sy != 0 ? (p.y - ty) / sy : 0};
    }
    // Negative scales swap corners: x 0, w 10 under tx 0, sx -1 gives x -10, w 10.
    Rect apply(const Rect& r) const {
        Point a = apply(Point{r.x, r.y}), b = apply(Point{r.right(), r.bottom()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // The parent scales the offset too: tx 5 under tx 100, sx 2 gives 110.
    Transform then(const Transform& parent) const {  // this inside parent
        return {parent.tx + tx * parent.sx, parent.ty + ty * parent.sy, sx * parent.sx, sy * parent.sy};
    }
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool none = true;  // no paint
    // Bits above the low 24 of hex are dropped; opacity comes from alpha.
    static Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
        return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), alpha, false};
    }
};

}  // namespace ql
