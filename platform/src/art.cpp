/*
 * Computes the box around a shape in the shape's own coordinates, from its points, its image or
 * its stored size. Clip uses these boxes for its size and for hit tests.
 */
#include <algorithm>
#include <cmath>

#include "ql/art.hpp"

namespace ql {

namespace {
// A negative size means the box extends left or up: x 10 with w -4 gives x 6 and width 4.
Rect normalised(double x, double y, double w, double h) {
    return {std::min(x, x + w), std::min(y, y + h), std::abs(w), std::abs(h)};
}
}  // namespace

Rect Shape::bounds() const {
    switch (kind) {
    case ShapeKind::Polygon:
    case ShapeKind::Line: {
        Rect r;
        if (kind == ShapeKind::Polygon || points.size() >= 2) {
            if (points.empty()) return {};
            double l = points[0].x, t = points[0].y, rt = l, b = t;
            for (const Point& p : points) {
                l = std::min(l, p.x), rt = std::max(rt, p.x);
                t = std::min(t, p.y), b = std::max(b, p.y);
            }
            r = {l, t, rt - l, b - t};
        } else {
            r = normalised(x, y, w, h);
        }
        // A straight line has no area: its stroke gives it one, so it can be hit.
        if (kind == ShapeKind::Line && !stroke.none) {
            double half = lineWidth / 2;
            r = {r.x - half, r.y - half, r.w + lineWidth, r.h + lineWidth};
        }
        return r;
    }
    case ShapeKind::Picture:
        // A picture without a usable size of its own takes the image's pixel size.
        if ((w <= 0 || h <= 0) && image) return {x, y, double(image->width), double(image->height)};
        return normalised(x, y, w, h);
    default:
        return normalised(x, y, w, h);
    }
}

}  // namespace ql
