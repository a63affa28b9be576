// Scene file reader (see docs/scene-format.md).
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ql/log.hpp"
#include "ql/symbol.hpp"

namespace ql {

int Symbol::frameOfLabel(const std::string& label) const {
    for (auto& [f, l] : labels)
        if (l == label) return f;
    return 0;
}

std::string Symbol::labelAt(int frame) const {
    auto it = labels.upper_bound(frame);
    if (it == labels.begin()) return {};
    return std::prev(it)->second;
}

namespace {

constexpr int kMaxFrames = 100000;
constexpr double kMaxCoord = 1e6;

double num(const pugi::xml_node& n, const char* attr, double fallback) {
    auto a = n.attribute(attr);
    if (!a) return fallback;
    char* end = nullptr;
    const char* s = a.value();
    double v = std::strtod(s, &end);
    if (end == s || !std::isfinite(v)) return fallback;
    return std::clamp(v, -kMaxCoord, kMaxCoord);
}

int integer(const pugi::xml_node& n, const char* attr, int fallback, int lo, int hi) {
    double v = num(n, attr, fallback);
    return int(std::clamp(v, double(lo), double(hi)));
}

bool flag(const pugi::xml_node& n, const char* attr, bool fallback) {
    auto a = n.attribute(attr);
    if (!a) return fallback;
    std::string v = a.value();
    return v == "1" || v == "true" || v == "yes";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color color(const pugi::xml_node& n, const char* attr) {
    auto a = n.attribute(attr);
    if (!a) return {};
    std::string v = a.value();
    if (v.empty() || v == "none" || v[0] != '#') return {};
    std::string h = v.substr(1);
    for (char c : h)
        if (hexDigit(c) < 0) return {};
    if (h.size() == 3 || h.size() == 4) {
        std::string e;
        for (char c : h) e += std::string(2, c);
        h = e;
    }
    if (h.size() != 6 && h.size() != 8) return {};
    auto byte = [&](size_t i) { return std::uint8_t(hexDigit(h[i]) * 16 + hexDigit(h[i + 1])); };
    Color c{byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : std::uint8_t(255), false};
    return c;
}

FrameSpan span(const pugi::xml_node& n, int frames) {
    auto a = n.attribute("frames");
    if (!a) return {1, frames};
    std::string v = a.value();
    // Clamped before narrowing, so a huge number means the last frame.
    auto frame = [frames](const std::string& t) {
        return int(std::clamp(std::strtoll(t.c_str(), nullptr, 10), 1LL, (long long)frames));
    };
    FrameSpan s;
    auto dash = v.find('-');
    s.first = frame(v.substr(0, dash));
    s.last = dash == std::string::npos ? s.first : std::max(s.first, frame(v.substr(dash + 1)));
    return s;
}

std::vector<Point> points(const pugi::xml_node& n) {
    std::vector<Point> out;
    const char* s = n.attribute("points").value();
    while (*s) {
        char* end = nullptr;
        double px = std::strtod(s, &end);
        if (end == s) break;
        s = end;
        while (*s == ',' || *s == ' ') ++s;
        double py = std::strtod(s, &end);
        if (end == s) break;
        s = end;
        while (*s == ',' || *s == ' ' || *s == '\n' || *s == '\t') ++s;
        if (std::isfinite(px) && std::isfinite(py)) out.push_back({px, py});
        if (out.size() > 10000) break;
    }
    return out;
}

Align align(const pugi::xml_node& n) {
    std::string a = n.attribute("align").value();
    if (a == "center" || a == "centre") return Align::Center;
    if (a == "right") return Align::Right;
    return Align::Left;
}

std::string content(const pugi::xml_node& n) {
    std::string t = n.text().get();
    // "\n" written in an attribute-like way also breaks lines.
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += t[i];
        }
    }
    return out;
}

bool readShape(const pugi::xml_node& n, Shape& s) {
    std::string k = n.name();
    if (k == "rect") s.kind = ShapeKind::Rect;
    else if (k == "roundrect") s.kind = ShapeKind::RoundRect;
    else if (k == "ellipse") s.kind = ShapeKind::Ellipse;
    else if (k == "poly") s.kind = ShapeKind::Polygon;
    else if (k == "line") s.kind = ShapeKind::Line;
    else if (k == "text") s.kind = ShapeKind::Text;
    else if (k == "image") s.kind = ShapeKind::Picture;
    else return false;
    s.x = num(n, "x", 0);
    s.y = num(n, "y", 0);
    s.w = num(n, "w", 0);
    s.h = num(n, "h", 0);
    s.radius = num(n, "r", 0);
    s.fill = color(n, "fill");
    s.stroke = color(n, "stroke");
    s.lineWidth = std::clamp(num(n, "line", 1), 0.0, 100.0);
    s.alpha = std::clamp(num(n, "alpha", 1), 0.0, 1.0);
    if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) s.points = points(n);
    if (s.kind == ShapeKind::Line && s.stroke.none) s.stroke = color(n, "color");
    if (s.kind == ShapeKind::Line && s.stroke.none) s.stroke = Color::rgb(0);
    if (s.kind == ShapeKind::Text) {
        s.text = content(n);
        s.size = std::clamp(num(n, "size", 16), 1.0, 400.0);
        s.bold = flag(n, "bold", false);
        s.align = align(n);
        s.fill = color(n, "color");
        if (s.fill.none) s.fill = Color::rgb(0);
    }
    if (s.kind == ShapeKind::Picture) s.text = n.attribute("src").value();  // resolved by the loader
    return true;
}

