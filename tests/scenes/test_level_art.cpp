// What a player sees of every registered level, checked on its scene and on
// every frame of its walkthrough: texts fit their boxes, backings hold their
// texts, no two texts share a spot, no level art is drawn over the HUD,
// hotspots answer on the art they frame, no text is cut by a clip's clipping,
// and the chrome's buttons keep off captions, what answers taps and each other. What is found is compared with the exact list in
// tests/levelart/known_defects.txt: a defect not listed fails, and so does a
// listed one no longer found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "all_levels.hpp"
#include "board/level.hpp"
#include "inventory/level.hpp"
#include "ql/clip.hpp"
#include "ql/module.hpp"
#include "ql/render.hpp"
#include "replay.hpp"
#include "session.hpp"


namespace {

namespace fs = std::filesystem;
using ql::Clip;
using ql::Point;
using ql::Rect;
using ql::Shape;
using ql::ShapeKind;

constexpr double kSlack = 0.5;         // measuring and placing round to this
constexpr double kOneFrameMs = 1000.0 / 24;
const Rect kHomeButton{8, 8, 44, 44};  // drawn by the menu over every level's play frames

// ---------------------------------------------------------------- texts

ql::Renderer& fonts() {
    static ql::Renderer r(8, 8);
    return r;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string(" / ") : std::string(1, c);
    return out + "\"";
}

std::string px(double v) { return std::to_string(int(std::lround(v))); }

std::string describe(const Rect& r) { return "(" + px(r.x) + ", " + px(r.y) + ", " + px(r.w) + ", " + px(r.h) + ")"; }

struct TextBox {
    std::string text;
    Rect box;
    double size = 16;
    bool bold = false;
    ql::Align align = ql::Align::Left;
};

TextBox textOf(const Shape& s) { return {s.text, {s.x, s.y, s.w, s.h}, s.size, s.bold, s.align}; }

TextBox textOf(const ql::TextField& f) {
    const double g = ql::kTextFieldGutter;
    return {f.text, {g, g, f.w - 2 * g, f.h - 2 * g}, f.size, f.bold, f.align};
}

double measuredWidth(const TextBox& t) { return fonts().measure(t.text, t.size, t.bold).width(); }

// Where the glyphs of a text lie, laid out as the renderer does: from the top
// of its box down, each line aligned in the box's width (cap height to baseline).
Rect inkOf(const TextBox& t) {
    ql::TextMetrics m = fonts().measure(t.text, t.size, t.bold);
    double w = m.width();
    double x = t.box.x;
    if (t.align == ql::Align::Center) x += (t.box.w - w) / 2;
    if (t.align == ql::Align::Right) x += t.box.w - w;
    double lines = double(std::max<size_t>(1, m.lineWidths.size()));
    double top = t.box.y + m.ascent - 0.72 * t.size;
    return {x, top, w, 0.72 * t.size + (lines - 1) * m.lineHeight};
}

bool painted(const Shape& s) {
    return !s.fill.none && s.fill.a * s.alpha > 12 &&
           (s.kind == ShapeKind::Rect || s.kind == ShapeKind::RoundRect || s.kind == ShapeKind::Ellipse ||
            s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Picture);
}

bool inside(const Shape& s, Point p) {
    const Rect b = s.bounds();
    switch (s.kind) {
    case ShapeKind::Ellipse: {
        double dx = (p.x - b.x - b.w / 2) / (b.w / 2), dy = (p.y - b.y - b.h / 2) / (b.h / 2);
        return dx * dx + dy * dy <= 1.0001;
    }
    case ShapeKind::Polygon: {
        bool in = false;
        for (size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++) {
            const Point &a = s.points[i], &c = s.points[j];
            if ((a.y > p.y) != (c.y > p.y) && p.x < (c.x - a.x) * (p.y - a.y) / (c.y - a.y) + a.x) in = !in;
        }
        return in;
    }
    default: return p.x >= b.x - kSlack && p.x <= b.right() + kSlack && p.y >= b.y - kSlack && p.y <= b.bottom() + kSlack;
    }
}

bool holds(const Shape& backing, const Rect& ink) {
    for (Point p : {Point{ink.x, ink.y}, Point{ink.right(), ink.y}, Point{ink.x, ink.bottom()}, Point{ink.right(), ink.bottom()}})
        if (!inside(backing, p)) return false;
    return true;
}

// The shape a text is read against: the topmost painted shape drawn before
// it under the middle of its glyphs, at least half as wide as the text (a
// narrower one is scenery it is written across). nullptr: it lies on
// another clip's art.
const Shape* backingOf(const std::vector<const Shape*>& before, const Rect& ink) {
    const Point mid{ink.x + ink.w / 2, ink.y + ink.h / 2};
    for (auto it = before.rbegin(); it != before.rend(); ++it)
        if (painted(**it) && inside(**it, mid) && (*it)->bounds().w >= ink.w / 2) return *it;
    return nullptr;
}

// ---------------------------------------------------------------- findings

// "check element" -> what was seen, the first time.
struct Findings {
    std::map<std::string, std::string> seen;
    void add(const std::string& check, const std::string& element, const std::string& what) {
        seen.emplace(check + " " + element, what);
    }
};

// Every text of every symbol's art, on every frame its art shows.
void checkSceneTexts(const ql::SceneData& scene, Findings& out) {
    for (const auto& [name, sym] : scene.symbols) {
        const auto& layers = sym->art;
        for (size_t li = 0; li < layers.size(); ++li) {
            for (size_t si = 0; si < layers[li].shapes.size(); ++si) {
                const Shape& s = layers[li].shapes[si];
                if (s.kind != ShapeKind::Text || s.text.empty() || (s.fill.none && s.stroke.none)) continue;
                const TextBox t = textOf(s);
                const double w = measuredWidth(t);
                if (w > s.w + kSlack)
                    out.add("text-fits", quoted(s.text), name + ": " + px(w) + " px wide in a box of " + px(s.w));
                const Rect ink = inkOf(t);
                // The art under it differs between frames only by which earlier layers show.
                std::set<std::vector<bool>> tried;
                for (int f = layers[li].span.first; f <= layers[li].span.last; ++f) {
                    std::vector<bool> shows;
                    for (size_t lj = 0; lj < li; ++lj) shows.push_back(layers[lj].span.contains(f));
                    if (!tried.insert(shows).second) continue;
                    std::vector<const Shape*> before;
                    for (size_t lj = 0; lj < li; ++lj)
                        if (shows[lj])
                            for (const Shape& b : layers[lj].shapes) before.push_back(&b);
                    for (size_t k = 0; k < si; ++k) before.push_back(&layers[li].shapes[k]);
                    const Shape* back = backingOf(before, ink);
                    if (back && !holds(*back, ink)) {
                        out.add("backing", quoted(s.text),
                                name + " frame " + std::to_string(f) + ": text " + describe(ink) + " on " + describe(back->bounds()));
                        break;
                    }
                }
            }
        }
    }
}

// The field a scene places under this instance name, on any symbol.
const ql::TextSpec* fieldNamed(const ql::SceneData& scene, const std::string& name) {
    for (const auto& [_, sym] : scene.symbols)
        for (const auto& p : sym->placements)
            if (p.text && p.name == name) return &*p.text;
    return nullptr;
}

// Texts the engines set while playing, against the field that shows them:
// board items' hover names, inventory items' names.
void checkPlayTexts(ql::Module& module, Findings& out) {
    std::vector<std::string> texts;
    std::string fieldName;
    if (auto* level = dynamic_cast<board::BoardLevel*>(module.root())) {
        fieldName = "disptxt";
        for (const auto& item : level->spec().items) texts.push_back(item.hover);
    } else if (const inventory::LevelDef* level = inventory::levelOf(module)) {
        fieldName = "txtObject";
        texts = level->itemNames;
    }
    const ql::TextSpec* field = fieldNamed(module.scene(), fieldName);
    if (!field) return;
    const double room = field->w - 2 * ql::kTextFieldGutter;
    for (const std::string& t : texts) {
        const double w = fonts().measure(t, field->size, field->bold).width();
        if (!t.empty() && w > room + kSlack)
            out.add("text-fits", quoted(t), "field " + fieldName + ": " + px(w) + " px wide in " + px(room));
    }
}

// ---------------------------------------------------------------- frames

bool answersItself(const Clip& c) {
    return c.buttonMode || c.hasAnyHandler(ql::Ev::Click) || c.hasAnyHandler(ql::Ev::Press) || c.hasAnyHandler(ql::Ev::Release);
}

bool shownOnStage(const Clip& c) {
    for (const Clip* p = &c; p; p = p->parent())
        if (!p->visible || !(p->alpha > 0)) return false;
    return true;
}

// The instance names of what the engines and the chrome draw: the HUD, and
// what lies over it by design (pause and sound panels, the flying copy, board items).
// Board levels place them on the root's timeline, inventory levels on the controller's.
const std::set<std::string> kBoardHud = {"txt", "btnMute", "pausebut", "board", "BoardPanel"};
const std::set<std::string> kInventoryHud = {"timeText", "btnMute", "pausebut", "InventoryBack", "HudBar"};
const std::set<std::string> kOverHud = {"pauseMc", "soundMc", "tweenMc", "dragLayer", "mcContent", "mcScrollbar", "moreBelow", "txtObject", "disptxt"};
const std::set<std::string> kChromeButtons = {"ArrowLeft", "ArrowRight", "ArrowDown", "DownArrow", "CloseButton"};

std::string symbolOf(const Clip& c) { return c.symbol() ? c.symbol()->name : c.name; }

// The level's timeline clips: the root and, in inventory levels, its controller.
bool timelineClip(const Clip& c, const Clip& root) { return &c == &root || (c.parent() == &root && c.name == "gameMc"); }

bool hudPart(const Clip& c, const Clip& root) {
    if (!c.parent() || !timelineClip(*c.parent(), root)) return false;
    const auto& parts = c.parent() == &root ? kBoardHud : kInventoryHud;
    return parts.count(c.name) || parts.count(symbolOf(c));
}

bool overHud(const Clip& c, const Clip& root) {
    return c.parent() && timelineClip(*c.parent(), root) && (kOverHud.count(c.name) || kOverHud.count(symbolOf(c)));
}

struct Drawn {
    const Clip* clip;
    Rect box;  // on the stage
};

struct TextSeen {
    const Clip* clip;
    std::string text;
    Rect ink;               // on the stage
    Rect backing;           // the pill or panel behind it (empty: none of its own)
    std::optional<Rect> cut;  // the clip rectangle it is drawn in
};

struct Frame {
    Rect stage;
    std::vector<Drawn> hud, art, buttons, answering;
    std::vector<TextSeen> texts;
};

std::string elementOf(const Clip& c, const Clip& root) {
    if (timelineClip(c, root)) return symbolOf(c) + "@" + c.currentLabel();
    return symbolOf(c);
}

Rect intersection(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    return {l, t, std::max(0.0, std::min(a.right(), b.right()) - l), std::max(0.0, std::min(a.bottom(), b.bottom()) - t)};
}

void walk(const Clip& c, const Clip& root, const ql::Transform& parent, std::optional<Rect> cut, bool underChrome, Frame& out) {
    if (!c.visible || !(c.alpha > 0)) return;
    const ql::Transform t = c.transform().then(parent);
    const bool partOfHud = hudPart(c, root);
    const bool chrome = underChrome || partOfHud || overHud(c, root);
    if (partOfHud) out.hud.push_back({&c, intersection(t.apply(c.localBounds()), out.stage)});
    const bool button = c.symbol() && kChromeButtons.count(c.symbol()->name);
    if (button) out.buttons.push_back({&c, t.apply(c.localBounds())});
    else if (!chrome && !timelineClip(c, root) && c.mouseEnabled && answersItself(c)) out.answering.push_back({&c, t.apply(c.localBounds())});
    std::vector<const Shape*> before;
    c.forEachArt([&](const Shape& s) {
        if (s.kind == ShapeKind::Text && !s.text.empty() && !(s.fill.none && s.stroke.none)) {
            const TextBox tb = textOf(s);
            const Rect ink = inkOf(tb);
            const Shape* back = backingOf(before, ink);
            out.texts.push_back({&c, s.text, t.apply(ink), back ? t.apply(back->bounds()) : Rect{}, cut});
        }
        const bool seen = s.alpha > 0.02 && ((!s.fill.none && s.fill.a > 5) || (!s.stroke.none && s.lineWidth > 0));
        if (!chrome && seen) out.art.push_back({&c, t.apply(s.bounds())});  // press areas are not seen
        before.push_back(&s);
    });
    if (c.isText()) {
        auto& f = static_cast<const ql::TextField&>(c);
        if (!f.text.empty()) out.texts.push_back({&c, f.text, t.apply(inkOf(textOf(f))), {}, cut});
    }
    if (c.clipRect) {
        Rect r = t.apply(*c.clipRect);
        cut = cut ? intersection(r, *cut) : r;
    }
    for (auto& ch : c.children()) walk(*ch, root, t, cut, chrome, out);
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.bottom() <= outer.bottom() + kSlack;
}

bool scrolled(const Clip& c, const Clip& root) {
    for (const Clip* p = &c; p && p != &root; p = p->parent())
        if (p->name == "mcContent" && overHud(*p, root)) return true;
    return false;
}

// More than a hairline in common (an outline's width is not counted).
bool overlaps(const Rect& a, const Rect& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 2 && h > 2;
}

void checkFrame(const Clip& root, double stageW, double stageH, Findings& out) {
    Frame f;
    f.stage = {0, 0, stageW, stageH};
    const Clip* stage = root.parent();
    walk(root, root, stage ? stage->globalTransform() : ql::Transform{}, std::nullopt, false, f);
    for (const TextSeen& t : f.texts) {
        if (scrolled(*t.clip, root)) continue;  // the inventory's strip scrolls past its window by design
        if (!within(t.ink, f.stage))
            out.add("text-fits", quoted(t.text), symbolOf(*t.clip) + ": " + describe(t.ink) + " spills over the stage edge");
        if (t.clip->isText()) {
            auto& field = static_cast<const ql::TextField&>(*t.clip);
            double w = measuredWidth(textOf(field)), room = field.w - 2 * ql::kTextFieldGutter;
            if (w > room + kSlack)
                out.add("text-fits", quoted(t.text), "field " + t.clip->path() + ": " + px(w) + " px wide in " + px(room));
        }
        if (t.cut && !within(t.ink, *t.cut))
            out.add("mask", quoted(t.text), symbolOf(*t.clip) + ": " + describe(t.ink) + " drawn inside " + describe(*t.cut));
    }
    // Two texts on one spot read as neither (a clip's caption over the view's own); a
    // text over a copy of itself is its shadow or outline.
    for (size_t i = 0; i < f.texts.size(); ++i)
        for (size_t j = i + 1; j < f.texts.size(); ++j) {
            const TextSeen &a = f.texts[i], &b = f.texts[j];
            if (a.text != b.text && overlaps(a.ink, b.ink) && !scrolled(*a.clip, root) && !scrolled(*b.clip, root))
                out.add("text-overlap", quoted(a.text) + " " + quoted(b.text), describe(a.ink) + " meets " + describe(b.ink));
        }
    std::vector<Drawn> hud;
    const bool panel = std::any_of(f.hud.begin(), f.hud.end(), [](const Drawn& d) { return symbolOf(*d.clip) == "BoardPanel"; });
    for (const Drawn& d : f.hud)  // off the panel, the win screen's timer lies on its card by design
        if (panel || d.clip->name != "txt") hud.push_back(d);
    if (!hud.empty()) hud.push_back({nullptr, kHomeButton});
    for (const Drawn& a : f.art)
        for (const Drawn& h : hud)
            if (overlaps(a.box, h.box) && !within(h.box, a.box))
                out.add("hud", elementOf(*a.clip, root),
                        a.clip->path() + " " + describe(a.box) + " over " + (h.clip ? symbolOf(*h.clip) : std::string("the home button")) + " " + describe(h.box));
    for (size_t i = 0; i < f.buttons.size(); ++i) {
        const Drawn& b = f.buttons[i];
        for (size_t j = i + 1; j < f.buttons.size(); ++j)
            if (b.box.intersects(f.buttons[j].box))
                out.add("chrome-overlap", b.clip->name + " " + f.buttons[j].clip->name, describe(b.box) + " meets " + describe(f.buttons[j].box));
        for (const Drawn& a : f.answering)
            if (overlaps(b.box, a.box) && !within(b.box, a.box))  // a view's whole backdrop is not covered
                out.add("chrome-overlap", b.clip->name + " " + (a.clip->name.empty() ? symbolOf(*a.clip) : a.clip->name),
                        describe(b.box) + " over " + a.clip->path() + " " + describe(a.box) + ", which answers a tap");
        for (const TextSeen& t : f.texts) {
            if (b.clip->contains(t.clip) || t.clip == b.clip) continue;
            // A caption's pill, not the panel of a whole view.
            const bool pill = !t.backing.empty() && t.backing.h <= t.ink.h + 30;
            if (b.box.intersects(t.ink))
                out.add("chrome-overlap", b.clip->name + " " + quoted(t.text), describe(b.box) + " over the text " + describe(t.ink));
            else if (pill && b.box.intersects(t.backing))  // one line for every caption on that bar
                out.add("chrome-overlap", b.clip->name + " bar of " + symbolOf(*t.clip),
                        describe(b.box) + " over the bar " + describe(t.backing) + " of " + quoted(t.text));
        }
    }
}

// ---------------------------------------------------------------- hotspots

// Something of its own answers a tap on c (the level's timelines catch every
// tap for their sounds: they do not count).
bool answers(const Clip* c, const Clip& root) {
    for (; c && c != &root && !timelineClip(*c, root); c = c->parent())
        if (answersItself(*c)) return true;
    return false;
}

bool partOfChrome(const Clip& c, const Clip& root) {
    for (const Clip* p = &c; p && p != &root; p = p->parent())
        if (hudPart(*p, root) || overHud(*p, root)) return true;
    return false;
}

bool isHotspot(const Clip& c, bool board) {
    if (board) return c.symbol() && c.symbol()->name == "btn1_34";
    const std::string& n = c.name;
    return n == "main" || n.find("zoom") != std::string::npos ||
           (n.size() == 5 && n.rfind("main", 0) == 0 && n[4] >= '1' && n[4] <= '6');
}

void collectShown(Clip& c, std::vector<Clip*>& out) {
    if (!c.visible) return;
    out.push_back(&c);
    for (auto& ch : c.children()) collectShown(*ch, out);
}

// A tap at the middle of a hotspot's frame, and at the middle of every clip
// drawn inside it, reaches the hotspot (or something else that answers).
// A walking arrow of a room: the board's side arrows, the inventory rooms' main1..main6.
bool walks(const Clip& c, bool board) {
    if (board) return c.symbol() && (c.symbol()->name == "ArrowLeft" || c.symbol()->name == "ArrowRight");
    return c.name.size() == 5 && c.name.rfind("main", 0) == 0 && c.name[4] >= '1' && c.name[4] <= '6';
}

void checkHotspots(ql::Runtime& rt, Clip& timeline, bool board, Findings& out) {
    // A close-up's down arrow where a room walks: a second tap on it walks on.
    std::vector<std::pair<std::string, Rect>> downs, walking;
    for (const auto& [frame, label] : timeline.symbol()->labels) {
        timeline.gotoAndStop(label);
        std::vector<Clip*> all;
        collectShown(timeline, all);
        for (Clip* c : all) {
            if (!shownOnStage(*c)) continue;
            if (c->symbol() && (c->symbol()->name == "ArrowDown" || c->symbol()->name == "DownArrow"))
                downs.push_back({c->name, c->stageBounds()});
            else if (walks(*c, board))
                walking.push_back({c->name + "@" + label, c->stageBounds()});
        }
        for (Clip* h : all) {
            if (!isHotspot(*h, board) || !shownOnStage(*h)) continue;
            const Rect frameBox = h->stageBounds();
            std::vector<std::pair<std::string, Point>> taps = {{"its frame", {frameBox.x + frameBox.w / 2, frameBox.y + frameBox.h / 2}}};
            for (Clip* a : all) {
                if (a == h || h->contains(a) || a->contains(h) || !shownOnStage(*a) || partOfChrome(*a, *timeline.root())) continue;
                Rect b = a->stageBounds();
                Point mid{b.x + b.w / 2, b.y + b.h / 2};
                if (b.empty() || !frameBox.contains(mid.x, mid.y) || b.w * b.h > frameBox.w * frameBox.h * 1.5) continue;
                taps.push_back({symbolOf(*a), mid});
            }
            for (auto& [what, at] : taps) {
                Clip* hit = rt.hitTest(at.x, at.y);
                if (hit == h || h->contains(hit)) continue;
                if (answers(hit, *timeline.root())) continue;
                out.add("hotspot", h->name + "@" + label,
                        "a tap on " + what + " at " + px(at.x) + ", " + px(at.y) + " reaches " + (hit ? hit->path() + " (" + symbolOf(*hit) + ")" : "nothing"));
            }
        }
    }
    for (auto& [down, d] : downs)
        for (auto& [walk, w] : walking)
            if (overlaps(d, w))
                out.add("chrome-overlap", down + " where " + walk + " walks", describe(d) + " meets " + describe(w));
}

// ---------------------------------------------------------------- the level

std::vector<std::string> levelNames() {
    ql::ModuleRegistry reg;
    registerAllLevels(reg);
    return reg.names();
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "Level check element" lines of the known-defects list, for one level.
std::set<std::string> listedDefects(const std::string& level) {
    std::ifstream in(std::string(QL_SOURCE_DIR) + "/tests/levelart/known_defects.txt");
    std::set<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind(level + " ", 0) == 0) out.insert(line.substr(level.size() + 1));
    }
    return out;
}

