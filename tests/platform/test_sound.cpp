// Sound: channels, volume, stop all, loop counts, ownership by module, and
// the synthesised sounds themselves.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"
#include "ql/sound.hpp"

using namespace ql;

namespace {

struct SoundFixture : ::testing::Test {
    Runtime rt;
    // It is built from rt's scheduler, so rt has to be declared first. Positions and ends of
    // voices follow that virtual clock, not real time.
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>(rt.scheduler());

    SoundFixture() { rt.setService(std::make_shared<SoundSystem>(rt, rec)); }
    // Dereferences the service unchecked, so it must not be called once a test has set the service
    // to null.
    SoundSystem& sound() { return *rt.service<SoundSystem>(); }

    // A module whose onCreate fills its library, as a level's does.
    std::shared_ptr<Module> makeModule(const std::string& name, std::uint32_t musicSeed = 7) {
        // The smallest scene that can be loaded: one symbol without art or children, serving as
        // the root.
        auto scene = std::make_shared<SceneData>();
        scene->module = name;
        scene->rootSymbol = name;
        auto root = std::make_shared<Symbol>();
        root->name = name;
        scene->symbols[name] = root;
        ModuleDef def;
        def.name = name;
        // The seed is captured by value because the definition is kept in the registry and may run
        // its onCreate after this function's arguments are gone.
        def.onCreate = [musicSeed](Module& m) {
            auto& lib = m.ext<SoundLibrary>();
            lib.add("soundBg", SoundRecipe::music(musicSeed));
            lib.add("ShootingSound", SoundRecipe::click());
            lib.add("itemcollect", SoundRecipe::chime());
            lib.add("arrowsnd", SoundRecipe::whoosh());
        };
        // createModule is handed only the scene, so the definition must already be registered
        // under the name the scene carries.
        rt.registry().add(def);
        std::string error;
        auto m = rt.createModule(scene, error);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(m) << error;
        return m;
    }
    // Tests take lengths from the synthesised sound itself, so their timing holds when a recipe
    // changes its length.
    TimeMs lengthOf(const SoundRecipe& r) { return synthesize(r)->lengthMs(); }
};

TEST_F(SoundFixture, MutedChannelPlaysOnAndIsHeardAgainWhereItGotTo) {
    auto level = makeModule("Level");
    const TimeMs len = lengthOf(SoundRecipe::music(7));
    // A thousand passes outlast the test many times over, so a channel that stops can only have
    // been stopped by the mute.
    Channel music = sound().play(*level, "soundBg", 0, 1000);
    ASSERT_TRUE(music.isPlaying());
    VoiceId voice = rec->plays().at(0).voice;

    // One whole pass and 500 ms more, so the position checked below also has to wrap at the end of
    // a pass.
    rt.advance(len + 500);
    music.setVolume(0);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(rec->volumeOf(voice), 0);
    rt.advance(1000);
    EXPECT_TRUE(music.isPlaying());

    music.setVolume(1);
    EXPECT_EQ(rec->volumeOf(voice), 1);
    EXPECT_EQ(rec->plays().size(), 1u) << "unmuting must not restart the music";
    // The voice has run for len + 500 + 1000 ms. Taking off the finished first pass leaves 1500,
    // so the muted second was counted too.
    EXPECT_EQ(rec->positionMs(voice), 1500);
    // Only the two setVolume calls are on record; the volume a voice starts with is not counted as
    // a change.
    ASSERT_EQ(rec->volumeChanges().size(), 2u);
    EXPECT_EQ(rec->volumeChanges()[1].at, len + 1500);
}

TEST_F(SoundFixture, StopAllStopsMusicAndEffectsOfEveryModule) {
    auto host = makeModule("Host");
    auto level = makeModule("Level");
    // The music cannot run out by itself and no time is advanced, so stopAll is the only thing
    // that can end these three voices.
    Channel music = sound().play(*level, "soundBg", 0, INT_MAX);
    Channel chime = sound().play(*level, "itemcollect");
    Channel hostClick = sound().play(*host, "ShootingSound");
    ASSERT_EQ(rec->playing().size(), 3u);

    sound().stopAll();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(chime.isPlaying());
    EXPECT_FALSE(hostClick.isPlaying());
    EXPECT_TRUE(rec->playing().empty());
    // One stop is recorded for each voice, including the one that belongs to the other module.
    EXPECT_EQ(rec->stops().size(), 3u);
    music.setVolume(1);  // a stopped channel stays safe and silent
    EXPECT_TRUE(rec->playing().empty());
}

TEST_F(SoundFixture, SameSoundTwiceAtOnceGivesTwoChannels) {
    auto level = makeModule("Level");
    Channel a = sound().play(*level, "ShootingSound");
    Channel b = sound().play(*level, "ShootingSound");
    ASSERT_EQ(rec->countPlays("ShootingSound"), 2u);
    // The clock does not move between the calls, so the time is equal and only the voice number
    // tells the two plays apart.
    EXPECT_EQ(rec->plays()[0].at, rec->plays()[1].at);
    EXPECT_NE(rec->plays()[0].voice, rec->plays()[1].voice);
    a.stop();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
}

TEST_F(SoundFixture, LoopCountsAndStartPositions) {
    // A clock of its own: the runtime's frame ticks would make years of
    // virtual time slow to reach.
    Scheduler clock;
    auto timed = std::make_shared<RecordingBackend>(clock);
    // Takes the place of the fixture's system, so sounds in this test run on the separate clock
    // and rec records none of them.
    rt.setService(std::make_shared<SoundSystem>(rt, timed));
    auto level = makeModule("Level");
    const TimeMs len = lengthOf(SoundRecipe::music(7));

    struct Case {
        int loops;
        TimeMs start;
        std::int64_t passes;  // expected number of whole passes
    };
    // Zero and negative loop counts still play once. A start position applies to every pass and
    // not just the first, so 1000 loops from 2000 last 1000 times (len - 2000).
    const Case cases[] = {{1, 0, 1}, {0, 0, 1}, {-5, 0, 1}, {1000, 0, 1000}, {1000, 2000, 1000}, {INT_MAX, 0, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + " from " + std::to_string(c.start));
        Channel ch = sound().play(*level, "soundBg", c.start, c.loops);
        const TimeMs pass = len - c.start;
        // Rows run one after another on the same clock, so each end is counted from the present
        // time and not from zero.
        const TimeMs end = clock.now() + pass * c.passes;  // int64: no overflow even for 2^31-1
        // One millisecond before the end the voice must still play and stand at len - 1, the last
        // position of its last pass. One millisecond later it must have ended. The pair pins the
        // end exactly.
        clock.advanceTo(end - 1);
        EXPECT_TRUE(ch.isPlaying());
        EXPECT_EQ(timed->positionMs(timed->plays().back().voice), len - 1);
        clock.advanceTo(end);
        EXPECT_FALSE(ch.isPlaying());
    }
    // The count reaches the back end as one number in a single play, not as repeated plays.
    EXPECT_EQ(timed->plays().back().loops, INT_MAX);
    rt.setService<SoundSystem>(nullptr);  // the backend's clock ends with this test
}

TEST_F(SoundFixture, UnknownClassOrPastTheEndGivesASilentChannelAndOneLogLine) {
    auto level = makeModule("Level");
    const TimeMs len = lengthOf(SoundRecipe::click());
    struct Case {
        const char* name;
        TimeMs start;
        const char* logged;
    };
    // Class names are matched by case, so soundBG does not find soundBg. A start equal to the
    // length leaves nothing to play and counts as past the end.
    const Case cases[] = {{"soundBG", 0, "soundBG"}, {"", 0, "no sound class"}, {"ShootingSound", len, "past the end"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Channel ch = sound().play(*level, c.name, c.start);
        EXPECT_FALSE(ch.isPlaying());
        // Calls on a silent channel must do nothing and log nothing, which is why the lines are
        // counted after them.
        ch.setVolume(0.5);
        ch.stop();
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.logged));
    }
    EXPECT_TRUE(rec->plays().empty());
}

