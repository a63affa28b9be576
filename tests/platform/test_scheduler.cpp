// Scheduler order and ownership; unloading a module stops all it runs.
#include "fixture.hpp"

using qltest::ModuleFixture;
using qltest::scene;

namespace {

// Moves a clock by hand and records which callbacks ran, first on a bare scheduler and then
// through loaded modules. The bare tests cover order, exact intervals and cancelling by owner. The
// module tests hold weak pointers to clips, which keep nothing alive and so tell when an unloaded
// or removed clip is really freed. Where a module is unloaded from outside a callback, a flush
// comes before those pointers are read.
TEST(Scheduler, RunsByDueTimeThenCreationAndNeverInsideTheCall) {
    ql::Scheduler s;
    std::vector<std::string> order;
    s.once(10, [&] { order.push_back("b10"); });
    s.once(5, [&] { order.push_back("a5"); });
    s.once(10, [&] { order.push_back("c10"); });
    // Created last but due first. The timer it adds is also due at 0, so it runs before a5, yet
    // only after this callback has returned, hence "zero-end" before "zero-again".
    s.once(0, [&] {
        order.push_back("zero");
        s.once(0, [&] { order.push_back("zero-again"); });  // later, not inside this call
        order.push_back("zero-end");
    });
    // Even a delay of 0 does not run while it is being registered.
    EXPECT_TRUE(order.empty());
    s.advanceTo(10);
    EXPECT_EQ(order, (std::vector<std::string>{"zero", "zero-end", "zero-again", "a5", "b10", "c10"}));
}

TEST(Scheduler, IntervalsAreDriftFreeAndCancellableFromInside) {
    ql::Scheduler s;
    std::vector<ql::TimeMs> at;
    // Declared apart from the call so the callback can capture it by reference. It is filled in by
    // the time the first tick runs.
    ql::TimerId id;
    id = s.every(1000, [&] {
        at.push_back(s.now());
        if (at.size() == 3) s.cancel(id);
    });
    // Stops between two ticks. The next one still comes at 3000, not 3500, because due times do
    // not depend on where an advance ended.
    s.advanceTo(2500);
    s.advanceTo(10000);
    EXPECT_EQ(at, (std::vector<ql::TimeMs>{1000, 2000, 3000}));
    // Frame ticks at 24 per second: 24 ticks in one second, no drift over a minute.
    int ticks = 0;
    // A tick is 1000/24, about 41.67 ms. Rounded to 42 ms, a minute would hold 1428 ticks, and at
    // 41 ms it would hold 1463, instead of 1440.
    s.everyRational(1000, 24, [&] { ++ticks; });
    s.advanceBy(60000);
    EXPECT_EQ(ticks, 24 * 60);
}

TEST(Scheduler, OwnerLivenessAndModuleCancel) {
    ql::Scheduler s;
    int ran = 0;
    bool alive = false;
    // Not cancelled by anyone: it comes due, its owner says it is not alive, and it is dropped
    // without running. That is why nothing is pending at the end.
    s.once(5, [&] { ++ran; }, ql::TimerOwner{0, [&] { return alive; }});
    s.once(5, [&] { ++ran; }, ql::TimerOwner{7, {}});
    s.every(5, [&] { ++ran; }, ql::TimerOwner{7, {}});
    EXPECT_EQ(s.pendingFor(7), 2u);
    // Returns how many timers it cancelled, here the single one and the repeating one of module 7.
    EXPECT_EQ(s.cancelModule(7), 2u);
    s.advanceBy(100);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(s.pending(), 0u);
}

// Leaves timers and stage listeners that hold a raw this. The stage belongs to the runtime and
// outlives the module, so unloading has to take the listeners off it.
class Busy : public ql::Clip {
public:
    Busy() {
        addFrameScript(1, [this] {
            stop();
            delay(100, [this] { ++fired; });
            interval(50, [this] { ++fired; });
            runtime()->stage().on(ql::Ev::Press, this, "stage-press", [this](ql::Event&) { ++fired; });
            runtime()->stage().on(ql::Ev::EnterFrame, this, "frame", [this](ql::Event&) { ++fired; });
        });
    }
    int fired = 0;
};

TEST(Ownership, UnloadingAModuleLeavesNothingOfItRunning) {
    ModuleFixture fx;
    fx.def.cls<Busy>("T");
    auto* root = fx.load(scene(R"(<place name="item" symbol="Item" x="10" y="10"/>)",
                               R"(<symbol name="Item" w="40" h="40"/>)"));
    std::weak_ptr<ql::Clip> weakRoot = root->weak_from_this();
    fx.rt.pointerMove(20, 20);
    // Leaves the runtime holding a clip of the module in mid-drag, one more reference that
    // unloading must clear.
    fx.rt.startDrag(root->child("item"), true);
    fx.rt.advance(50);
    int before = static_cast<Busy*>(root)->fired;
    EXPECT_GT(before, 0);  // the frame listener ran
    fx.rt.unload(*fx.module);
    // Taken before the module pointer is reset, since the timer count below still needs it.
    ql::ModuleId id = fx.module->id();
    // Drops the fixture's own hold on the module, so a root that survives the flush is being kept
    // by something else.
    fx.module.reset();
    fx.rt.flush();
    EXPECT_TRUE(weakRoot.expired());
    EXPECT_EQ(fx.rt.scheduler().pendingFor(id), 0u);
    EXPECT_EQ(fx.rt.dragged(), nullptr);
    // Running on must call nothing of the gone module (ASan would catch a use).
    fx.rt.pointerDown(20, 20);
    fx.rt.pointerMove(30, 30);
    fx.rt.pointerUp(30, 30);
    fx.rt.advance(1000);
    EXPECT_FALSE(fx.rt.stage().hasAnyHandler(ql::Ev::Press));
    EXPECT_FALSE(fx.rt.stage().hasAnyHandler(ql::Ev::EnterFrame));
}

TEST(Ownership, ClipsAModulePutOnTheStageGoWithIt) {
    ModuleFixture fx;
    auto* root = fx.load(scene("", R"(<symbol name="Badge" w="40" h="40"/>)"));
    auto badge = fx.module->make("Badge");
    std::weak_ptr<ql::Clip> weak = badge;
    // Moved in, so this test keeps no strong reference. The badge hangs on the stage, outside the
    // module's root, and must still go when its module does.
    root->runtime()->stage().addChild(std::move(badge));
    fx.rt.unload(*fx.module);
    fx.rt.flush();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(fx.rt.stage().numChildren(), 0);
}

TEST(Ownership, ADelayOfAClipThatWentDoesNothing) {
    ModuleFixture fx;
    auto* root = fx.load(scene(R"(<place name="item" symbol="Item"/>)", R"(<symbol name="Item" w="4" h="4"/>)"));
    int ran = 0;
    auto* item = root->child("item");
    item->delay(10, [&] { ++ran; });
    // The same clip again, reached by lookup, so two timers are waiting when it leaves the tree.
    root->child("item")->delay(10, [&] { ++ran; });
    item->removeFromParent();
    fx.rt.advance(20);
    EXPECT_EQ(ran, 0);
}

}  // namespace