class LevelArt : public ::testing::TestWithParam<std::string> {};

struct Playing {
    fs::path dataDir;
    std::unique_ptr<ql::replay::Session> session;
    explicit Playing(const std::string& name) {
        dataDir = fs::temp_directory_path() / ("level-art-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        ::setenv("QL_DATA_DIR", dataDir.c_str(), 1);
        session = std::make_unique<ql::replay::Session>(QL_SOURCE_DIR, ql::replay::Registrar{registerAllLevels});
        std::string error;
        EXPECT_TRUE(session->startModule("levels/" + name + "/" + name + ".scn", error)) << error;
    }
    ~Playing() {
        session.reset();
        fs::remove_all(dataDir);
    }
};

// Plays the walkthrough a frame at a time, checking every frame shown.
void playWalkthrough(const std::string& name, Findings& out) {
    const std::string script = std::string(QL_SOURCE_DIR) + "/tests/walkthroughs/" + lower(name) + ".replay";
    std::ifstream in(script);
    ASSERT_TRUE(in) << "no walkthrough " << script;
    Playing p(name);
    ASSERT_TRUE(p.session->module());
    const Clip& root = *p.session->module()->root();
    const auto& scene = p.session->module()->scene();
    auto check = [&] { checkFrame(root, scene.width, scene.height, out); };
    check();
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        auto w = ql::replay::splitWords(line);
        if (w.empty() || w[0][0] == '#' || w[0] == "module" || w[0] == "screenshot") continue;
        if (w[0] == "wait" && w.size() == 2) {
            double left = std::stod(w[1]);
            for (; left > 0; left -= kOneFrameMs) {
                p.session->runtime().advance(ql::TimeMs(std::ceil(std::min(left, kOneFrameMs))));
                check();
            }
            continue;
        }
        std::string error;
        ASSERT_TRUE(p.session->driver().runLine(line, error)) << script << ":" << n << ": " << line << ": " << error;
        check();
    }
}

TEST_P(LevelArt, ShowsNoDefectBeyondTheKnownOnes) {
    const std::string name = GetParam();
    Findings found;
    {
        Playing p(name);
        ASSERT_TRUE(p.session->module());
        ql::Module& module = *p.session->module();
        checkSceneTexts(module.scene(), found);
        checkPlayTexts(module, found);
        Clip* root = module.root();
        Clip* controller = root->child("gameMc");
        checkHotspots(p.session->runtime(), controller ? *controller : *root, !controller, found);
    }
    playWalkthrough(name, found);

    const std::set<std::string> listed = listedDefects(name);
    const bool showAll = std::getenv("QL_LEVEL_ART_ALL");  // what each listed defect is, for whoever mends it
    for (const auto& [key, what] : found.seen) {
        EXPECT_TRUE(listed.count(key)) << "new defect: " << name << " " << key << "\n    " << what;
        if (showAll && listed.count(key)) std::cout << "known defect: " << name << " " << key << "\n    " << what << "\n";
    }
    for (const auto& key : listed)
        EXPECT_TRUE(found.seen.count(key)) << "mended (delete its line in tests/levelart/known_defects.txt): " << name << " " << key;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelArt, ::testing::ValuesIn(levelNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