TEST_F(SoundFixture, NoFreeOutputGivesASilentChannel) {
    // Limited to two voices at a time. The clock stands still in this test, so the first two
    // chimes keep their places until one is stopped.
    auto small = std::make_shared<RecordingBackend>(rt.scheduler(), 2);
    rt.setService(std::make_shared<SoundSystem>(rt, small));
    auto level = makeModule("Level");
    Channel a = sound().play(*level, "itemcollect");
    Channel b = sound().play(*level, "itemcollect");
    Channel c = sound().play(*level, "itemcollect");
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    EXPECT_FALSE(c.isPlaying());
    c.setVolume(1);
    // Stopping gives the place back at once, without waiting for the clock to advance.
    a.stop();
    EXPECT_TRUE(sound().play(*level, "itemcollect").isPlaying());
}

TEST_F(SoundFixture, UnloadStopsOnlyThatModulesChannels) {
    auto host = makeModule("Host");
    auto level = makeModule("Level");
    Channel hostMusic = sound().play(*host, "soundBg", 0, INT_MAX);
    // Played through the root clip instead of the module. The count of 2 below shows that such a
    // sound is still booked to the clip's module.
    Channel levelMusic = sound().play(*level->root(), "soundBg", 0, 1000);
    Channel levelEffect = sound().play(*level, "arrowsnd");
    ASSERT_EQ(sound().playingCount(level->id()), 2u);

    // The module is unloaded but still held by the shared pointer, so its id can be asked for and
    // a play from it attempted afterwards.
    rt.unload(*level);
    EXPECT_FALSE(levelMusic.isPlaying());
    EXPECT_FALSE(levelEffect.isPlaying());
    EXPECT_TRUE(hostMusic.isPlaying());
    EXPECT_EQ(sound().playingCount(level->id()), 0u);
    // An unloaded module starts nothing that nobody would stop.
    EXPECT_FALSE(sound().play(*level, "soundBg").isPlaying());
    level.reset();
    levelMusic.setVolume(0);  // the handle outlives its module safely
    EXPECT_EQ(rec->playing(), std::vector<std::string>{"soundBg"});
}

