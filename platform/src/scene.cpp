// Scene file reader (see docs/scene-format.md).
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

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

// The attribute names the reader knows, in alphabetical order; others are ignored.
enum class Attr : std::uint8_t {
    Align, Alpha, Bold, Children, Color, Fill, Fps, Frame, Frames, H, Hand, Height, Input, Line, Max, Module,
    Name, Points, R, Root, Scale, Size, Src, Stroke, Sx, Sy, Symbol, Visible, W, Width, X, Y, Count
};
constexpr const char* kAttrNames[] = {"align", "alpha", "bold", "children", "color", "fill", "fps", "frame",
                                      "frames", "h", "hand", "height", "input", "line", "max", "module",
                                      "name", "points", "r", "root", "scale", "size", "src", "stroke",
                                      "sx", "sy", "symbol", "visible", "w", "width", "x", "y"};
static_assert(std::size(kAttrNames) == size_t(Attr::Count));
static_assert(std::is_sorted(std::begin(kAttrNames), std::end(kAttrNames),
                             [](const char* x, const char* y) { return std::string_view(x) < y; }));

// Where the names of each first letter start in kAttrNames ('a' to 'z', and the end).
constexpr std::array<std::uint8_t, 27> kFirstOfLetter = [] {
    std::array<std::uint8_t, 27> first{};
    std::uint8_t i = 0;
    for (int c = 0; c < 26; ++c) {
        while (i < std::size(kAttrNames) && kAttrNames[i][0] < 'a' + c) ++i;
        first[c] = i;
    }
    first[26] = std::uint8_t(std::size(kAttrNames));
    return first;
}();

// The names of one letter ("x", "w"), by letter; -1 for none.
constexpr std::array<std::int8_t, 26> kLetterName = [] {
    std::array<std::int8_t, 26> index{};
    index.fill(-1);
    for (size_t i = 0; i < std::size(kAttrNames); ++i)
        if (!kAttrNames[i][1]) index[size_t(kAttrNames[i][0] - 'a')] = std::int8_t(i);
    return index;
}();

int attrIndex(const char* name) {
    const unsigned letter = static_cast<unsigned char>(name[0]) - 'a';
    if (letter >= 26) return -1;
    if (!name[1]) return kLetterName[letter];
    for (int i = kFirstOfLetter[letter]; i < kFirstOfLetter[letter + 1]; ++i) {
        const char* a = name + 1;
        const char* b = kAttrNames[i] + 1;
        while (*a && *a == *b) ++a, ++b;
        if (*a == *b) return i;
    }
    return -1;
}

// An element's known attributes, found in one walk of its list (pugixml's
// attribute(name) walks the list on every lookup). A repeated name keeps its
// first value, as attribute(name) does. Absent attributes are null.
struct Attrs {
    explicit Attrs(const pugi::xml_node& n) : node(n) {
        for (auto a = n.first_attribute(); a; a = a.next_attribute()) {
            const int i = attrIndex(a.name());
            if (i >= 0 && !values[i]) values[i] = a.value();
        }
    }
    const char* operator[](Attr a) const { return values[size_t(a)]; }
    std::string value(Attr a) const { return values[size_t(a)] ? values[size_t(a)] : ""; }

    pugi::xml_node node;
    const char* values[size_t(Attr::Count)] = {};
};

bool flag(const char* v, bool fallback) {
    if (!v) return fallback;
    return !std::strcmp(v, "1") || !std::strcmp(v, "true") || !std::strcmp(v, "yes");
}

constexpr std::array<std::int8_t, 256> kHexDigits = [] {
    std::array<std::int8_t, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 10; ++i) value[size_t('0' + i)] = std::int8_t(i);
    for (int i = 0; i < 6; ++i) value[size_t('a' + i)] = value[size_t('A' + i)] = std::int8_t(10 + i);
    return value;
}();
int hexDigit(char c) { return kHexDigits[static_cast<unsigned char>(c)]; }

