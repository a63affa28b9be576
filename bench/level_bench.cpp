// Each level: loading its scene file, and one frame (tick and draw) of a busy
// screen reached by real input.
#include <benchmark/benchmark.h>

#include <string>

#include "all_levels.hpp"
#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/render.hpp"
#include "session.hpp"

namespace {

struct LevelCase {
    const char* name;
    const char* script;  // replay lines that lead to a busy screen
};

// The busiest screens: the finale or a full view with the board or slots shown.
const LevelCase kLevels[] = {
    {"Tarnwick", "click play_btn\nwait 500\n"},
    {"Olvenrise", "click play_btn\nwait 500\n"},
    {"Brisdane", "click gameMc.playbtn\nwait 500\n"},
    {"Vestabel", "click gameMc.playbtn\nwait 500\n"},
};

std::string scenePath(const LevelCase& c) { return std::string("levels/") + c.name + "/" + c.name + ".scn"; }

void LevelLoad(benchmark::State& state, const LevelCase* c) {
    ql::setLogQuiet(true);
    std::string bytes;
    if (!ql::readFile(std::string(QL_SOURCE_DIR) + "/" + scenePath(*c), bytes)) {
        state.SkipWithError("level not built");
        return;
    }
    ql::Runtime rt;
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

void LevelFrame(benchmark::State& state, const LevelCase* c) {
    ql::setLogQuiet(true);
    ql::replay::Session session(QL_SOURCE_DIR, {registerAllLevels});
    std::string error;
    if (!session.startModule(scenePath(*c), error) || !session.driver().runScript(c->script, c->name, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    ql::Renderer r;
    for (auto _ : state) {
        session.runtime().tick();
        r.render(session.runtime().stage());
    }
}

const int registered = [] {
    for (const auto& c : kLevels) {
        benchmark::RegisterBenchmark((std::string("LevelLoad/") + c.name).c_str(), LevelLoad, &c)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("LevelFrame/") + c.name).c_str(), LevelFrame, &c)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

}  // namespace