void readPlacement(const pugi::xml_node& n, int frames, Placement& p) {
    p.name = n.attribute("name").value();
    p.span = span(n, frames);
    p.x = num(n, "x", 0);
    p.y = num(n, "y", 0);
    double sc = num(n, "scale", 1);
    p.scaleX = num(n, "sx", sc);
    p.scaleY = num(n, "sy", sc);
    p.alpha = std::clamp(num(n, "alpha", 1), 0.0, 1.0);
    p.visible = flag(n, "visible", true);
    for (auto k : n.children("key")) {
        Keyframe kf;
        kf.frame = integer(k, "frame", p.span.first, 1, frames);
        if (k.attribute("x")) kf.x = num(k, "x", 0);
        if (k.attribute("y")) kf.y = num(k, "y", 0);
        if (k.attribute("scale")) kf.scale = num(k, "scale", 1);
        if (k.attribute("alpha")) kf.alpha = std::clamp(num(k, "alpha", 1), 0.0, 1.0);
        p.keys.push_back(kf);
    }
    std::stable_sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
}

}  // namespace

std::shared_ptr<SceneData> parseScene(const char* data, size_t size, std::string& error) {
    pugi::xml_document doc;
    // Default parse options: no DTD processing, no external entities.
    auto res = doc.load_buffer(data, size, pugi::parse_default & ~pugi::parse_doctype, pugi::encoding_auto);
    if (!res) {
        error = std::string("malformed scene file: ") + res.description() + " at byte " + std::to_string(res.offset);
        return nullptr;
    }
    auto root = doc.child("scene");
    if (!root) {
        error = "not a scene file (no <scene> element)";
        return nullptr;
    }
    auto scene = std::make_shared<SceneData>();
    scene->module = root.attribute("module").value();
    scene->fps = integer(root, "fps", 24, 1, 240);
    scene->width = std::clamp(num(root, "width", 800), 1.0, 10000.0);
    scene->height = std::clamp(num(root, "height", 480), 1.0, 10000.0);
    scene->rootSymbol = root.attribute("root").value();
    if (scene->module.empty()) {
        error = "scene file names no module";
        return nullptr;
    }
    int unknown = 0;
    for (auto sn : root.children()) {
        if (std::strcmp(sn.name(), "symbol") != 0) {
            ++unknown;
            continue;
        }
        auto sym = std::make_shared<Symbol>();
        sym->name = sn.attribute("name").value();
        if (sym->name.empty() || scene->symbols.count(sym->name)) {
            error = sym->name.empty() ? "symbol without a name" : "symbol defined twice: " + sym->name;
            return nullptr;
        }
        sym->frames = integer(sn, "frames", 1, 1, kMaxFrames);
        sym->w = std::clamp(num(sn, "w", 0), 0.0, kMaxCoord);
        sym->h = std::clamp(num(sn, "h", 0), 0.0, kMaxCoord);
        sym->hand = flag(sn, "hand", false);
        sym->mouseChildren = flag(sn, "children", true);
        for (auto c : sn.children()) {
            std::string k = c.name();
            if (k == "label") {
                int f = integer(c, "frame", 1, 1, sym->frames);
                sym->labels[f] = c.attribute("name").value();
            } else if (k == "art") {
                ArtLayer layer;
                layer.span = span(c, sym->frames);
                for (auto s : c.children()) {
                    Shape shape;
                    if (readShape(s, shape)) layer.shapes.push_back(std::move(shape));
                    else if (s.type() == pugi::node_element) ++unknown;
                }
                sym->art.push_back(std::move(layer));
            } else if (k == "place") {
                Placement p;
                readPlacement(c, sym->frames, p);
                p.symbol = c.attribute("symbol").value();
                if (p.symbol.empty()) {
                    ++unknown;
                    continue;
                }
                sym->placements.push_back(std::move(p));
            } else if (k == "textfield") {
                Placement p;
                readPlacement(c, sym->frames, p);
                TextSpec t;
                t.w = std::clamp(num(c, "w", 100), 0.0, kMaxCoord);
                t.h = std::clamp(num(c, "h", 24), 0.0, kMaxCoord);
                t.size = std::clamp(num(c, "size", 16), 1.0, 400.0);
                t.color = color(c, "color");
                if (t.color.none) t.color = Color::rgb(0);
                t.align = align(c);
                t.bold = flag(c, "bold", false);
                t.input = flag(c, "input", false);
                t.maxChars = integer(c, "max", 0, 0, 100000);
                t.text = content(c);
                p.text = t;
                sym->placements.push_back(std::move(p));
            } else if (c.type() == pugi::node_element) {
                ++unknown;
            }
        }
        scene->symbols.emplace(sym->name, sym);
    }
    if (unknown > 0) logLine("scene " + escapeForLog(scene->module) + ": ignored " + std::to_string(unknown) + " unknown elements");
    // Every placement must name a symbol of the file.
    for (auto& [name, sym] : scene->symbols)
        for (auto& p : sym->placements)
            if (!p.text && !scene->symbols.count(p.symbol)) {
                error = "symbol " + name + " places unknown symbol " + p.symbol;
                return nullptr;
            }
    if (!scene->symbols.count(scene->rootSymbol)) {
        error = "scene root symbol not found: " + scene->rootSymbol;
        return nullptr;
    }
    return scene;
}

}  // namespace ql
