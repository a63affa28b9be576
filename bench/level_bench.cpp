// Every registered level: loading its scene file, its busiest screen warm and
// cold, the press on Play, and every screen of its walkthrough. Figures are
// kept in docs/performance.md; run with --benchmark_repetitions=5 and read
// the minimum, since the build machine is shared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "all_levels.hpp"
#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/render.hpp"
#include "ql/sound.hpp"
#include "session.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameGoalMs = 0.5, kFirstFrameGoalMs = 8;

struct Level {
    std::string name;
    std::string scene;        // relative to the source folder
    std::string walkthrough;  // its replay script's text
};

std::string sourcePath(const std::string& rel) { return std::string(QL_SOURCE_DIR) + "/" + rel; }

// Every level of the build that has a scene file and a walkthrough.
const std::vector<Level>& levels() {
    static const std::vector<Level> all = [] {
        std::vector<Level> out;
        for (const BuiltLevel& built : kBuiltLevels) {
            std::string name(built.name);
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
            Level l{name, "levels/" + name + "/" + name + ".scn", {}};
            if (!fs::exists(sourcePath(l.scene)) || !ql::readFile(sourcePath("tests/walkthroughs/" + lower + ".replay"), l.walkthrough))
                continue;
            out.push_back(std::move(l));
        }
        return out;
    }();
    return all;
}

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// This thread's processor time: the build machine is shared, and time
// spent waiting for a core is not the game's.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A full draw of the screen as it stands (no tick: the walkthrough's state,
// its clock included, stays as the script left it).
double timeDraw(ql::replay::Session& s, ql::Renderer& r) {
    double start = threadCpuMs();
    r.render(s.runtime().stage());
    return threadCpuMs() - start;
}

// Plays the level's walkthrough; at each screenshot (the screens it shows a
// player) calls onScreen(index, file) instead of writing it, and stops once
// that returns false.
bool playWalkthrough(const Level& l, ql::replay::Session& s, std::string& error,
                     const std::function<bool(int, const std::string&)>& onScreen) {
    if (!s.startModule(l.scene, error)) return false;
    std::istringstream in(l.walkthrough);
    int screen = 0, n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = ql::replay::splitWords(line);
        if (w.empty() || w[0][0] == '#' || w[0] == "module") continue;
        if (w[0] == "screenshot") {
            if (!onScreen(screen++, w.size() > 1 ? w[1] : "")) return true;
            continue;
        }
        std::string why;
        if (!s.driver().runLine(line, why)) {
            error = l.name + ":" + std::to_string(n) + ": " + line + ": " + why;
            return false;
        }
    }
    return true;
}

struct ScreenTimes {
    std::string file;
    double warmMs = 0, coldMs = 0;  // each the best of a few
};

// Every walkthrough screen's draw, warm (its pictures cached) and cold (a
// new screen: the cache emptied, as when the player arrives), each the best
// of a few, in processor time.
std::vector<ScreenTimes> measureScreens(const Level& l, std::string& error) {
    std::vector<ScreenTimes> out;
    ql::replay::Session s(QL_SOURCE_DIR, {registerAllLevels});
    ql::Renderer r;
    bool ok = playWalkthrough(l, s, error, [&](int, const std::string& file) {
        ScreenTimes t{file, 1e9, 1e9};
        for (int i = 0; i < 3; ++i) {
            r.dropCachedArt();
            t.coldMs = std::min(t.coldMs, timeDraw(s, r));
        }
        for (int i = 0; i < 7; ++i) t.warmMs = std::min(t.warmMs, timeDraw(s, r));
        out.push_back(t);
        return true;
    });
    if (!ok) out.clear();
    return out;
}

// The level's busiest walkthrough screen (slowest warm frame), found once a run.
int busiestScreen(const Level& l, std::string& error) {
    static std::map<std::string, int> found;
    if (auto it = found.find(l.name); it != found.end()) return it->second;
    auto screens = measureScreens(l, error);
    if (screens.empty()) return -1;
    auto worst = std::max_element(screens.begin(), screens.end(),
                                  [](const ScreenTimes& a, const ScreenTimes& b) { return a.warmMs < b.warmMs; });
    return found[l.name] = int(worst - screens.begin());
}

// Reaches the level's busiest screen in s.
bool reachBusiest(const Level& l, ql::replay::Session& s, benchmark::State& state) {
    std::string error;
    int target = busiestScreen(l, error);
    std::string file;
    if (target < 0 || !playWalkthrough(l, s, error, [&](int i, const std::string& f) {
            file = f;
            return i < target;
        })) {
        state.SkipWithError(error.c_str());
        return false;
    }
    state.SetLabel(file);
    return true;
}

void LevelLoad(benchmark::State& state, const Level* l) {
    ql::setLogQuiet(true);
    std::string bytes;
    if (!ql::readFile(sourcePath(l->scene), bytes)) {
        state.SkipWithError("level not built");
        return;
    }
    ql::Runtime rt;
    rt.setService(std::make_shared<ql::SoundSystem>(rt, std::make_shared<ql::SilentBackend>()));
    registerAllLevels(rt.registry());
    for (auto _ : state) {
        std::string error;
        auto m = ql::moduleFromBytes(rt, bytes, error);
        if (!m) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.PauseTiming();
        rt.unload(*m);
        m.reset();
        rt.flush();
        state.ResumeTiming();
    }
    state.counters["KB"] = double(bytes.size()) / 1024;
}

