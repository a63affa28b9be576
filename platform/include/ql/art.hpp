#pragma once
// Vector art of a clip: simple shapes and text, drawn in the clip's own
// coordinates before its children.
#include <memory>
#include <string>
#include <vector>

#include "ql/geometry.hpp"

namespace ql {

// A decoded picture (premultiplied ARGB32 rows, as Cairo keeps them).
struct Image {
    int width = 0, height = 0, stride = 0;
    std::vector<unsigned char> pixels;
    // Renderer-side cache; opaque to everything else.
    mutable std::shared_ptr<void> cache;
};

enum class ShapeKind { Rect, RoundRect, Ellipse, Polygon, Line, Text, Picture };
enum class Align { Left, Center, Right };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    // Rect, RoundRect, Text, Picture: the box. Ellipse: the bounding box.
    // Line: x,y to x+w,y+h.
    double x = 0, y = 0, w = 0, h = 0;
    double radius = 0;                // RoundRect
    std::vector<Point> points;        // Polygon (closed), Line (polyline when >2)
    Color fill;                       // none: not filled
    Color stroke;                     // none: no outline
    double lineWidth = 1;
    double alpha = 1;
    // Text
    std::string text;
    double size = 16;
    bool bold = false;
    Align align = Align::Left;
    // Picture
    std::shared_ptr<const Image> image;

    Rect bounds() const;
};

using Art = std::vector<Shape>;

}  // namespace ql
