// The replay driver (the language is in replay.hpp). In order: words and
// engine faults; paths (resolve, scene names, where to point); actions (act);
// expectations (expect); lines and scripts; the monkey run.
#include "replay.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "ql/module.hpp"
#include "ql/render.hpp"
#include "ql/sound.hpp"

namespace ql::replay {

// Splits on white space, but keeps a word that begins with a double quote whole up to its closing
// quote, or to the end of the line if there is none. So expect text disptxt "" gives four words,
// the last one empty. A quote inside a word has no effect: a"b c gives a"b and c.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            std::string w;
            ++i;
            while (i < line.size() && line[i] != '"') {
                // A backslash makes the next character plain text, which is how a quoted word can
                // hold a quote.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                w += line[i++];
            }
            ++i;
            out.push_back(w);
        } else {
            size_t j = i;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
            out.push_back(line.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

// Looks for the marks anywhere in a line. If the engine's wording changes, the marks must change
// with it, or faults pass unnoticed.
bool isEngineFault(std::string_view line) {
    static constexpr std::string_view kMarks[] = {
        "board:", "inventory level:", "Data: no flag", "no library clip or class", "unknown elements", "GameMc:",
    };
    for (auto mark : kMarks)
        if (line.find(mark) != std::string_view::npos) return true;
    return false;
}

std::vector<std::string> Driver::faults() const {
    std::vector<std::string> out;
    for (auto& line : log_.lines())
        if (isEngineFault(line)) out.push_back(line);
    return out;
}

bool shown(const Clip& c) {
    if (!c.onStage()) return false;
    for (const Clip* p = &c; p; p = p->parent())
        if (!p->visible) return false;
    return true;
}

Driver::Driver(Runtime& rt) : rt_(rt) {}

// Virtual time after an action, so that what it set off can run before the next script line looks.
void Driver::gap() { rt_.advance(kActionGapMs); }

// Finds a module's root by walking the stage depth first and taking the first clip that is its own
// module's root and of the wanted kind. A level is whatever is neither of the two modules named
// here, so renaming one of those would make it pass for a level. Null means no such module is on
// the stage.
Clip* Driver::appRoot(const std::string& which) const {
    Clip* found = nullptr;
    std::function<void(Clip&)> walk = [&](Clip& c) {
        if (found) return;
        Module* m = c.module();
        if (m && m->root() == &c) {
            bool menu = m->name() == "Pellmoor";
            bool shell = m->name() == "Tavisk";
            if ((which == "menu" && menu) || (which == "level" && !menu && !shell) || (which == "shell" && shell)) {
                found = &c;
                return;
            }
        }
        for (auto& ch : c.children()) walk(*ch);
    };
    walk(rt_.stage());
    return found;
}

// Walks from the module's root down one child name at a time. In app mode the first part picks the
// module, as in level.board.s1; otherwise a leading root is optional, so root.board and board are
// the same clip. Empty parts are dropped, so a lone dot is the root of a single module. On failure
// why is set and null returned.
Clip* Driver::resolve(const std::string& path, std::string& why) const {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string p; std::getline(ss, p, '.');)
        if (!p.empty()) parts.push_back(p);
    Clip* c = nullptr;
    size_t i = 0;
    if (app_) {
        if (parts.empty()) {
            why = "empty path";
            return nullptr;
        }
        c = appRoot(parts[0]);
        if (!c) {
            why = "no " + parts[0] + " module is loaded";
            return nullptr;
        }
        i = 1;
    } else {
        c = root_.get();
        if (!c) {
            why = "no module loaded";
            return nullptr;
        }
        if (!parts.empty() && parts[0] == "root") i = 1;
    }
    Clip* moduleRoot = c;
    for (; i < parts.size(); ++i) {
        Clip* next = nullptr;
        // A part with a colon is put to the module's root, wherever in the path it stands; if that
        // finds nothing it is tried as an ordinary child name.
        if (parts[i].find(':') != std::string::npos) next = moduleRoot->resolveSpecialPath(parts[i]);
        if (!next) next = c->child(parts[i]);
        if (!next) {
            why = "no clip '" + parts[i] + "' under '" + (c->name.empty() ? "?" : c->name) + "'";
            return nullptr;
        }
        c = next;
    }
    return c;
}

// Lets expect hidden tell a clip that is not made at the moment from a misspelt one. It reads the
// scene's placements, not the live clips, and says false just when it can show that the path
// cannot exist; where there is nothing to check against it says true.
bool Driver::sceneNames(const std::string& path, std::string& why) const {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string p; std::getline(ss, p, '.');)
        if (!p.empty()) parts.push_back(p);
    size_t i = 0;
    Clip* top = nullptr;
    if (app_) {
        if (parts.empty() || (parts[0] != "menu" && parts[0] != "level" && parts[0] != "shell")) {
            why = "'" + path + "' starts with neither menu, level nor shell";
            return false;
        }
        top = appRoot(parts[0]);
        if (!top) return true;  // that module is not loaded: nothing of it is shown
        i = 1;
    } else {
        top = root_.get();
        if (!parts.empty() && parts[0] == "root") i = 1;
    }
    Module* m = top ? top->module() : nullptr;
    const Symbol* rootSym = top ? top->symbol() : nullptr;
    if (!m || !rootSym) return true;  // no scene to check against
    // The symbols a clip of this path could be, step by step over every frame.
    std::vector<const Symbol*> here = {rootSym};
    for (; i < parts.size(); ++i) {
        if (parts[i].find(':') != std::string::npos) return true;  // special paths are the root's to answer
        std::vector<const Symbol*> next;
        bool named = false;
        // One name may be placed with different symbols, so a whole set is carried from part to
        // part. If b is placed once as P and once as Q, the next part may be a child of either.
        for (const Symbol* s : here)
            for (auto& p : s->placements) {
                if (p.name != parts[i]) continue;
                named = true;
                // A placement whose symbol the scene does not hold still counts as named, but
                // offers nothing to go on from: fine for the last part of a path, an error before
                // that.
                if (const Symbol* inner = m->scene().find(p.symbol)) next.push_back(inner);
            }
        if (!named) {
            why = "'" + path + "': the scene places no '" + parts[i] + "' there";
            return false;
        }
        here = std::move(next);
        if (here.empty() && i + 1 < parts.size()) {
            why = "'" + path + "': '" + parts[i] + "' has no children";
            return false;
        }
    }
    return true;
}