namespace {

// A timer's callback is a call into game code like a handler: what it takes
// out of the tree is freed after it returns, whatever it calls meanwhile.
TEST(Ownership, ClipsRemovedInsideATimerLiveUntilItReturns) {
    // a is placed on frame 1 only and b on both frames, so going to frame 2 drops a and keeps b.
    const char* body = R"(<place name="a" symbol="Item" frames="1"/><place name="b" symbol="Item"/>)";
    const char* symbols = R"(<symbol name="Item" w="4" h="4"/>)";
    struct Case {
        const char* what;
        std::function<void(ModuleFixture&)> call;  // takes a out of the tree in a nested call
    };
    const Case cases[] = {
        {"go to a frame that drops it", [](ModuleFixture& fx) { fx.root()->gotoAndStop(2); }},
        {"remove it, then make a clip", [](ModuleFixture& fx) {
             // The second call enters the engine again while the timer's callback is still
             // running, a point where removed clips must not be freed yet.
             fx.root()->removeChild(fx.root()->child("a"));
             fx.module->make("Item");
         }},
        {"remove it, then dispatch", [](ModuleFixture& fx) {
             fx.root()->removeChild(fx.root()->child("a"));
             fx.rt.pointerMove(1, 1);
         }},
        {"unload its module", [](ModuleFixture& fx) { fx.rt.unload(*fx.module); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleFixture fx;
        auto* root = fx.load(scene(body, symbols, "T", 2));
        // Keeps the timeline from reaching frame 2 by itself and dropping a before the timer is
        // due.
        root->stop();
        std::weak_ptr<ql::Clip> weak = root->child("a")->weak_from_this();
        bool ran = false;
        // Started by b, which stays: the callback runs.
        root->child("b")->delay(10, [&] {
            // A raw pointer taken before the removal. Writing through it afterwards is valid only
            // because freeing waits for the callback to return.
            ql::Clip* a = fx.root()->child("a");
            c.call(fx);
            EXPECT_FALSE(weak.expired());
            a->name = "touched after removal";
            ran = true;
        });
        // No flush follows: the advance itself must have freed the clip by the time it returns.
        fx.rt.advance(20);
        EXPECT_TRUE(ran);
        EXPECT_TRUE(weak.expired()) << "freed once the callback returned";
    }
}

}  // namespace