Color color(const char* v) {
    if (!v || v[0] != '#') return {};  // "none", empty and other forms
    const char* h = v + 1;
    size_t len = 0;
    while (h[len])
        if (hexDigit(h[len++]) < 0) return {};
    if (len != 3 && len != 4 && len != 6 && len != 8) return {};
    // #rgb and #rgba stand for #rrggbb and #rrggbbaa.
    const bool shortForm = len <= 4;
    auto byte = [&](size_t i) {
        return shortForm ? std::uint8_t(hexDigit(h[i]) * 17) : std::uint8_t(hexDigit(h[2 * i]) * 16 + hexDigit(h[2 * i + 1]));
    };
    const bool hasAlpha = len == 4 || len == 8;
    return Color{byte(0), byte(1), byte(2), hasAlpha ? byte(3) : std::uint8_t(255), false};
}

Align align(const char* a) {
    if (!a) return Align::Left;
    if (!std::strcmp(a, "center") || !std::strcmp(a, "centre")) return Align::Center;
    if (!std::strcmp(a, "right")) return Align::Right;
    return Align::Left;
}

std::string content(const pugi::xml_node& n) {
    // "\n" written in an attribute-like way also breaks lines.
    std::string out;
    for (const char* t = n.text().get(); *t; ++t) {
        if (t[0] == '\\' && t[1] == 'n') {
            out += '\n';
            ++t;
        } else {
            out += *t;
        }
    }
    return out;
}

std::string shortNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// What may follow a number of a point list, besides the end.
constexpr const char* kPointStops = ", \n\t";
bool endsNumber(char c, bool inList) { return !c || (inList && (c == ',' || c == ' ' || c == '\n' || c == '\t')); }

// A plain decimal ([-]digits[.digits], at most 15 digits) ended as endsNumber
// says. Its digits as a whole number and the power of ten are both exact in a
// double, so their one division rounds as strtod does.
bool plainDecimal(const char* s, const char** end, bool inList, double& out) {
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = s + (*s == '-');
    std::uint64_t digits = 0;
    const char* first = p;
    for (; unsigned(*p - '0') < 10; ++p) digits = digits * 10 + unsigned(*p - '0');
    long count = p - first, decimals = 0;
    if (*p == '.') {
        const char* point = ++p;
        for (; unsigned(*p - '0') < 10; ++p) digits = digits * 10 + unsigned(*p - '0');
        decimals = p - point;
        count += decimals;
    }
    if (count <= 0 || count > 15 || !endsNumber(*p, inList)) return false;
    const double v = double(digits) / kTens[decimals];
    out = *s == '-' ? -v : v;
    *end = p;
    return true;
}

// strtod's number at s, read by from_chars (several times faster) when the
// number is followed by what may end it, where both read the same; other
// forms (a sign, spaces, hex) go to strtod itself.
double readNumber(const char* s, char** end, bool inList) {
    double v = 0;
    const char* plainEnd = nullptr;
    if (plainDecimal(s, &plainEnd, inList, v)) {
        *end = const_cast<char*>(plainEnd);
        return v;
    }
    const char* stops = inList ? kPointStops : "";
    const char* last = s + std::strlen(s);
    auto [ptr, ec] = std::from_chars(s, last, v);
    if (ec == std::errc{} && ptr != s && std::strchr(stops, *ptr)) {
        *end = const_cast<char*>(ptr);
        return v;
    }
    return std::strtod(s, end);
}

// Reads the numbers of one scene file. A number that is not a finite value
// in its attribute's range refuses the file: the first such attribute is
// kept in `error`, and the values read after it are never used.
struct Numbers {
    std::string error;
    std::string symbol;  // where the reader is, for the error

    void refuse(const Attrs& a, Attr attr, const std::string& why) {
        if (!error.empty()) return;
        error = "bad number in <" + std::string(a.node.name()) + ">" + (symbol.empty() ? "" : " of symbol " + symbol) +
                ": " + kAttrNames[size_t(attr)] + "=\"" + escapeForLog(a.value(attr)).substr(0, 40) + "\" " + why;
    }

