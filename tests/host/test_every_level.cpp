// What holds for every level of the build, new ones included with no edit
// here: quitting at any moment leaves nothing of it running, in a board level
// moving over each board item shows the hover name its data gives, and every
// menu row opens the level the level order gives it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "all_levels.hpp"
#include "board/board.hpp"
#include "host/menu.hpp"
#include "support/app_session.hpp"
#include "support/board_level_test.hpp"
#include "support/level_test.hpp"

namespace {

std::vector<std::string> levels(std::string_view engine = {}) {
    std::vector<std::string> out;
    for (const BuiltLevel& l : kBuiltLevels)
        if (engine.empty() || l.engine == engine) out.emplace_back(l.name);
    return out;
}

std::string scenePath(const std::string& name) { return "levels/" + name + "/" + name + ".scn"; }

std::string paramName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

class QuitAnyLevel : public qltest::LevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    QuitAnyLevel() : LevelTest(GetParam(), &registerAllLevels, scenePath(GetParam())) {}
};

// The home button's unload on the title, after seeded random play short and
// long (views open, drags held, animations and music running), and in a
// board level also with an item held, paused, and in the finale.
TEST_P(QuitAnyLevel, QuittingAtAnyMomentLeavesNothingRunning) {
    auto board = [this]() -> board::BoardLevel& {
        auto& lvl = dynamic_cast<board::BoardLevel&>(root());
        lvl.gotoAndStop("main");
        rt().advance(100);
        return lvl;
    };
    std::vector<std::pair<const char*, std::function<void()>>> moments = {
        {"on the title", [] {}},
        {"after 300 random events, seed 7", [this] { session->driver().monkey(7, 300); }},
        {"after 2000 random events, seed 8", [this] { session->driver().monkey(8, 2000); }},
    };
    if (dynamic_cast<board::BoardLevel*>(&root())) {
        moments.push_back({"holding a board item", [this, board] {
                               const std::string item = board().spec().items.at(0).name;
                               board().takeItem(item);
                               play("press board." + item + "\nmove 300 200\n");
                           }});
        moments.push_back({"paused", [this, board] {
                               board();
                               play("click pausebut\n");
                           }});
        moments.push_back({"in the finale", [this, board] {
                               auto& lvl = board();
                               if (lvl.spec().finalPage.empty()) return;
                               lvl.gotoAndStop(lvl.spec().finalPage);
                               rt().advance(1000);
                           }});
    }
    expectQuitLeavesNothingRunning(moments);
}

INSTANTIATE_TEST_SUITE_P(Levels, QuitAnyLevel, ::testing::ValuesIn(levels()), paramName);

class HoverAnyBoardLevel : public qltest::BoardLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    HoverAnyBoardLevel() : BoardLevelTest(GetParam(), &registerAllLevels, scenePath(GetParam())) {}
};

// Every item the data lists, taken in turn (a take may spend other items):
// over it the hover field shows
// its name, off it the field is empty again, and it answers under the handler
// number the data gives. A level with no hover field names no hover in its data.
TEST_P(HoverAnyBoardLevel, MovingOverEachBoardItemShowsItsHoverName) {
    lvl().gotoAndStop("main");
    rt().advance(100);
    const auto& items = lvl().spec().items;
    ASSERT_FALSE(items.empty());
    auto* field = root().childAs<ql::TextField>("disptxt");
    ql::Clip* board = at("board");
    ASSERT_TRUE(board);
    int number = 0;
    for (auto& item : items) {
        SCOPED_TRACE(item.name);
        number = item.number > 0 ? item.number : number + 1;
        if (!field) {
            EXPECT_EQ(item.hover, "") << "the level has no disptxt to show it";
            continue;
        }
        give({item.name});
        ql::Clip* c = at("board." + item.name);
        ASSERT_TRUE(c);
        const std::string n = std::to_string(number);
        EXPECT_TRUE(c->hasHandler(ql::Ev::RollOver, ql::HandlerKey::named(board, "fun_over" + n)));
        EXPECT_TRUE(c->hasHandler(ql::Ev::RollOut, ql::HandlerKey::named(board, "fun_out" + n)));
        play("move board." + item.name + "\n");
        EXPECT_EQ(field->text, item.hover);
        rt().pointerLeave();
        rt().advance(50);
        EXPECT_EQ(field->text, "");
    }
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, HoverAnyBoardLevel, ::testing::ValuesIn(levels("board")), paramName);

// The root of the loaded module of that name on the stage (nullptr: none).
ql::Clip* moduleRoot(ql::Clip& stage, const std::function<bool(const std::string&)>& wanted) {
    ql::Module* m = stage.module();
    if (m && m->root() == &stage && wanted(m->name())) return &stage;
    for (auto& c : stage.children())
        if (ql::Clip* found = moduleRoot(*c, wanted)) return found;
    return nullptr;
}

// Row N (1 to twice the menu's levels) opens level (N - 1) mod kMenuLevels of the order, from its
// menu page; quitting returns to that page.
TEST(MenuRows, EachRowOpensTheLevelTheOrderGivesIt) {
    qltest::AppSession app("menu-rows");
    app.play("wait 5100\nclick menu.continue_btn\nexpect label menu menu\n");
    ql::Clip& stage = app.session().runtime().stage();
    auto* menu = dynamic_cast<host::Pellmoor*>(moduleRoot(stage, [](const std::string& n) { return n == "Pellmoor"; }));
    ASSERT_TRUE(menu);
    const int rows = std::min<int>(2 * kMenuLevels, 2 * int(std::size(kBuiltLevels)));
    constexpr int kPerPage = 8;
    for (int row = 1; row <= rows; ++row) {
        const std::string level(kBuiltLevels[(row - 1) % kMenuLevels].name);
        SCOPED_TRACE("row " + std::to_string(row) + ", " + level);
        if (row > 1 && (row - 1) % kPerPage == 0) app.play("click menu.left_btn\nwait 800\n");
        ql::Clip* cont = menu->find("PanelMc.Cont");  // made anew each time the menu shows
        ASSERT_TRUE(cont);
        ASSERT_GE(cont->numChildren(), rows);
        ql::Rect b = cont->childAt(row - 1)->stageBounds();
        app.play("click " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) +
                 "\nwait 500\n");
        ql::Clip* opened = moduleRoot(stage, [](const std::string& n) { return n != "Pellmoor" && n != "Tavisk"; });
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->module()->name(), level);
        menu->Quit_fun();
        app.play("wait 100\nexpect label menu menu\n");
    }
}

}  // namespace
