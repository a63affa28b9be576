/*
 * Checks references to symbols, labels, frames and nested instances against scene data and
 * collects a text for each mismatch. checkSceneRefs looks up a reference's symbol first, then
 * tests the rest by its kind. Child paths go through symbolsAt, which walks the placements one
 * path part at a time and keeps a list of candidates, because one instance name can be placed with
 * different symbols.
 */
#include "ql/scene_refs.hpp"

#include <set>
#include <sstream>

namespace ql {

namespace {

// Empty parts are dropped, so "a..b" and ".a.b" both give a, b, and an empty path gives no parts.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string p; std::getline(ss, p, '.');)
        if (!p.empty()) parts.push_back(p);
    return parts;
}

// The symbols a clip at `path` below `top` can be (onFrame 0: any frame);
// empty with why when the scene places no such instance.
std::vector<const Symbol*> symbolsAt(const SceneData& scene, const Symbol& top, const std::string& path, int onFrame,
                                     std::string& why) {
    // With no parts the loop is skipped and the result is the top symbol itself.
    std::vector<const Symbol*> here = {&top};
    auto parts = split(path);
    for (size_t i = 0; i < parts.size(); ++i) {
        std::vector<const Symbol*> next;
        bool named = false;
        for (const Symbol* s : here)
            for (auto& p : s->placements) {
                // The frame limits just the first part: onFrame counts frames of the top symbol,
                // not those of symbols nested inside it.
                if (p.name != parts[i] || (i == 0 && onFrame > 0 && !p.span.contains(onFrame))) continue;
                // Set before the symbol lookup, so a placement whose symbol is not in the scene
                // still counts as a named instance.
                named = true;
                if (const Symbol* inner = scene.find(p.symbol)) next.push_back(inner);
            }
        if (!named) {
            why = "no instance '" + parts[i] + "'" + (i ? " in '" + parts[i - 1] + "'" : std::string()) +
                  (i == 0 && onFrame > 0 ? " on frame " + std::to_string(onFrame) : std::string());
            return {};
        }
        here = std::move(next);
    }
    return here;
}

}  // namespace

std::vector<std::string> checkSceneRefs(const SceneData& scene, const SceneRefs& refs) {
    std::vector<std::string> faults;
    std::set<std::string> missing;  // reported once, however often they are asked for
    for (const auto& r : refs.refs) {
        auto fault = [&](const std::string& text) { faults.push_back(r.what + ": " + text); };
        const Symbol* sym = scene.find(r.symbol);
        if (!sym) {
            // insert tells whether the name is new, so the fault carries the `what` of the first
            // reference that asked for it.
            if (missing.insert(r.symbol).second) fault("no symbol '" + r.symbol + "'");
            continue;
        }
        using K = SceneRefs::Ref::Kind;
        switch (r.kind) {
            case K::Symbol: break;
            case K::Label:
                // frameOfLabel gives 0 for an unknown label; frames count from 1.
                if (sym->frameOfLabel(r.label) == 0) fault("'" + r.symbol + "' has no label '" + r.label + "'");
                break;
            case K::Frame:
                if (r.frame < 1 || r.frame > sym->frames)
                    fault("'" + r.symbol + "' has no frame " + std::to_string(r.frame));
                else if (!r.frameLabel.empty() && sym->labelAt(r.frame) != r.frameLabel)
                    fault("frame " + std::to_string(r.frame) + " of '" + r.symbol + "' is in '" + sym->labelAt(r.frame) +
                          "', not '" + r.frameLabel + "'");
                break;
            case K::Child:
            case K::ChildFrame: {
                // For Child, r.frame is a frame of the parent; for ChildFrame it is a frame of the
                // child, so the parent's frame stays 0, meaning any.
                int on = r.kind == K::Child ? (r.frame == SceneRefs::kLastFrame ? sym->frames : r.frame) : 0;
                // A label, when given, overrides the frame chosen above.
                if (!r.label.empty() && (on = sym->frameOfLabel(r.label)) == 0) {
                    fault("'" + r.symbol + "' has no label '" + r.label + "'");
                    break;
                }
                std::string why;
                auto found = symbolsAt(scene, *sym, r.path, on, why);
                if (!why.empty()) {
                    fault("'" + r.symbol + "' has " + why);
                    break;
                }
                if (r.kind == K::ChildFrame) {
                    bool ok = false;
                    // One candidate with enough frames will do: with candidates of 5 and 12
                    // frames, frame 10 passes.
                    for (const Symbol* s : found) ok = ok || r.frame <= s->frames;
                    if (!ok) fault("'" + r.path + "' in '" + r.symbol + "' has no frame " + std::to_string(r.frame));
                }
                break;
            }
        }
    }
    return faults;
}

}  // namespace ql
