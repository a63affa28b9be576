/*
 * Registers a level with a module definition and checks its data against the scene. registerLevel
 * adds the classes and hooks in two steps: describe, which reports the labels, children and flags
 * the data names, and an onCreate that prepares a new module. That step stores the shared level
 * where levelOf finds it, declares the flags, runs checkLevel and adds the sounds. Faults are
 * logged and do not stop the load. Two small helpers convert between item numbers and ids such as
 * "i7", a form that slot names share.
 */
#include "inventory/level.hpp"

#include <charconv>
#include <optional>
#include <set>

#include "inventory/data.hpp"
#include "inventory/game.hpp"
#include "inventory/panels.hpp"
#include "inventory/roles.hpp"
#include "ql/log.hpp"
#include "ql/sound.hpp"

namespace inventory {

std::string itemId(int item) { return "i" + std::to_string(item); }

// The whole text after the "i" must be a number of at least 1: "i12" gives 12, while "i", "i0",
// "i3a" and a number too large for int give 0, which callers treat as no item.
int itemOfId(const std::string& id) {
    if (id.size() < 2 || id[0] != 'i') return 0;
    int n = 0;
    auto [p, ec] = std::from_chars(id.data() + 1, id.data() + id.size(), n);
    if (ec != std::errc() || p != id.data() + id.size() || n < 1) return 0;
    return n;
}

namespace {

// Kept per module; def stays null until the onCreate of registerLevel has run, and levelOf then
// returns null.
struct LevelHolder {
    std::shared_ptr<const LevelDef> def;
};

void fault(const std::string& what) { ql::logLine("inventory level: " + what); }

// Every fault of the level data against its scene, one line each.
void checkLevel(const ql::SceneData& scene, const LevelDef& lv, const Data& data) {
    // Labels are looked up in this symbol, so without it the remaining checks have nothing to
    // compare with.
    const ql::Symbol* ctl = scene.find(lv.controllerSymbol);
    if (!ctl) {
        fault("no controller symbol '" + ql::escapeForLog(lv.controllerSymbol) + "' in the scene");
        return;
    }
    // frameOfLabel gives 0 for a label the symbol does not have.
    auto label = [&](const std::string& l, const std::string& what) {
        if (ctl->frameOfLabel(l) == 0) fault(what + " '" + ql::escapeForLog(l) + "' is not a label of the controller");
    };
    auto flag = [&](const std::string& f, const std::string& what) {
        if (!data.declared(f)) fault(what + " flag '" + ql::escapeForLog(f) + "' is not declared");
    };
    int items = int(lv.itemNames.size());
    auto item = [&](int n, const std::string& what) {
        if (n < 1 || n > items) fault(what + " names item " + std::to_string(n) + ", not an item of the level");
    };
    // Each item picked up needs a slot of its own.
    if (items > kSlots) fault("more items than slots");
    for (const char* l : {"start", "inst", "game", "cong"}) label(l, "screen");
    for (auto& v : lv.views) {
        label(v.label, "view");
        // A zoom view must have a valid back label, because viewScript copies it even when it is
        // empty. For other kinds an empty one is allowed and means that the last back label stays.
        if (v.kind == ViewKind::Zoom || !v.back.empty()) label(v.back, "back label of " + v.label);
        for (auto& f : v.sets) flag(f, "view " + v.label);
    }
    for (auto& [n, l] : lv.innerViews) {
        item(n, "inner view " + l);
        label(l, "inner view");
    }
    for (auto& s : lv.spentRules) {
        item(s.item, "spent rule");
        item(s.removes, "spent rule");
        flag(s.flag, "spent rule");
    }
    for (size_t i = 0; i < lv.drops.size(); ++i) {
        const DropRule& r = lv.drops[i];
        std::string what = "drop rule " + std::to_string(i + 1);
        label(r.view, what);
        for (int n : r.items) item(n, what);
        if (r.targets.empty()) fault(what + " has no target");
        if (r.shape == DropShape::Socket) {
            const Sockets& s = r.sockets;
            if (s.count < 1) fault(what + " has no sockets");
            // Socket flags are the prefix plus a number from 1: three sockets with prefix "p" need
            // p1, p2 and p3, the same names that applyRule builds.
            for (int k = 1; k <= s.count; ++k) flag(s.flagPrefix + std::to_string(k), what);
            flag(s.solvedFlag, what);
            // An empty list means that each socket accepts any item of the rule; a filled one must
            // have an entry per socket.
            if (!s.itemPerSocket.empty() && int(s.itemPerSocket.size()) != s.count)
                fault(what + " gives items for " + std::to_string(s.itemPerSocket.size()) + " of " +
                      std::to_string(s.count) + " sockets");
        } else {
            for (auto& t : r.targets) flag(t.hitFlag, what);
        }
    }
}

template <class T>
void addIfMissing(ql::ModuleDef& def, const std::string& cls) {
    // A class that the definition already has under this name is kept, so a level can put its own
    // in place before calling registerLevel.
    if (!def.classes.count(cls)) def.cls<T>(cls);
}

}  // namespace

void registerSharedClasses(ql::ModuleDef& def) {
    addIfMissing<containermc>(def, "containermc");
    addIfMissing<soundMc>(def, "soundMc");
    addIfMissing<Symbol130_37>(def, "Symbol130_37");
    addIfMissing<Symbol39_41>(def, "Symbol39_41");
    for (const char* cls : {"containermc", "soundMc", "Symbol130_37", "Symbol39_41"}) def.shared.insert(cls);
}

// Reports what the level's data refers to. The flags given to sets() are also the ones that
// onCreate declares, so a new kind of rule that sets a flag has to report it here, or the flag
// stays undeclared unless the level lists it.
void describe(ql::SceneRefs& r, const LevelDef& lv) {
    const std::string& ctl = lv.controllerSymbol;
    if (!lv.rootSymbol.empty()) r.child(lv.rootSymbol, "gameMc", "", "level root");
    for (const char* l : {"start", "inst", "game", "cong"}) r.label(ctl, l, "screen");
    for (auto& v : lv.views) {
        r.label(ctl, v.label, "view");
        if (v.kind == ViewKind::Zoom) r.label(ctl, v.back, "back label of " + v.label);
        for (auto& f : v.sets) r.sets(f);
    }
    for (auto& [n, l] : lv.innerViews) r.label(ctl, l, "inner view of item " + std::to_string(n));
    // Spent rules only read their flag, so reporting it here does not get it declared.
    for (auto& sr : lv.spentRules) r.reads(sr.flag);
    for (size_t i = 0; i < lv.drops.size(); ++i) {
        const DropRule& d = lv.drops[i];
        const std::string what = "drop rule " + std::to_string(i + 1);
        for (auto& t : d.targets) {
            r.child(ctl, t.path, d.view, what + " target");
            // A socket rule works with its numbered flags and the solved flag, reported below, and
            // does not use the target's own flag.
            if (d.shape != DropShape::Socket) r.sets(t.hitFlag);
        }
        if (!d.hitArea.empty()) r.child(ctl, d.hitArea, d.view, what + " hit area");
        if (d.shape == DropShape::Socket && !d.targets.empty()) {
            for (int k = 1; k <= d.sockets.count; ++k) {
                // Socket clips are children of the first target: path "box" with child prefix "c"
                // gives "box.c1", "box.c2" and so on.
                r.child(ctl, d.targets[0].path + "." + d.sockets.childPrefix + std::to_string(k), d.view, what + " socket");
                r.sets(d.sockets.flagPrefix + std::to_string(k));
            }
            r.sets(d.sockets.solvedFlag);
        }
    }
}

// Shorthand for a rule with one item and one target; members not named here keep their defaults.
DropRule dropOn(OneDrop d) {
    return {.shape = d.shape,
            .view = std::move(d.view),
            .items = {d.item},
            .targets = {{std::move(d.target), std::move(d.hitFlag)}},
            .state = std::move(d.state),
            .hitArea = std::move(d.hitArea),
            .needs = std::move(d.needs)};
}

// Call this while the module definition is still being built: it changes the class list, the scene
// references and the creation hook.
void registerLevel(ql::ModuleDef& def, LevelDef level) {
    registerSharedClasses(def);
    addIfMissing<GameMc>(def, level.controllerSymbol);
    if (!level.rootSymbol.empty()) addIfMissing<LevelRoot>(def, level.rootSymbol);
    // What the level's data names of them is described with the level.
    def.described.insert(level.controllerSymbol);
    if (!level.rootSymbol.empty()) def.described.insert(level.rootSymbol);
    // The level is moved from here, so its symbol names have to be used above this line. Both
    // hooks share this one constant copy.
    auto shared = std::make_shared<const LevelDef>(std::move(level));
    def.sceneRefs.push_back([shared](const ql::Module&, ql::SceneRefs& r) { describe(r, *shared); });
    // The hook set earlier is kept and runs at the end of the new one, when level, flags and
    // sounds are in place.
    auto before = std::move(def.onCreate);
    // The flags the code's data sets, described once: a def is fixed once
    // registered, and describing it is a good part of a load.
    auto flagsSet = std::make_shared<std::optional<std::set<std::string>>>();
    def.onCreate = [shared, before, flagsSet](ql::Module& m) {
        // Comes first, so that code run later in this hook can already get the level through
        // levelOf.
        m.ext<LevelHolder>().def = shared;
        Data& data = Data::of(m);
        data.declare(shared->flags);
        // Every flag the data sets is declared by it; a flag only read must be
        // declared or set somewhere, so a misspelt reader is still reported.
        if (!*flagsSet) {
            ql::SceneRefs refs;
            if (m.def())
                for (auto& describeRefs : m.def()->sceneRefs) describeRefs(m, refs);
            *flagsSet = std::move(refs.flagsSet);
        }
        // Those the level lists keep their place; the others follow.
        std::vector<std::string> more;
        for (auto& f : **flagsSet)
            if (!data.declared(f)) more.push_back(f);
        // A listed flag that the data sets too would outlive its setter unnoticed.
        for (auto& f : shared->flags)
            if ((*flagsSet)->count(f)) fault("flag '" + ql::escapeForLog(f) + "' is listed, but the data sets it");
        data.declare(more);
        data.keepOnResets(shared->keptOnResets);
        // Must follow both declare calls, since it reports each flag that is not declared by now.
        checkLevel(m.scene(), *shared, data);
        auto& lib = m.ext<ql::SoundLibrary>();
        lib.add("soundBg", ql::SoundRecipe::music(shared->sounds.musicSeed));
        lib.add("itemcollect", ql::SoundRecipe::chime(shared->sounds.chimePitch));
        lib.add("arrowsnd", ql::SoundRecipe::whoosh(shared->sounds.whooshPitch));
        if (before) before(m);
    };
}

// Null for a module in which no level was registered; GameMc::level then falls back to its empty
// definition.
const LevelDef* levelOf(ql::Module& m) { return m.ext<LevelHolder>().def.get(); }

}  // namespace inventory