    double num(const Attrs& a, Attr attr, double fallback, double lo, double hi) {
        const char* s = a[attr];
        if (!s) return fallback;
        char* end = nullptr;
        double v = readNumber(s, &end, false);
        if (end == s || *end != '\0' || !std::isfinite(v)) {
            refuse(a, attr, "is not a number");
            return fallback;
        }
        if (v < lo || v > hi) {
            refuse(a, attr, "is outside " + shortNumber(lo) + " to " + shortNumber(hi));
            return fallback;
        }
        return v;
    }
    double coord(const Attrs& a, Attr attr, double fallback = 0) { return num(a, attr, fallback, -kMaxCoord, kMaxCoord); }
    double size(const Attrs& a, Attr attr, double fallback) { return num(a, attr, fallback, 0, kMaxCoord); }
    double scale(const Attrs& a, Attr attr, double fallback) { return num(a, attr, fallback, -kMaxScale, kMaxScale); }
    // A value the file may give loosely (alpha, line width, text size): any
    // finite number, then clamped to what it can mean.
    double clamped(const Attrs& a, Attr attr, double fallback, double lo, double hi) {
        return std::clamp(num(a, attr, fallback, -kMaxCoord, kMaxCoord), lo, hi);
    }
    int whole(const Attrs& a, Attr attr, int fallback, int lo, int hi) {
        double v = num(a, attr, fallback, lo, hi);
        if (v != std::floor(v)) refuse(a, attr, "is not a whole number");
        return int(v);
    }
    // A frame number is clamped into the timeline, as spans are.
    int frame(const Attrs& a, int fallback, int frames) { return int(clamped(a, Attr::Frame, fallback, 1, frames)); }

    // Spans are clamped into the timeline, so a huge number means the last frame.
    static FrameSpan span(const Attrs& a, int frames) {
        const char* v = a[Attr::Frames];
        if (!v) return {1, frames};
        // Clamped before narrowing. The first number is read up to the dash:
        // strtoll could only go on past it as a sign, to a number below 1.
        auto frame = [frames](const char* t) { return int(std::clamp(std::strtoll(t, nullptr, 10), 1LL, (long long)frames)); };
        FrameSpan s;
        const char* dash = std::strchr(v, '-');
        s.first = dash == v ? 1 : frame(v);
        s.last = dash ? std::max(s.first, frame(dash + 1)) : s.first;
        return s;
    }

    std::vector<Point> scratch;  // reused, so each shape's list is allocated once at its size
    std::vector<Point> points(const Attrs& a) {
        const char* s = a[Attr::Points];
        if (!s) return {};
        std::vector<Point>& out = scratch;
        out.clear();
        while (*s) {
            char* end = nullptr;
            double px = readNumber(s, &end, true);
            if (end == s) break;
            s = end;
            while (*s == ',' || *s == ' ') ++s;
            double py = readNumber(s, &end, true);
            if (end == s) break;
            s = end;
            while (*s == ',' || *s == ' ' || *s == '\n' || *s == '\t') ++s;
            if (!std::isfinite(px) || !std::isfinite(py) || std::abs(px) > kMaxCoord || std::abs(py) > kMaxCoord) {
                refuse(a, Attr::Points, "holds a point outside -" + shortNumber(kMaxCoord) + " to " + shortNumber(kMaxCoord));
                return {};
            }
            out.push_back({px, py});
            if (out.size() > 10000) break;
        }
        return {out.begin(), out.end()};
    }

    static bool shapeKind(const char* name, ShapeKind& kind) {
        static constexpr std::pair<const char*, ShapeKind> kKinds[] = {
            {"rect", ShapeKind::Rect},      {"roundrect", ShapeKind::RoundRect}, {"ellipse", ShapeKind::Ellipse},
            {"poly", ShapeKind::Polygon},   {"line", ShapeKind::Line},           {"text", ShapeKind::Text},
            {"image", ShapeKind::Picture},
        };
        for (auto& [n, k] : kKinds)
            if (name[0] == n[0] && !std::strcmp(name, n)) {
                kind = k;
                return true;
            }
        return false;
    }