TEST_F(SoundFixture, ChannelsOutliveTheServiceAndHelpersWorkWithoutOne) {
    auto level = makeModule("Level");
    // The helper takes a clip and finds the sound system itself, so callers need not know whether
    // there is one.
    Channel ch = playSound(*level->root(), "soundBg", 0, 1000);
    EXPECT_TRUE(ch.isPlaying());
    // Removing the service ends its voices. The channel is only a handle and must answer as
    // stopped instead of reaching into the freed system.
    rt.setService<SoundSystem>(nullptr);
    EXPECT_FALSE(ch.isPlaying());
    ch.setVolume(1);
    ch.stop();
    EXPECT_FALSE(playSound(*level->root(), "soundBg").isPlaying());
    // Neither this nor the unload that follows has a sound system to call, and both must cope with
    // that.
    stopAllSounds(rt);
    rt.unload(*level);
}

// Real time for the sound workers, virtual time for the game, until done()
// holds or a generous bound passes.
template <class F>
bool waitFor(Runtime& rt, F done) {
    // Each turn sleeps at least 1 ms, so waiting gives up after 5000 turns, at least five real
    // seconds. It also moves the game clock by 1 ms a turn, so voices may advance or end during a
    // wait.
    for (int i = 0; i < 5000 && !done(); ++i) {
        rt.advance(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so a condition that comes true during the last sleep still counts.
    return done();
}

// Seeds no other test uses, so their music is not made yet in this process.
TEST_F(SoundFixture, AModulesSoundsAreMadeOffTheGameThreadOnceItIsMade) {
    makeModule("Level", 90001);
    // The worker makes the music first and the click after it: wait for both.
    EXPECT_TRUE(waitFor(rt, [] { return synthesizedIfReady(SoundRecipe::music(90001)) != nullptr; }));
    // Finished sounds are shared by the whole process, so an earlier test may have made the click
    // already. The music with its unused seed is the real proof.
    EXPECT_TRUE(waitFor(rt, [] { return synthesizedIfReady(SoundRecipe::click()) != nullptr; }));
    EXPECT_TRUE(rec->plays().empty()) << "made without a play";
    // Unloading a module whose worker is still busy ends the worker first.
    for (std::uint32_t seed = 90010; seed < 90014; ++seed) rt.unload(*makeModule("Gone", seed));
}

TEST_F(SoundFixture, APlayBeforeItsSoundIsMadeStartsWhenItIsReady) {
    // From here a play does not wait for synthesis: the channel is returned at once and its voice
    // starts later.
    sound().setStartWhenReady(true);
    auto level = makeModule("Level", 90002);
    // Read before the play, because the worker may already have finished. The check that depends
    // on the sound being unfinished runs only when it was, so the test does not hinge on thread
    // timing.
    const bool early = !synthesizedIfReady(SoundRecipe::music(90002));
    Channel music = sound().play(*level, "soundBg", 0, 1000);
    Channel stopped = sound().play(*level, "soundBg");
    // Stop and volume arrive while no voice exists yet. They have to be remembered by the waiting
    // channel and applied when the sound is ready.
    stopped.stop();
    music.setVolume(0.25);
    EXPECT_TRUE(music.isPlaying()) << "a waiting sound counts as playing";
    EXPECT_FALSE(stopped.isPlaying());
    if (early) {
        EXPECT_EQ(rec->countPlays("soundBg"), 0u) << "the press did not wait for the music";
    }
    ASSERT_TRUE(waitFor(rt, [&] { return !rec->playing().empty(); }));
    // Just one entry, so the channel stopped while waiting did not start with the other.
    EXPECT_EQ(rec->playing(), std::vector<std::string>{"soundBg"});
    EXPECT_EQ(rec->volumeOf(rec->plays().back().voice), 0.25);
    EXPECT_TRUE(music.isPlaying());

    // Unloaded while its music is still being made: nothing starts later.
    auto gone = makeModule("Gone", 90003);
    const bool waiting = !synthesizedIfReady(SoundRecipe::music(90003));
    Channel late = sound().play(*gone, "soundBg");
    rt.unload(*gone);
    EXPECT_FALSE(late.isPlaying());
    const size_t plays = rec->plays().size();
    // Making the music here ensures it is ready, so a play that was still waiting would start
    // during the next advance.
    synthesize(SoundRecipe::music(90003));
    rt.advance(100);
    if (waiting) {
        EXPECT_EQ(rec->plays().size(), plays);
    }
}

// --- synthesis ---

struct Loudness {
    int peak = 0;
    double rms = 0;
};
// Peak is the largest distance from zero, and rms is the root of the mean square. Samples 3 and -4
// give a peak of 4 and an rms of sqrt(25 / 2), about 3.54. Squares are summed as doubles so long
// music does not overflow, and an empty sound gives 0 instead of dividing by zero.
Loudness loudness(const Pcm& p) {
    Loudness l;
    double sum = 0;
    for (auto s : p.samples) {
        l.peak = std::max(l.peak, std::abs(int(s)));
        sum += double(s) * s;
    }
    l.rms = p.samples.empty() ? 0 : std::sqrt(sum / double(p.samples.size()));
    return l;
}

TEST(Synth, EachKindHasItsLengthAndLevel) {
    struct Case {
        const char* what;
        SoundRecipe recipe;
        TimeMs minMs, maxMs;
        int minPeak, maxPeak;
    };
    // After the recipe come the shortest and longest length in ms, then the lowest and highest
    // peak.
    const Case cases[] = {
        {"music", SoundRecipe::music(1), 8000, 16000, 12000, 16000},
        {"click", SoundRecipe::click(), 20, 100, 15000, 21000},
        {"chime", SoundRecipe::chime(), 300, 800, 15000, 21000},
        {"whoosh", SoundRecipe::whoosh(), 200, 500, 12000, 18000},
        {"fanfare", SoundRecipe::fanfare(), 1000, 2500, 18000, 24000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PcmPtr p = synthesize(c.recipe);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->rate, kSoundRate);
        EXPECT_GE(p->lengthMs(), c.minMs);
        EXPECT_LE(p->lengthMs(), c.maxMs);
        Loudness l = loudness(*p);
        EXPECT_GE(l.peak, c.minPeak);
        EXPECT_LE(l.peak, c.maxPeak);
        // A peak alone could be a single spike in silence, so the average level needs a floor too:
        // for music 12000 / 40 = 300.
        EXPECT_GT(l.rms, c.minPeak / 40.0) << "mostly silent";
        // This compares pointers, not samples: the second call must return the very same buffer.
        EXPECT_EQ(synthesize(c.recipe), p) << "made once a process";
    }
}

TEST(Synth, MusicIsSeededAndLoopsWithoutASeam) {
    PcmPtr first = synthesize(SoundRecipe::music(1));
    int distinct = 0;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        PcmPtr p = synthesize(SoundRecipe::music(seed));
        // Seed 1 is the reference and is not compared with itself, so 15 of the 16 seeds can
        // differ from it. The others are not compared with each other.
        if (seed > 1 && p->samples != first->samples) ++distinct;
        EXPECT_GE(p->lengthMs(), 8000);
        EXPECT_LE(p->lengthMs(), 16000);
        // The jump from the last sample back to the first is no bigger than
        // the steps inside the loop.
        int biggestStep = 0;
        // Starts at 1 because the index is unsigned, and i - 1 at 0 would wrap round.
        for (size_t i = 1; i < p->samples.size(); ++i)
            biggestStep = std::max(biggestStep, std::abs(p->samples[i] - p->samples[i - 1]));
        EXPECT_LE(std::abs(p->samples.front() - p->samples.back()), biggestStep);
    }
    EXPECT_EQ(distinct, 15);
}

TEST(Synth, OutOfRangeRecipesAreTamed) {
    // NaN fails every comparison, so a range check that only looks for too small or too large lets
    // it through. The last field is NaN in each round as well.
    for (double pitch : {0.0, -3.0, 1e9, std::nan("")}) {
        PcmPtr p = synthesize({SoundKind::Chime, 0, pitch, std::nan("")});
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->samples.empty());
    }
}

}  // namespace

