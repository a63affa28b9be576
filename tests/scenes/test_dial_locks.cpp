// Every dial lock of every registered level, found by walking each level's
// views: opened on its code, it shows that code when the player leaves and
// comes back, and again after an inspect view was opened over it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board.hpp"
#include "inventory/inventory.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"
#include "session.hpp"

void registerAllLevels(ql::ModuleRegistry&);

namespace {

namespace fs = std::filesystem;

// A level loaded and playing, with the engine-neutral moves the table needs.
struct Played {
    std::unique_ptr<ql::replay::Session> session;
    ql::Clip* controller = nullptr;  // the board level, or the inventory controller
    board::BoardLevel* boardLevel = nullptr;
    inventory::GameMc* game = nullptr;

    explicit Played(const std::string& name) {
        session = std::make_unique<ql::replay::Session>(QL_SOURCE_DIR, ql::replay::Registrar{registerAllLevels});
        std::string error;
        if (!session->startModule("levels/" + name + "/" + name + ".scn", error)) {
            ADD_FAILURE() << error;
            return;
        }
        ql::Clip* root = session->module()->root();
        boardLevel = dynamic_cast<board::BoardLevel*>(root);
        game = boardLevel ? nullptr : inventory::GameMc::of(*root);
        controller = boardLevel ? static_cast<ql::Clip*>(boardLevel) : game;
        if (!controller) return;
        show(boardLevel ? "main" : "game");
    }
    ql::Runtime& rt() { return session->runtime(); }
    void show(const std::string& label) {
        if (game) game->goToView(label);
        else controller->gotoAndStop(label);
        rt().advance(100);
    }
    void setFlag(const std::string& f) {
        if (boardLevel) boardLevel->setFlag(f);
        else game->data().setFlag(f);
    }
    bool flag(const std::string& f) { return boardLevel ? boardLevel->flag(f) : game->data().flag(f); }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (auto& [frame, label] : controller->symbol()->labels) out.push_back(label);
        return out;
    }
    // A view to leave for, and an inspect view to open over the lock.
    std::string elsewhere(const std::string& from) const {
        if (boardLevel) return "page1";
        for (auto& l : labels())
            if (l.starts_with("main") && l != from) return l;
        return {};
    }
    std::string inspectView() const {
        if (boardLevel) return boardLevel->spec().views.empty() ? std::string() : boardLevel->spec().views[0].label;
        for (auto& l : labels())
            if (l.starts_with("iner")) return l;
        return {};
    }
};

// What the table needs of a lock of either engine.
struct Lock {
    std::string view, path;  // the controller's label, and the lock's instance path below it
    std::vector<int> targets;
    std::string dial;
    std::vector<std::string> clues, solved;
};

std::string pathBelow(const ql::Clip& c, const ql::Clip& top) {
    std::string p;
    for (const ql::Clip* at = &c; at && at != &top; at = at->parent()) p = p.empty() ? at->name : at->name + "." + p;
    return p;
}

void collect(const ql::Clip& c, const ql::Clip& top, const std::string& view, std::vector<Lock>& out) {
    if (auto* b = dynamic_cast<const board::DialLock*>(&c))
        out.push_back({view, pathBelow(c, top), b->spec().targets, b->spec().dial, b->spec().clues, b->spec().solved});
    else if (auto* i = dynamic_cast<const inventory::DialLock*>(&c))
        out.push_back({view, pathBelow(c, top), i->spec().targetFaces, i->spec().dialPrefix, i->spec().clues,
                       {i->spec().solvedFlag}});
    else
        for (auto& child : c.children()) collect(*child, top, view, out);
}

std::vector<Lock> locksOf(const std::string& level) {
    Played p(level);
    std::vector<Lock> out;
    if (!p.controller) return out;
    for (auto& label : p.labels()) {
        if (label == "start" || label == "help" || label == "inst" || label == "cong") continue;
        p.show(label);
        std::vector<Lock> here;
        collect(*p.controller, *p.controller, label, here);
        for (auto& l : here) {
            bool known = false;
            for (auto& o : out) known = known || (o.path == l.path && o.targets == l.targets);
            if (!known) out.push_back(l);
        }
    }
    return out;
}

ql::Clip* lockIn(Played& p, const Lock& l) {
    ql::Clip* c = p.controller;
    std::string rest = l.path;
    while (c && !rest.empty()) {
        auto dot = rest.find('.');
        c = c->child(rest.substr(0, dot));
        rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
    }
    return c;
}

// The faces of the dials the lock's frame holds (an opened lid may hide
// them all), each against its target.
void expectCode(ql::Clip& lock, const Lock& l, const std::string& when) {
    for (size_t k = 0; k < l.targets.size(); ++k) {
        if (ql::Clip* d = lock.child(l.dial + std::to_string(k + 1))) {
            EXPECT_EQ(d->currentFrame(), l.targets[k]) << when << ": dial " << d->name;
        }
    }
}

class EveryDialLock : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryDialLock, ShowsItsCodeOnceOpenedWhenSeenAgain) {
    const std::string name = GetParam();
    const fs::path dataDir = fs::temp_directory_path() / ("dial-locks-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(dataDir);
    ::setenv("QL_DATA_DIR", dataDir.c_str(), 1);
    ql::LogCapture log;
    for (const Lock& l : locksOf(name)) {
        SCOPED_TRACE(l.view + " " + l.path);
        Played p(name);
        for (auto& c : l.clues) p.setFlag(c);
        p.show(l.view);
        ql::Clip* lock = lockIn(p, l);
        ASSERT_TRUE(lock);
        // Every dial on its face, the last one pressed onto it by the player.
        size_t pressed = l.targets.size();
        for (size_t k = 0; k < l.targets.size(); ++k) {
            ql::Clip* d = lock->child(l.dial + std::to_string(k + 1));
            ASSERT_TRUE(d);
            if (l.targets[k] > 1) pressed = k;
            d->gotoAndStop(l.targets[k]);
        }
        ASSERT_LT(pressed, l.targets.size()) << "no dial to press";
        ql::Clip* d = lock->child(l.dial + std::to_string(pressed + 1));
        d->gotoAndStop(l.targets[pressed] - 1);
        ql::Event click{ql::Ev::Click, d};
        p.rt().dispatch(d, click);
        p.rt().advance(10000);
        for (auto& f : l.solved) ASSERT_TRUE(p.flag(f)) << f;

        // A view the opened lock led on from may no longer hold it.
        p.show(p.elsewhere(l.view));
        p.show(l.view);
        if (!(lock = lockIn(p, l))) continue;
        expectCode(*lock, l, "seen again");
        if (std::string inspect = p.inspectView(); !inspect.empty()) {
            p.show(inspect);
            p.show(l.view);
            if ((lock = lockIn(p, l))) expectCode(*lock, l, "after the inspect view " + inspect);
        }
    }
    fs::remove_all(dataDir);
}

std::vector<std::string> levelNames() {
    ql::ModuleRegistry reg;
    registerAllLevels(reg);
    return reg.names();
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryDialLock, ::testing::ValuesIn(levelNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
