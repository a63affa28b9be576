#pragma once
// What a module's code expects of its scene file: symbols, labels, frames and
// instance names its data names. Engines and role classes describe their
// data into a SceneRefs; checkSceneRefs lists each reference the scene does
// not hold, so an edit on one side cannot silently break the other.
#include <set>
#include <string>
#include <vector>

#include "ql/symbol.hpp"

namespace ql {

struct SceneRefs {
    struct Ref {
        enum class Kind { Symbol, Label, Frame, Child, ChildFrame } kind = Kind::Symbol;
        std::string symbol;
        std::string path;   // Child, ChildFrame: dotted instance path below the symbol
        std::string label;  // Label; Child: the frame it must be placed on ("" any)
        int frame = 0;      // Frame, ChildFrame; Child without a label: the frame it is on (0 any)
        std::string frameLabel;  // Frame: the label the frame must carry ("" any)
        std::string what;        // who refers to it, for the report
    };
    std::vector<Ref> refs;
    // Flags the data sets (engines declare them), and the flags it only reads.
    std::set<std::string> flagsSet, flagsRead;

    void symbol(std::string sym, std::string what) { refs.push_back({Ref::Kind::Symbol, std::move(sym), {}, {}, 0, {}, std::move(what)}); }
    void label(std::string sym, std::string label, std::string what) {
        refs.push_back({Ref::Kind::Label, std::move(sym), {}, std::move(label), 0, {}, std::move(what)});
    }
    // Frame n of the symbol exists and, when given, its label is frameLabel.
    void frame(std::string sym, int n, std::string frameLabel, std::string what) {
        refs.push_back({Ref::Kind::Frame, std::move(sym), {}, {}, n, std::move(frameLabel), std::move(what)});
    }
    // An instance at `path` below the symbol, on the frame labelled onLabel (any frame when empty).
    void child(std::string sym, std::string path, std::string onLabel, std::string what) {
        refs.push_back({Ref::Kind::Child, std::move(sym), std::move(path), std::move(onLabel), 0, {}, std::move(what)});
    }
    // The same on frame n (kLastFrame: the symbol's last frame).
    static constexpr int kLastFrame = -1;
    void childOn(std::string sym, std::string path, int n, std::string what) {
        refs.push_back({Ref::Kind::Child, std::move(sym), std::move(path), {}, n, {}, std::move(what)});
    }
    // The instance at `path` below the symbol has a frame n.
    void childFrame(std::string sym, std::string path, int n, std::string what) {
        refs.push_back({Ref::Kind::ChildFrame, std::move(sym), std::move(path), {}, n, {}, std::move(what)});
    }
    void sets(const std::string& flag) {
        if (!flag.empty()) flagsSet.insert(flag);
    }
    void reads(const std::string& flag) {
        if (!flag.empty()) flagsRead.insert(flag);
    }
};

// One line per reference the scene does not hold.
std::vector<std::string> checkSceneRefs(const SceneData& scene, const SceneRefs& refs);

}  // namespace ql