    bool shape(const pugi::xml_node& n, Shape& s) {
        if (!shapeKind(n.name(), s.kind)) return false;
        const Attrs a(n);
        s.x = coord(a, Attr::X);
        s.y = coord(a, Attr::Y);
        s.w = size(a, Attr::W, 0);
        s.h = size(a, Attr::H, 0);
        s.radius = size(a, Attr::R, 0);
        s.fill = color(a[Attr::Fill]);
        s.stroke = color(a[Attr::Stroke]);
        s.lineWidth = clamped(a, Attr::Line, 1, 0, 100);
        s.alpha = clamped(a, Attr::Alpha, 1, 0, 1);
        if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) s.points = points(a);
        if (s.kind == ShapeKind::Line && s.stroke.none) s.stroke = color(a[Attr::Color]);
        if (s.kind == ShapeKind::Line && s.stroke.none) s.stroke = Color::rgb(0);
        if (s.kind == ShapeKind::Text) {
            s.text = content(n);
            s.size = textSize(a);
            s.bold = flag(a[Attr::Bold], false);
            s.align = align(a[Attr::Align]);
            s.fill = color(a[Attr::Color]);
            if (s.fill.none) s.fill = Color::rgb(0);
        }
        if (s.kind == ShapeKind::Picture) s.text = a.value(Attr::Src);  // resolved by the loader
        return true;
    }

    double textSize(const Attrs& a) { return std::clamp(num(a, Attr::Size, 16, 0, kMaxCoord), 1.0, 400.0); }

    void placement(const Attrs& a, int frames, Placement& p) {
        p.name = a.value(Attr::Name);
        p.span = span(a, frames);
        p.x = coord(a, Attr::X);
        p.y = coord(a, Attr::Y);
        double sc = scale(a, Attr::Scale, 1);
        p.scaleX = scale(a, Attr::Sx, sc);
        p.scaleY = scale(a, Attr::Sy, sc);
        p.alpha = clamped(a, Attr::Alpha, 1, 0, 1);
        p.visible = flag(a[Attr::Visible], true);
        for (auto k : a.node.children("key")) {
            const Attrs ka(k);
            Keyframe kf;
            kf.frame = frame(ka, p.span.first, frames);
            if (ka[Attr::X]) kf.x = coord(ka, Attr::X);
            if (ka[Attr::Y]) kf.y = coord(ka, Attr::Y);
            if (ka[Attr::Scale]) kf.scale = scale(ka, Attr::Scale, 1);
            if (ka[Attr::Alpha]) kf.alpha = clamped(ka, Attr::Alpha, 1, 0, 1);
            p.keys.push_back(kf);
        }
        auto byFrame = [](auto& a, auto& b) { return a.frame < b.frame; };
        // Generated files list keys in order; stable_sort would allocate even then.
        if (!std::is_sorted(p.keys.begin(), p.keys.end(), byFrame)) std::stable_sort(p.keys.begin(), p.keys.end(), byFrame);
    }
};

