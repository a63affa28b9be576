// What a player sees and presses in every board level: board items answer a
// press anywhere in their cell, and no hotspot hides under the menu's home
// button, reaches into the right-hand panel or lies under an arrow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "all_levels.hpp"
#include "board/board.hpp"
#include "ql/loader.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"

namespace {

// Every board level of the build (QL_BOARD_LEVELS, comma separated, from cmake/QlLevel.cmake).
std::vector<std::string> boardLevels() {
    std::vector<std::string> out;
    std::string all = QL_BOARD_LEVELS;
    for (size_t at = 0; at <= all.size();) {
        size_t comma = all.find(',', at);
        if (comma == std::string::npos) comma = all.size();
        if (comma > at) out.push_back(all.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

// The home button (44 x 44 at 8, 8) with the margin the scene writer keeps.
const ql::Rect kHomeButton{0, 0, 60, 60};

bool meets(const ql::Rect& a, const ql::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool shown(const ql::Clip& c) {
    for (const ql::Clip* p = &c; p; p = p->parent())
        if (!p->visible) return false;
    return true;
}

void collect(ql::Clip& c, const std::string& symbol, std::vector<ql::Clip*>& out) {
    if (c.symbol() && c.symbol()->name == symbol && shown(c)) out.push_back(&c);
    for (auto& ch : c.children()) collect(*ch, symbol, out);
}

struct Level {
    ql::Runtime rt;
    std::shared_ptr<ql::Module> module;
    board::BoardLevel* root = nullptr;
    double panelX = 800;  // where the right-hand panel starts: the BoardPanel's left edge

    explicit Level(const std::string& name) {
        rt.setService(std::make_shared<ql::SoundSystem>(rt, std::make_shared<ql::RecordingBackend>(rt.scheduler())));
        registerAllLevels(rt.registry());
        std::string bytes, error;
        const std::string path = std::string(QL_SOURCE_DIR) + "/levels/" + name + "/" + name + ".scn";
        EXPECT_TRUE(ql::readFile(path, bytes)) << path;
        module = ql::moduleFromBytes(rt, bytes, error);
        EXPECT_TRUE(module) << error;
        if (!module) return;
        rt.stage().addChild(module->rootShared());
        root = dynamic_cast<board::BoardLevel*>(module->root());
        if (!root) return;
        root->gotoAndStop("main");
        std::vector<ql::Clip*> panels;
        collect(*root, "BoardPanel", panels);
        EXPECT_EQ(panels.size(), 1u) << "the panel is written by the board chrome";
        if (!panels.empty()) panelX = panels[0]->stageBounds().x;
    }
};

std::string describe(const ql::Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " + std::to_string(int(r.w)) + ", " +
           std::to_string(int(r.h)) + ")";
}

TEST(BoardLevelArt, BoardItemsAnswerAPressAnywhereInTheirCell) {
    for (const auto& name : boardLevels()) {
        SCOPED_TRACE(name);
        Level level(name);
        ASSERT_TRUE(level.root);
        level.root->gotoAndStop("page1");
        ql::Clip* board = level.root->child("board");
        ASSERT_TRUE(board);
        for (auto& item : board->children()) {
            item->visible = true;
            // Item pictures are centred on their origin; a press within 10 x 8 px of it is in the cell.
            for (auto [dx, dy] : std::vector<std::pair<double, double>>{{0, 0}, {-10, -8}, {10, -8}, {-10, 8}, {10, 8}}) {
                ql::Point at = item->localToGlobal({dx, dy});
                ql::Clip* hit = level.rt.hitTest(at.x, at.y);
                EXPECT_TRUE(hit == item.get() || item->contains(hit))
                    << "board." << item->name << " does not answer a press at " << dx << ", " << dy << " from its centre ("
                    << (hit ? hit->path() : "nothing") << " does)";
            }
        }
    }
}

// Hotspots, and room pickups where a level collects items in its rooms.
TEST(BoardLevelArt, HotspotsAreClearOfHomeButtonPanelAndArrows) {
    for (const auto& name : boardLevels()) {
        SCOPED_TRACE(name);
        Level level(name);
        ASSERT_TRUE(level.root);
        int checked = 0;
        for (const auto& [frame, label] : level.root->symbol()->labels) {
            const bool page = label.rfind("page", 0) == 0, view = label.rfind("z", 0) == 0;
            if (!page && !view) continue;
            level.root->gotoAndStop(label);
            std::vector<ql::Clip*> hotspots;
            collect(*level.root, "btn1_34", hotspots);
            if (auto it = level.root->spec().roomPickups.find(label); it != level.root->spec().roomPickups.end())
                for (auto& item : it->second)
                    if (ql::Clip* c = level.root->child(item)) hotspots.push_back(c);
            for (ql::Clip* h : hotspots) {
                ++checked;
                const ql::Rect b = h->stageBounds();
                const std::string where = label + ": " + h->path() + " " + describe(b);
                EXPECT_FALSE(meets(b, kHomeButton)) << where << " lies under the home button";
                EXPECT_LE(b.x + b.w, level.panelX + 0.5) << where << " reaches into the panel";
                for (const char* a : {"prev", "nex", "down"}) {  // the ones the frame's script shows
                    ql::Clip* arrow = level.root->child(a);
                    if (arrow && shown(*arrow)) {
                        EXPECT_FALSE(meets(b, arrow->stageBounds())) << where << " lies under the arrow " << a;
                    }
                }
            }
        }
        EXPECT_GT(checked, 10) << "found too few hotspots or room pickups: the test looks in the wrong place";
    }
}

}  // namespace