void LevelFrame(benchmark::State& state, const Level* l) {
    ql::setLogQuiet(true);
    ql::replay::Session s(QL_SOURCE_DIR, {registerAllLevels});
    if (!reachBusiest(*l, s, state)) return;
    ql::Renderer r;
    for (auto _ : state) {
        s.runtime().tick();
        r.render(s.runtime().stage());
    }
}

void LevelFirstFrame(benchmark::State& state, const Level* l) {
    ql::setLogQuiet(true);
    ql::replay::Session s(QL_SOURCE_DIR, {registerAllLevels});
    if (!reachBusiest(*l, s, state)) return;
    ql::Renderer r;
    r.render(s.runtime().stage());  // the renderer has drawn before, as the game's has
    for (auto _ : state) {
        state.PauseTiming();
        r.dropCachedArt();
        state.ResumeTiming();
        s.runtime().tick();
        r.render(s.runtime().stage());
    }
}

// The first line that clicks a play button, as the player's first press.
std::string playClick(const Level& l) {
    std::istringstream in(l.walkthrough);
    for (std::string line; std::getline(in, line);) {
        auto w = ql::replay::splitWords(line);
        if (w.size() == 2 && w[0] == "click" && w[1].find("play") != std::string::npos) return w[1];
    }
    return {};
}

// The worst single update (no drawing) of the press on Play, its release and
// the half second of frames after it, on a level just loaded.
void LevelPlay(benchmark::State& state, const Level* l) {
    ql::setLogQuiet(true);
    std::string path = playClick(*l);
    if (path.empty()) {
        state.SkipWithError("no play button in the walkthrough");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        ql::replay::Session s(QL_SOURCE_DIR, {registerAllLevels});
        std::string error, why;
        if (!s.startModule(l->scene, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // As the window does: the press does not wait for the level's music.
        s.runtime().service<ql::SoundSystem>()->setStartWhenReady(true);
        ql::Clip* button = s.driver().resolve(path, why);
        ql::Point at;
        if (!button || !s.driver().pointOn(button, at, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.ResumeTiming();
        auto& rt = s.runtime();
        double worst = 0;
        auto update = [&](const std::function<void()>& fn) {
            auto start = Clock::now();
            fn();
            worst = std::max(worst, msSince(start));
        };
        update([&] { rt.pointerDown(at.x, at.y); });
        update([&] { rt.pointerUp(at.x, at.y); });
        const ql::TimeMs frame = 1000 / rt.fps();
        for (ql::TimeMs t = 0; t < 500; t += frame) update([&] { rt.advance(frame); });
        state.SetIterationTime(worst / 1000);
    }
}

// Every walkthrough screen once: the worst warm and cold frame and how many
// screens miss the frame goals (the label names the worst screens).
void WalkthroughScreens(benchmark::State& state, const Level* l) {
    ql::setLogQuiet(true);
    for (auto _ : state) {
        std::string error;
        auto screens = measureScreens(*l, error);
        if (screens.empty()) {
            state.SkipWithError(error.empty() ? "no screens" : error.c_str());
            return;
        }
        auto byWarm = [](const ScreenTimes& a, const ScreenTimes& b) { return a.warmMs < b.warmMs; };
        auto byCold = [](const ScreenTimes& a, const ScreenTimes& b) { return a.coldMs < b.coldMs; };
        const ScreenTimes& warm = *std::max_element(screens.begin(), screens.end(), byWarm);
        const ScreenTimes& cold = *std::max_element(screens.begin(), screens.end(), byCold);
        state.counters["screens"] = double(screens.size());
        state.counters["warm_ms"] = warm.warmMs;
        state.counters["cold_ms"] = cold.coldMs;
        state.counters["warm_over"] = double(std::count_if(screens.begin(), screens.end(), [](auto& t) { return t.warmMs > kFrameGoalMs; }));
        state.counters["cold_over"] = double(std::count_if(screens.begin(), screens.end(), [](auto& t) { return t.coldMs > kFirstFrameGoalMs; }));
        state.SetLabel(warm.file + " " + cold.file);
    }
}

double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Made in main, after static initialisation: the levels register through
// data of their own that may not be ready before it.
void registerLevelBenchmarks() {
    for (const Level& l : levels()) {
        auto add = [&](const char* kind, auto fn) {
            return benchmark::RegisterBenchmark((std::string(kind) + "/" + l.name).c_str(), fn, &l)
                ->ComputeStatistics("min", minimum);
        };
        add("LevelLoad", LevelLoad)->Unit(benchmark::kMillisecond);
        add("LevelFrame", LevelFrame)->Unit(benchmark::kMicrosecond);
        add("LevelFirstFrame", LevelFirstFrame)->Unit(benchmark::kMillisecond);
        add("LevelPlay", LevelPlay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
        add("WalkthroughScreens", WalkthroughScreens)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerLevelBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