// Picks a point where a press would really reach c, so a script cannot click by path what a player
// could not. c must not be null. The centre is tried first, then a finer and finer grid.
bool Driver::pointOn(Clip* c, Point& out, std::string& why) const {
    if (!shown(*c)) {
        why = "'" + c->path() + "' is not shown";
        return false;
    }
    Rect b = c->stageBounds();
    if (b.empty()) {
        why = "'" + c->path() + "' has no size";
        return false;
    }
    auto ok = [&](Point p) {
        Clip* h = rt_.hitTest(p.x, p.y);
        // An ancestor counts only when it takes its children's input itself.
        return h && (c->contains(h) || (h->contains(c) && !h->mouseChildren));
    };
    Point centre{b.x + b.w / 2, b.y + b.h / 2};
    if (ok(centre)) {
        out = centre;
        return true;
    }
    // Search the box for a spot a finger would find.
    for (int n = 1; n <= 8; ++n)
        for (int iy = 0; iy <= n; ++iy)
            for (int ix = 0; ix <= n; ++ix) {
                // Points sit in the middle of grid cells, clear of the edges. For a box 100 wide,
                // n = 1 tries 25 and 75 across, and n = 8 tries nine columns. The whole search is
                // at most 284 hit tests.
                Point p{b.x + b.w * (ix + 0.5) / (n + 1), b.y + b.h * (iy + 0.5) / (n + 1)};
                if (ok(p)) {
                    out = p;
                    return true;
                }
            }
    Clip* h = rt_.hitTest(centre.x, centre.y);
    why = "'" + c->path() + "' is covered (its centre hits '" + (h ? h->path() : std::string("nothing")) + "')";
    return false;
}

namespace {
// Accepts a string just when strtod uses all of it: 12px stops at p and is refused. The empty
// string needs its own test, since end then points at the terminator, and inf and nan parse but
// are not finite.
bool number(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == 0 && !s.empty() && std::isfinite(v);
}
}  // namespace

