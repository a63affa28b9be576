#pragma once
// Shared by the drawing and PNG code; not part of the runtime's interface.
#include <cairo.h>

#include <string>

#include "ql/art.hpp"

namespace ql {

// Sizes and pixel buffer agree, so Cairo may wrap the pixels as they are.
// Logs one line and returns false when they do not.
bool checkImage(const Image& image);
bool writeSurfacePng(cairo_surface_t* surface, const std::string& path);
// The same at zlib's fastest level (opaque frames; others go the default way).
bool writeSurfacePngFast(cairo_surface_t* surface, const std::string& path);

}  // namespace ql
