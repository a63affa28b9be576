#pragma once
// Drawing the display tree with Cairo into an opaque RGB24 image, the one
// letterbox mapping between a window and the stage, and PNG output.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ql/art.hpp"
#include "ql/geometry.hpp"

namespace ql {

class Clip;

// A text field's text sits this far inside its box on every side.
constexpr double kTextFieldGutter = 2;

// A text as the renderer lays it out in the game's font: one width (the
// advance) per line, lines lineHeight apart, the first baseline `ascent`
// below the box's top. No wrapping: a line wider than its box spills over it.
struct TextMetrics {
    std::vector<double> lineWidths;  // empty when the text cannot be laid out
    double ascent = 0, lineHeight = 0;
    double width() const;
};

// Where the stage sits in a window: stage point p shows at
// (offsetX + p.x * scale, offsetY + p.y * scale); the rest is bars.
struct Letterbox {
    double scale = 0;
    double offsetX = 0, offsetY = 0;
    double stageW = 0, stageH = 0;
    double viewW() const { return stageW * scale; }
    double viewH() const { return stageH * scale; }
};

// The largest uniform scale that fits the stage in the window, centred.
Letterbox fitStage(int windowW, int windowH, double stageW, double stageH);
// A window point in stage coordinates, or nothing when it falls in the bars.
std::optional<Point> toStage(const Letterbox& box, double windowX, double windowY);

// Writes a picture as a PNG file; false (with a log line) on failure.
bool writePng(const Image& image, const std::string& path);

class Renderer {
public:
    explicit Renderer(int width = 800, int height = 480);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to black and draws top (with its own position, scale and
    // alpha) and everything visible below it.
    void render(const Clip& top);
    // Draws top only when the picture would differ from the last one drawn
    // (or after invalidate()): true when it drew. What is drawn is compared
    // by a key over everything drawing reads, so no write escapes it and a
    // tick that changes nothing draws nothing.
    bool renderIfChanged(const Clip& top);
    // The next renderIfChanged draws (the window lost its copy of the frame).
    void invalidate();
    // Forgets every cached picture (their memory is kept for new ones), so
    // the next frame costs what a screen never seen before does.
    void dropCachedArt();
    std::uint64_t framesDrawn() const;
    // Renders and writes the frame as a PNG; false (logged) on failure.
    // Fast: the fastest compression (bigger files), for test screenshots.
    enum class Png { Small, Fast };
    bool screenshot(const Clip& stage, const std::string& path, Png png = Png::Small);

    // How a text shape or field of this size and weight is laid out.
    TextMetrics measure(const std::string& text, double size, bool bold);

    int width() const;
    int height() const;
    // The last frame: rows of 32-bit native-endian 0x··RRGGBB pixels
    // (the top byte is unused), stride() bytes apart.
    const unsigned char* pixels() const;
    int stride() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ql