// w must hold at least the verb; runLine sees to that. A false return comes with error set. Apart
// from wait and screenshot, a verb that succeeds ends with gap().
bool Driver::act(const std::vector<std::string>& w, std::string& error) {
    const std::string& verb = w[0];
    // A PATH or X Y, and nothing after it.
    auto target = [&](size_t at, Point& p) -> bool {
        double x, y;
        // Two numbers are taken as a stage position as they stand, without a hit test, so move 300
        // 200 can point at empty ground. A path must lead to a clip that pointOn can reach.
        if (w.size() == at + 2 && number(w[at], x) && number(w[at + 1], y)) {
            p = {x, y};
            return true;
        }
        if (w.size() != at + 1) {
            error = verb + ": use " + verb + " PATH or " + verb + " X Y";
            return false;
        }
        std::string why;
        Clip* c = resolve(w[at], why);
        if (!c) {
            error = verb + ": " + why;
            return false;
        }
        if (!pointOn(c, p, why)) {
            error = verb + ": " + why;
            return false;
        }
        return true;
    };
    Point p;
    if (verb == "click") {
        if (!target(1, p)) return false;
        rt_.pointerMove(p.x, p.y);
        rt_.pointerDown(p.x, p.y);
        rt_.pointerUp(p.x, p.y);
        gap();
        return true;
    }
    if (verb == "press") {
        if (!target(1, p)) return false;
        rt_.pointerMove(p.x, p.y);
        rt_.pointerDown(p.x, p.y);
        gap();
        return true;
    }
    if (verb == "release") {
        if (w.size() != 1) {
            error = "release: takes no argument";
            return false;
        }
        Point at = rt_.pointer();
        rt_.pointerUp(at.x, at.y);
        gap();
        return true;
    }
    if (verb == "move") {
        if (!target(1, p)) return false;
        rt_.pointerMove(p.x, p.y);
        gap();
        return true;
    }
    if (verb == "drag") {
        if (w.size() != 4 || w[2] != "onto") {
            error = "drag: use 'drag PATH onto PATH'";
            return false;
        }
        Point from, to;
        std::string why;
        Clip* source = resolve(w[1], why);
        if (!source || !pointOn(source, from, why)) {
            error = "drag: " + why;
            return false;
        }
        rt_.pointerMove(from.x, from.y);
        rt_.pointerDown(from.x, from.y);
        rt_.advance(kActionGapMs);
        // The target is looked up after the press: the press may open a view.
        Clip* dest = resolve(w[3], why);
        if (!dest) {
            error = "drag: " + why;
            return false;
        }
        if (!shown(*dest)) {
            error = "drag: '" + w[3] + "' is not shown";
            return false;
        }
        Rect b = dest->stageBounds();
        // Aims for the middle of the target's box without a hit test, so something lying over it,
        // the dragged clip included, does not fail the step.
        to = {b.x + b.w / 2, b.y + b.h / 2};
        // Travels in six steps so that move handlers see a path and not a jump: from 0 to 60 the
        // stops are 10, 20 and so on to 60, with 10 ms after each.
        for (int i = 1; i <= 6; ++i) {
            rt_.pointerMove(from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6);
            rt_.advance(10);
        }
        rt_.pointerUp(to.x, to.y);
        gap();
        return true;
    }
    if (verb == "type") {
        if (w.size() != 2) {
            error = "type: use type \"TEXT\"";
            return false;
        }
        rt_.textInput(w[1]);
        gap();
        return true;
    }
    if (verb == "key") {
        if (w.size() != 2) {
            error = "key: use key NAME";
            return false;
        }
        rt_.key(w[1]);
        gap();
        return true;
    }
    if (verb == "wait") {
        double ms;
        // Beyond an hour is a typo, and would tick for ever (or not fit the clock).
        if (w.size() != 2 || !number(w[1], ms) || ms < 0 || ms > kMaxWaitMs) {
            error = "wait: use wait MS (0 to " + std::to_string(kMaxWaitMs) + ")";
            return false;
        }
        // No gap is added, so wait 100 moves the clock by 100 ms.
        rt_.advance(TimeMs(ms));
        return true;
    }
    if (verb == "screenshot") {
        const bool png = w.size() == 2 && w[1].size() > 4 && w[1].ends_with(".png");
        if (!png || w[1].find('/') != std::string::npos) {
            error = "screenshot: use screenshot FILE.png (a name, no folder)";
            return false;
        }
        std::error_code ec;
        std::filesystem::create_directories(shotDir_, ec);
        // One renderer for the script, so its picture cache stays warm.
        if (!shooter_) shooter_ = std::make_unique<Renderer>(int(rt_.config().width), int(rt_.config().height));
        std::string path = (std::filesystem::path(shotDir_) / w[1]).string();
        if (!shooter_->screenshot(rt_.stage(), path, Renderer::Png::Fast)) {
            error = "screenshot: could not write " + path;
            return false;
        }
        if (echo_) logLine("screenshot " + path);
        return true;
    }
    error = "unknown action '" + verb + "'";
    return false;
}