// The recording back end lets go of ended voices (so long runs stay
// linear) but keeps what they were: their plays, last volume and stops.
TEST(RecordingBackendRecord, EndedVoicesStayOnRecordAndFreeTheirPlaces) {
    Runtime rt;
    RecordingBackend rec(rt.scheduler(), 2);
    auto pcm = synthesize(SoundRecipe::click());
    const VoiceId first = rec.play(pcm, "click", 0, 1, 1);
    // Set while the voice plays. It must still be readable after the voice has ended, when the
    // table below expects 0.25.
    rec.setVolume(first, 0.25);
    const VoiceId second = rec.play(pcm, "click", 0, 1, 1);
    rec.stop(second);
    // The first voice runs out by itself and the second was stopped, so both ways of ending have
    // to free a place.
    rt.advance(pcm->lengthMs() + 1);
    // Both places are free again; both voices are still on record.
    const VoiceId third = rec.play(pcm, "click", 0, 1, 0.5);
    const VoiceId fourth = rec.play(pcm, "click", 0, 1, 0.5);
    EXPECT_NE(third, 0u);
    EXPECT_NE(fourth, 0u);
    // 0 is the answer when no place is free, so it can never be the number of a real voice.
    EXPECT_EQ(rec.play(pcm, "click", 0, 1, 1), 0u) << "two voices at most";
    struct Case {
        VoiceId voice;
        bool playing;
        double volume;
    };
    for (Case c : {Case{first, false, 0.25}, {second, false, 1}, {third, true, 0.5}, {fourth, true, 0.5}}) {
        SCOPED_TRACE(c.voice);
        ASSERT_NE(rec.find(c.voice), nullptr);
        EXPECT_EQ(rec.find(c.voice)->voice, c.voice);
        EXPECT_EQ(rec.isPlaying(c.voice), c.playing);
        EXPECT_EQ(rec.volumeOf(c.voice), c.volume);
    }
    EXPECT_EQ(rec.find(99), nullptr);
    // Five plays were asked for and one was refused; the refused one leaves no entry.
    EXPECT_EQ(rec.plays().size(), 4u);
    // Only the explicit stop is recorded. A voice that reaches its end does not count as stopped.
    EXPECT_EQ(rec.stops().size(), 1u);
    EXPECT_EQ(rec.playing(), (std::vector<std::string>{"click", "click"}));
}

