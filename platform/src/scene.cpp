// Scene file reader (see docs/scene-format.md).
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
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
constexpr double kMaxScale = 100;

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
    const char* v = a.value();
    if (v[0] != '#') return {};  // "none", empty and other forms
    const char* h = v + 1;
    const size_t len = std::strlen(h);
    for (size_t i = 0; i < len; ++i)
        if (hexDigit(h[i]) < 0) return {};
    if (len != 3 && len != 4 && len != 6 && len != 8) return {};
    // #rgb and #rgba stand for #rrggbb and #rrggbbaa.
    const bool shortForm = len <= 4;
    auto byte = [&](size_t i) {
        return shortForm ? std::uint8_t(hexDigit(h[i]) * 17) : std::uint8_t(hexDigit(h[2 * i]) * 16 + hexDigit(h[2 * i + 1]));
    };
    const bool hasAlpha = len == 4 || len == 8;
    return Color{byte(0), byte(1), byte(2), hasAlpha ? byte(3) : std::uint8_t(255), false};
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

std::string shortNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Reads the numbers of one scene file. A number that is not a finite value
// in its attribute's range refuses the file: the first such attribute is
// kept in `error`, and the values read after it are never used.
// strtod's number at s, read by from_chars (several times faster) when the
// number is followed by one of `stops`, where both read the same; other forms
// (a sign, spaces, hex) go to strtod itself.
double readNumber(const char* s, char** end, const char* stops) {
    const char* last = s + std::strlen(s);
    double v = 0;
    auto [ptr, ec] = std::from_chars(s, last, v);
    if (ec == std::errc{} && ptr != s && std::strchr(stops, *ptr)) {
        *end = const_cast<char*>(ptr);
        return v;
    }
    return std::strtod(s, end);
}

struct Numbers {
    std::string error;
    std::string symbol;  // where the reader is, for the error

    void refuse(const pugi::xml_node& n, const char* attr, const std::string& why) {
        if (!error.empty()) return;
        error = "bad number in <" + std::string(n.name()) + ">" + (symbol.empty() ? "" : " of symbol " + symbol) +
                ": " + attr + "=\"" + escapeForLog(n.attribute(attr).value()).substr(0, 40) + "\" " + why;
    }

    double num(const pugi::xml_node& n, const char* attr, double fallback, double lo, double hi) {
        auto a = n.attribute(attr);
        if (!a) return fallback;
        const char* s = a.value();
        char* end = nullptr;
        double v = readNumber(s, &end, "");
        if (end == s || *end != '\0' || !std::isfinite(v)) {
            refuse(n, attr, "is not a number");
            return fallback;
        }
        if (v < lo || v > hi) {
            refuse(n, attr, "is outside " + shortNumber(lo) + " to " + shortNumber(hi));
            return fallback;
        }
        return v;
    }
    double coord(const pugi::xml_node& n, const char* attr, double fallback = 0) {
        return num(n, attr, fallback, -kMaxCoord, kMaxCoord);
    }
    double size(const pugi::xml_node& n, const char* attr, double fallback) { return num(n, attr, fallback, 0, kMaxCoord); }
    double scale(const pugi::xml_node& n, const char* attr, double fallback) {
        return num(n, attr, fallback, -kMaxScale, kMaxScale);
    }
    // A value the file may give loosely (alpha, line width, text size): any
    // finite number, then clamped to what it can mean.
    double clamped(const pugi::xml_node& n, const char* attr, double fallback, double lo, double hi) {
        return std::clamp(num(n, attr, fallback, -kMaxCoord, kMaxCoord), lo, hi);
    }
    int whole(const pugi::xml_node& n, const char* attr, int fallback, int lo, int hi) {
        double v = num(n, attr, fallback, lo, hi);
        if (v != std::floor(v)) refuse(n, attr, "is not a whole number");
        return int(v);
    }
    // A frame number is clamped into the timeline, as spans are.
    int frame(const pugi::xml_node& n, const char* attr, int fallback, int frames) {
        return int(clamped(n, attr, fallback, 1, frames));
    }

    // Spans are clamped into the timeline, so a huge number means the last frame.
    static FrameSpan span(const pugi::xml_node& n, int frames) {
        auto a = n.attribute("frames");
        if (!a) return {1, frames};
        std::string v = a.value();
        // Clamped before narrowing.
        auto frame = [frames](const std::string& t) {
            return int(std::clamp(std::strtoll(t.c_str(), nullptr, 10), 1LL, (long long)frames));
        };
        FrameSpan s;
        auto dash = v.find('-');
        s.first = frame(v.substr(0, dash));
        s.last = dash == std::string::npos ? s.first : std::max(s.first, frame(v.substr(dash + 1)));
        return s;
    }

    static constexpr const char* kPointStops = ", \n\t";
    std::vector<Point> points(const pugi::xml_node& n) {
        std::vector<Point> out;
        const char* s = n.attribute("points").value();
        while (*s) {
            char* end = nullptr;
            double px = readNumber(s, &end, kPointStops);
            if (end == s) break;
            s = end;
            while (*s == ',' || *s == ' ') ++s;
            double py = readNumber(s, &end, kPointStops);
            if (end == s) break;
            s = end;
            while (*s == ',' || *s == ' ' || *s == '\n' || *s == '\t') ++s;
            if (!std::isfinite(px) || !std::isfinite(py) || std::abs(px) > kMaxCoord || std::abs(py) > kMaxCoord) {
                refuse(n, "points", "holds a point outside -" + shortNumber(kMaxCoord) + " to " + shortNumber(kMaxCoord));
                return {};
            }
            out.push_back({px, py});
            if (out.size() > 10000) break;
        }
        return out;
    }