bool Driver::expect(const std::vector<std::string>& w, std::string& error) {
    if (w.size() < 2) {
        error = "expect: what?";
        return false;
    }
    const std::string& what = w[1];
    std::string why;
    auto clipAt = [&](size_t i) -> Clip* {
        if (w.size() <= i) {
            why = "missing path";
            return nullptr;
        }
        return resolve(w[i], why);
    };
    if (what == "label" || what == "frame") {
        if (w.size() != 4) {
            error = "expect " + what + ": use expect " + what + " PATH VALUE";
            return false;
        }
        Clip* c = clipAt(2);
        if (!c) {
            error = "expect " + what + ": " + why;
            return false;
        }
        double frame;
        if (what == "frame" && !(number(w[3], frame) && frame >= 1 && frame == std::floor(frame))) {
            error = "expect frame: '" + w[3] + "' is no frame number";
            return false;
        }
        std::string seen = what == "label" ? c->currentLabel() : std::to_string(c->currentFrame());
        if (seen != w[3]) {
            error = "expected " + what + " '" + w[3] + "' on '" + w[2] + "', saw '" + seen + "'";
            return false;
        }
        return true;
    }
    if (what == "visible" || what == "hidden") {
        if (w.size() != 3) {
            error = "expect " + what + ": use expect " + what + " PATH";
            return false;
        }
        Clip* c = clipAt(2);
        // A clip not made now is hidden, but only if the scene places it somewhere.
        if (!c && what == "hidden" && !sceneNames(w[2], why)) {
            error = "expect hidden: no such clip: " + why;
            return false;
        }
        // A null clip counts as not shown: hidden passes, once sceneNames has agreed, and visible
        // fails with the reason resolve gave.
        bool vis = c && shown(*c);
        if (what == "visible" && !vis) {
            error = "expected '" + (w.size() > 2 ? w[2] : "") + "' visible: " + (c ? "it is hidden" : why);
            return false;
        }
        if (what == "hidden" && vis) {
            error = "expected '" + w[2] + "' hidden: it is shown";
            return false;
        }
        return true;
    }
    if (what == "text") {
        if (w.size() != 4) {
            error = "expect text: use expect text PATH \"TEXT\"";
            return false;
        }
        Clip* c = clipAt(2);
        auto* t = dynamic_cast<TextField*>(c);
        if (!t) {
            error = "expect text: " + (c ? "'" + w[2] + "' is not a text field" : why);
            return false;
        }
        if (t->text != w[3]) {
            error = "expected text \"" + w[3] + "\" in '" + w[2] + "', saw \"" + t->text + "\"";
            return false;
        }
        return true;
    }
    if (what == "flag") {
        if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && w[3] != "true" && w[3] != "false")) {
            error = "expect flag: use expect flag NAME [true|false]";
            return false;
        }
        bool want = !(w.size() == 4 && w[3] == "false");
        Clip* r = app_ ? appRoot("level") : root_.get();
        if (!r) {
            error = "expect flag: no level loaded";
            return false;
        }
        // An unknown flag fails even when false is expected, so a misspelt name cannot pass for an
        // unset flag.
        auto v = r->queryFlag(w[2]);
        if (!v) {
            error = "expect flag: the level has no flag '" + w[2] + "'";
            return false;
        }
        if (*v != want) {
            error = "expected flag " + w[2] + " " + (want ? "true" : "false") + ", saw " + (*v ? "true" : "false");
            return false;
        }
        return true;
    }
    if (what == "sound") {
        // With a count: exactly that many voices of the class play (one music loop, not two).
        int count = -1;
        if (w.size() == 4) {
            char* end = nullptr;
            long n = std::strtol(w[3].c_str(), &end, 10);
            // The end pointer refuses 2x and an empty word. A refused count stays -1, the same as
            // no count, and the next test tells the two apart by the number of words.
            if (end != w[3].c_str() && *end == '\0' && n >= 0 && n < 1000) count = static_cast<int>(n);
        }
        if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && count < 0)) {
            error = "expect sound: use expect sound CLASS [COUNT]";
            return false;
        }
        auto* sound = rt_.service<SoundSystem>();
        auto* rec = sound ? dynamic_cast<RecordingBackend*>(&sound->backend()) : nullptr;
        if (!rec) {
            error = "expect sound: no recording sound back end";
            return false;
        }
        int playing = 0;
        for (auto& n : rec->playing())
            if (n == w[2]) ++playing;
        if (count < 0 ? playing > 0 : playing == count) return true;
        std::string list;
        for (auto& n : rec->playing()) list += (list.empty() ? "" : ", ") + n;
        error = "expected sound " + w[2] + (count < 0 ? std::string(" playing") : " playing " + w[3] + " times") +
                "; playing: " + (list.empty() ? "nothing" : list);
        return false;
    }
    if (what == "log") {
        if (w.size() != 3) {
            error = "expect log: use expect log \"TEXT\"";
            return false;
        }
        if (log_.contains(w[2])) return true;
        error = "expected a log line with \"" + w[2] + "\"";
        return false;
    }
    error = "unknown expectation '" + what + "'";
    return false;
}