// A long run keeps a bounded record, while the counts per class, the voices
// playing and their volumes stay exact.
TEST(RecordingBackendRecord, ALongRunKeepsABoundedRecordAndExactCounts) {
    ql::Runtime rt;
    ql::RecordingBackend rec(rt.scheduler(), 4);
    auto pcm = ql::synthesize(ql::SoundRecipe::click());
    // This voice holds one of the four places for the whole run and is the oldest entry, so it
    // would be the first to go if trimming looked at age alone.
    const VoiceId music = rec.play(pcm, "soundBg", 0, INT_MAX, 0.5);
    // Ten times what is kept is always even, so adding 7 makes the count odd. Even turns play
    // knock, which therefore gets one play more than click.
    constexpr size_t kClicks = 10 * ql::RecordingBackend::kKept + 7;
    for (size_t i = 0; i < kClicks; ++i) {
        const VoiceId v = rec.play(pcm, i % 2 ? "click" : "knock", 0, 1, 1);
        ASSERT_NE(v, 0u);
        rec.setVolume(v, 0.75);
        // Without the stop the three remaining places would fill up, as the clock never advances,
        // and the fourth play would return 0.
        rec.stop(v);
    }
    EXPECT_EQ(rec.countPlays("click"), kClicks / 2);
    EXPECT_EQ(rec.countPlays("knock"), kClicks - kClicks / 2);
    EXPECT_EQ(rec.countPlays("soundBg"), 1u);
    EXPECT_EQ(rec.countPlays("drum"), 0u);
    for (size_t n : {rec.plays().size(), rec.volumeChanges().size(), rec.stops().size()}) {
        // The record may grow to twice kKept before it is cut, but a cut must leave at least kKept
        // entries.
        EXPECT_GE(n, ql::RecordingBackend::kKept);
        EXPECT_LE(n, 2 * ql::RecordingBackend::kKept);
    }
    // Voice numbers are handed out one after another, so the last click has the music's number
    // plus the number of clicks.
    EXPECT_EQ(rec.plays().back().voice, music + kClicks) << "the latest plays are kept";
    EXPECT_EQ(rec.playing(), std::vector<std::string>{"soundBg"});
    ASSERT_NE(rec.find(music), nullptr) << "a voice that plays on stays found";
    EXPECT_EQ(rec.find(music)->className, "soundBg");
    EXPECT_EQ(rec.volumeOf(music), 0.5);
}