    bool shape(const pugi::xml_node& n, Shape& s) {
        std::string k = n.name();
        if (k == "rect") s.kind = ShapeKind::Rect;
        else if (k == "roundrect") s.kind = ShapeKind::RoundRect;
        else if (k == "ellipse") s.kind = ShapeKind::Ellipse;
        else if (k == "poly") s.kind = ShapeKind::Polygon;
        else if (k == "line") s.kind = ShapeKind::Line;
        else if (k == "text") s.kind = ShapeKind::Text;
        else if (k == "image") s.kind = ShapeKind::Picture;
        else return false;
        s.x = coord(n, "x");
        s.y = coord(n, "y");
        s.w = size(n, "w", 0);
        s.h = size(n, "h", 0);
        s.radius = size(n, "r", 0);
        s.fill = color(n, "fill");
        s.stroke = color(n, "stroke");
        s.lineWidth = clamped(n, "line", 1, 0, 100);
        s.alpha = clamped(n, "alpha", 1, 0, 1);
        if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) s.points = points(n);
        if (s.kind == ShapeKind::Line && s.stroke.none) s.stroke = color(n, "color");
        if (s.kind == ShapeKind::Line && s.stroke.none) s.stroke = Color::rgb(0);
        if (s.kind == ShapeKind::Text) {
            s.text = content(n);
            s.size = textSize(n);
            s.bold = flag(n, "bold", false);
            s.align = align(n);
            s.fill = color(n, "color");
            if (s.fill.none) s.fill = Color::rgb(0);
        }
        if (s.kind == ShapeKind::Picture) s.text = n.attribute("src").value();  // resolved by the loader
        return true;
    }

    double textSize(const pugi::xml_node& n) { return std::clamp(num(n, "size", 16, 0, kMaxCoord), 1.0, 400.0); }

    void placement(const pugi::xml_node& n, int frames, Placement& p) {
        p.name = n.attribute("name").value();
        p.span = span(n, frames);
        p.x = coord(n, "x");
        p.y = coord(n, "y");
        double sc = scale(n, "scale", 1);
        p.scaleX = scale(n, "sx", sc);
        p.scaleY = scale(n, "sy", sc);
        p.alpha = clamped(n, "alpha", 1, 0, 1);
        p.visible = flag(n, "visible", true);
        for (auto k : n.children("key")) {
            Keyframe kf;
            kf.frame = frame(k, "frame", p.span.first, frames);
            if (k.attribute("x")) kf.x = coord(k, "x");
            if (k.attribute("y")) kf.y = coord(k, "y");
            if (k.attribute("scale")) kf.scale = scale(k, "scale", 1);
            if (k.attribute("alpha")) kf.alpha = clamped(k, "alpha", 1, 0, 1);
            p.keys.push_back(kf);
        }
        std::stable_sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    }
};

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
    Numbers numbers;
    scene->module = root.attribute("module").value();
    scene->fps = numbers.whole(root, "fps", 24, 1, 240);
    scene->width = numbers.num(root, "width", 800, 1, 10000);
    scene->height = numbers.num(root, "height", 480, 1, 10000);
    scene->rootSymbol = root.attribute("root").value();
    if (scene->module.empty()) {
        error = "scene file names no module";
        return nullptr;
    }
    if (!numbers.error.empty()) {
        error = numbers.error;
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
        numbers.symbol = sym->name;
        sym->frames = numbers.whole(sn, "frames", 1, 1, kMaxFrames);
        sym->w = numbers.size(sn, "w", 0);
        sym->h = numbers.size(sn, "h", 0);
        sym->hand = flag(sn, "hand", false);
        sym->mouseChildren = flag(sn, "children", true);
        for (auto c : sn.children()) {
            std::string k = c.name();
            if (k == "label") {
                int f = numbers.frame(c, "frame", 1, sym->frames);
                sym->labels[f] = c.attribute("name").value();
            } else if (k == "art") {
                ArtLayer layer;
                layer.span = numbers.span(c, sym->frames);
                for (auto s : c.children()) {
                    Shape shape;
                    if (numbers.shape(s, shape)) layer.shapes.push_back(std::move(shape));
                    else if (s.type() == pugi::node_element) ++unknown;
                }
                sym->art.push_back(std::move(layer));
            } else if (k == "place") {
                Placement p;
                numbers.placement(c, sym->frames, p);
                p.symbol = c.attribute("symbol").value();
                if (p.symbol.empty()) {
                    ++unknown;
                    continue;
                }
                sym->placements.push_back(std::move(p));
            } else if (k == "textfield") {
                Placement p;
                numbers.placement(c, sym->frames, p);
                TextSpec t;
                t.w = numbers.size(c, "w", 100);
                t.h = numbers.size(c, "h", 24);
                t.size = numbers.textSize(c);
                t.color = color(c, "color");
                if (t.color.none) t.color = Color::rgb(0);
                t.align = align(c);
                t.bold = flag(c, "bold", false);
                t.input = flag(c, "input", false);
                t.maxChars = numbers.whole(c, "max", 0, 0, 100000);
                t.text = content(c);
                p.text = t;
                sym->placements.push_back(std::move(p));
            } else if (c.type() == pugi::node_element) {
                ++unknown;
            }
        }
        if (!numbers.error.empty()) {
            error = numbers.error;
            return nullptr;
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