// Blank lines and # comments succeed without effect. The echo is written first so that it stands
// above whatever the line itself logs. Engine faults are not looked at here; runScript does that.
bool Driver::runLine(const std::string& line, std::string& error) {
    auto w = splitWords(line);
    if (w.empty() || w[0][0] == '#') return true;
    if (echo_) logLine("> " + line);
    if (w[0] == "expect") return expect(w, error);
    return act(w, error);
}

bool Driver::runScript(const std::string& text, const std::string& name, std::string& error) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        // getline leaves the carriage return of a script with Windows line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = splitWords(line);
        // The module and app lines serve to start the session, so they are passed over here,
        // wherever they stand.
        if (w.empty() || w[0][0] == '#' || w[0] == "module" || w[0] == "app") continue;
        std::string why;
        // Taken before the line runs, so that faultSince looks at just what this line logs. If the
        // line fails by itself, its own reason is kept and the faults are not looked at.
        const size_t logged = log_.lines().size();
        if (!runLine(line, why) || faultSince(logged, why)) {
            error = name + ":" + std::to_string(n) + ": " + line + "\n  " + why;
            return false;
        }
    }
    return true;
}

bool Driver::faultSince(size_t logged, std::string& why) const {
    auto& lines = log_.lines();
    for (size_t i = logged; i < lines.size(); ++i)
        if (isEngineFault(lines[i])) {
            why = "engine fault: " + lines[i];
            return true;
        }
    return false;
}

// The seed fixes the sequence of events, which makes a failure repeatable with the same standard
// library: the generator's output is standardised, the distributions' is not.
void Driver::monkey(std::uint64_t seed, int events) {
    std::mt19937_64 rng(seed);
    double W = rt_.config().width, H = rt_.config().height;
    std::uniform_real_distribution<double> ux(0, W), uy(0, H);
    // kind picks the action and also serves as a coin, since kind(rng) < 6 holds for 6 of its 12
    // values. Out of 12 events, about 4 are clicks, 2 moves, and 1 each of press, release, leave,
    // typing, wheel and a wait.
    std::uniform_int_distribution<int> kind(0, 11), ms(1, 400);
    // Half the clicks go to a clip a player can see, so small buttons get found.
    auto someClip = [&](Point& p) {
        std::vector<Clip*> seen;
        std::function<void(Clip&)> walk = [&](Clip& c) {
            if (!c.visible) return;
            if (&c != &rt_.stage() && c.mouseEnabled) seen.push_back(&c);
            for (auto& ch : c.children()) walk(*ch);
        };
        walk(rt_.stage());
        if (seen.empty()) return false;
        Rect b = seen[std::uniform_int_distribution<size_t>(0, seen.size() - 1)(rng)]->stageBounds();
        p = {b.x + b.w / 2, b.y + b.h / 2};
        return b.intersects(Rect{0, 0, W, H});
    };
    for (int i = 0; i < events; ++i) {
        // Braces evaluate left to right, so x is certain to be drawn before y, which keeps a
        // seed's run the same.
        Point p{ux(rng), uy(rng)};
        switch (kind(rng)) {
            case 0: case 1: case 2: case 3:
                if (kind(rng) < 6) someClip(p);
                rt_.pointerMove(p.x, p.y);
                rt_.pointerDown(p.x, p.y);
                rt_.pointerUp(p.x, p.y);
                break;
            // A press with no release: with the moves and releases drawn later it turns into
            // drags, and a second press may come while the first is down.
            case 4: if (kind(rng) < 6) someClip(p); rt_.pointerMove(p.x, p.y); rt_.pointerDown(p.x, p.y); break;
            case 5: rt_.pointerUp(p.x, p.y); break;
            case 6: case 7: rt_.pointerMove(p.x, p.y); break;
            case 8: rt_.pointerLeave(); break;
            case 9: rt_.textInput("7"); rt_.key("Backspace"); break;
            case 10: rt_.wheel(p.x, p.y, kind(rng) < 6 ? 1 : -1); break;
            default: rt_.advance(ms(rng)); break;
        }
        rt_.advance(5);
    }
}

}  // namespace ql::replay