// The symbols' names, asked once per symbol and once per placement: an open
// table of at least twice as many slots as names, so it never fills.
class NameSet {
public:
    explicit NameSet(size_t most) : slots_(std::bit_ceil(std::max<size_t>(16, 2 * most))) {}
    // False when the name is there already.
    bool insert(std::string_view name) {
        std::string_view& s = slots_[find(name)];
        if (s.data()) return false;
        s = name;
        return true;
    }
    bool contains(std::string_view name) const { return slots_[find(name)].data(); }

private:
    // The name's slot, or the free one where it would go.
    size_t find(std::string_view name) const {
        std::uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
        size_t i = h & (slots_.size() - 1);
        while (slots_[i].data() && slots_[i] != name) i = (i + 1) & (slots_.size() - 1);
        return i;
    }
    std::vector<std::string_view> slots_;  // views of the symbols' own names; empty: free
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
    const Attrs ra(root);
    scene->module = ra.value(Attr::Module);
    scene->fps = numbers.whole(ra, Attr::Fps, 24, 1, 240);
    scene->width = numbers.num(ra, Attr::Width, 800, 1, 10000);
    scene->height = numbers.num(ra, Attr::Height, 480, 1, 10000);
    scene->rootSymbol = ra.value(Attr::Root);
    if (scene->module.empty()) {
        error = "scene file names no module";
        return nullptr;
    }
    if (!numbers.error.empty()) {
        error = numbers.error;
        return nullptr;
    }
    int unknown = 0;
    NameSet names(size_t(std::distance(root.begin(), root.end())));
    for (auto sn = root.first_child(); sn; sn = sn.next_sibling()) {
        if (std::strcmp(sn.name(), "symbol") != 0) {
            ++unknown;
            continue;
        }
        const Attrs sa(sn);
        auto sym = std::make_shared<Symbol>();
        sym->name = sa.value(Attr::Name);
        if (sym->name.empty() || !names.insert(sym->name)) {
            error = sym->name.empty() ? "symbol without a name" : "symbol defined twice: " + sym->name;
            return nullptr;
        }
        numbers.symbol = sym->name;
        sym->frames = numbers.whole(sa, Attr::Frames, 1, 1, kMaxFrames);
        sym->w = numbers.size(sa, Attr::W, 0);
        sym->h = numbers.size(sa, Attr::H, 0);
        sym->hand = flag(sa[Attr::Hand], false);
        sym->mouseChildren = flag(sa[Attr::Children], true);
        for (auto c = sn.first_child(); c; c = c.next_sibling()) {
            const char* k = c.name();
            if (!std::strcmp(k, "label")) {
                const Attrs la(c);
                int f = numbers.frame(la, 1, sym->frames);
                sym->labels[f] = la.value(Attr::Name);
            } else if (!std::strcmp(k, "art")) {
                ArtLayer layer;
                layer.span = numbers.span(Attrs(c), sym->frames);
                layer.shapes.reserve(size_t(std::distance(c.begin(), c.end())));
                for (auto s = c.first_child(); s; s = s.next_sibling()) {
                    Shape& shape = layer.shapes.emplace_back();
                    if (numbers.shape(s, shape)) continue;
                    layer.shapes.pop_back();
                    if (s.type() == pugi::node_element) ++unknown;
                }
                sym->art.push_back(std::move(layer));
            } else if (!std::strcmp(k, "place")) {
                const Attrs pa(c);
                Placement& p = sym->placements.emplace_back();
                numbers.placement(pa, sym->frames, p);
                p.symbol = pa.value(Attr::Symbol);
                if (p.symbol.empty()) {
                    sym->placements.pop_back();
                    ++unknown;
                }
            } else if (!std::strcmp(k, "textfield")) {
                const Attrs ta(c);
                Placement& p = sym->placements.emplace_back();
                numbers.placement(ta, sym->frames, p);
                TextSpec& t = p.text.emplace();
                t.w = numbers.size(ta, Attr::W, 100);
                t.h = numbers.size(ta, Attr::H, 24);
                t.size = numbers.textSize(ta);
                t.color = color(ta[Attr::Color]);
                if (t.color.none) t.color = Color::rgb(0);
                t.align = align(ta[Attr::Align]);
                t.bold = flag(ta[Attr::Bold], false);
                t.input = flag(ta[Attr::Input], false);
                t.maxChars = numbers.whole(ta, Attr::Max, 0, 0, 100000);
                t.text = content(c);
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
            if (!p.text && !names.contains(p.symbol)) {
                error = "symbol " + name + " places unknown symbol " + p.symbol;
                return nullptr;
            }
    if (!names.contains(scene->rootSymbol)) {
        error = "scene root symbol not found: " + scene->rootSymbol;
        return nullptr;
    }
    return scene;
}

}  // namespace ql
