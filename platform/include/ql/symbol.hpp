#pragma once
// Symbols: a clip's definition, read from a module's scene file.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ql/art.hpp"

namespace ql {

struct FrameSpan {
    int first = 1, last = 1;
    bool contains(int f) const { return f >= first && f <= last; }
};

struct Keyframe {
    int frame = 1;
    std::optional<double> x, y, scale, alpha;
};

// A text field placed on a timeline.
struct TextSpec {
    double w = 100, h = 24;
    double size = 16;
    Color color = Color::rgb(0x000000);
    Align align = Align::Left;
    bool bold = false;
    bool input = false;
    int maxChars = 0;
    std::string text;
};

struct Placement {
    std::string name;    // instance name ("" for none)
    std::string symbol;  // symbol to make; empty for a text field
    FrameSpan span;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    std::optional<TextSpec> text;
    std::vector<Keyframe> keys;  // sorted by frame; linear in-betweens
};

struct ArtLayer {
    FrameSpan span;
    Art shapes;
};

struct Symbol {
    std::string name;  // also the class name the code registers
    int frames = 1;
    std::map<int, std::string> labels;  // frame -> label
    std::vector<ArtLayer> art;
    std::vector<Placement> placements;  // in depth order (first is bottom)
    double w = 0, h = 0;                // size for the default look
    bool hand = false;                  // hand cursor by default
    bool mouseChildren = true;

    int frameOfLabel(const std::string& label) const;  // 0 when unknown
    std::string labelAt(int frame) const;              // nearest at or before
};

struct SceneData {
    std::string module;  // module name: the code it binds to
    int fps = 24;
    double width = 800, height = 480;
    std::string rootSymbol;
    std::map<std::string, std::shared_ptr<const Symbol>> symbols;
    const Symbol* find(const std::string& name) const {
        auto it = symbols.find(name);
        return it == symbols.end() ? nullptr : it->second.get();
    }
};

// Parses a scene file; on failure returns nullptr and sets error.
std::shared_ptr<SceneData> parseScene(const char* data, size_t size, std::string& error);

}  // namespace ql
