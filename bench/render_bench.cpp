// A frame (one tick and a full draw) of a busy stage, and the load of a
// large scene file. Figures are kept in docs/performance.md.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/render.hpp"
#include "ql/runtime.hpp"

namespace {

// 300 placed clips, each of its own symbol with a rounded box, a badge and a label.
std::string busyStage() {
    std::string s = R"(<scene module="Busy" root="Room"><symbol name="Room"><art>)"
                    R"(<rect x="0" y="0" w="800" h="480" fill="#20304a"/></art>)";
    for (int i = 0; i < 300; ++i)
        s += "<place name=\"c" + std::to_string(i) + "\" symbol=\"Card" + std::to_string(i) + "\" x=\"" +
             std::to_string(i % 20 * 40) + "\" y=\"" + std::to_string(i / 20 * 32) + "\"/>";
    s += "</symbol>";
    for (int i = 0; i < 300; ++i)
        s += "<symbol name=\"Card" + std::to_string(i) + "\"><art>" +
             R"(<roundrect x="0" y="0" w="60" h="40" r="6" fill="#3a7" stroke="#fff" line="1.5"/>)" +
             R"(<ellipse x="44" y="4" w="12" h="12" fill="#c84"/>)" +
             R"(<text x="0" y="12" w="60" h="20" size="14" color="#fff" align="center">Item )" +
             std::to_string(i) + "</text></art></symbol>";
    return s + "</scene>";
}

// About 100 KB: symbols with art, placements and keyframes.
std::string bigScene() {
    std::string s = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                    R"(<scene module="Big" fps="24" width="800" height="480" root="Main">)"
                    R"(<symbol name="Main" frames="40"><label frame="1" name="start"/><label frame="20" name="play"/>)";
    for (int i = 0; i < 60; ++i)
        s += "<place name=\"p" + std::to_string(i) + "\" symbol=\"Part" + std::to_string(i) + "\" frames=\"1-40\" x=\"" +
             std::to_string(i * 13 % 800) + "\" y=\"" + std::to_string(i * 7 % 480) + "\"/>";
    s += "</symbol>";
    for (int i = 0; s.size() < 100 * 1024; ++i) {
        std::string n = std::to_string(i);
        s += "<symbol name=\"Part" + n + "\" frames=\"10\" w=\"80\" h=\"40\"><label frame=\"5\" name=\"open\"/>" +
             R"(<art frames="1-4"><rect x="0" y="0" w="80" h="40" fill="#345" stroke="#fff" line="2"/>)" +
             R"(<poly points="0,0 40,20 80,0" fill="#9ab"/><text x="0" y="8" w="80" h="24" size="16" color="#fff">Part )" +
             n + "</text></art>" + R"(<art frames="5-10"><roundrect x="0" y="0" w="80" h="40" r="8" fill="#a63"/></art>)" +
             R"(<place name="knob" symbol="Knob" frames="1-10" x="60" y="10"><key frame="1" x="60"/><key frame="10" x="70" alpha="0.5"/></place>)" +
             R"(<textfield name="label" frames="5-10" x="4" y="4" w="72" h="20" size="12" color="#fff">open</textfield>)" +
             "</symbol>";
    }
    s += R"(<symbol name="Knob" w="10" h="10"><art><ellipse x="0" y="0" w="10" h="10" fill="#fc0"/></art></symbol>)";
    return s + "</scene>";
}

std::shared_ptr<ql::Module> make(ql::Runtime& rt, const std::string& name, const std::string& xml) {
    rt.registry().add(ql::ModuleDef{name, {}, {}});
    std::string err;
    auto data = ql::parseScene(xml.data(), xml.size(), err);
    auto m = data ? rt.createModule(data, err) : nullptr;
    if (!m) ql::logLine("bench: " + err);
    return m;
}

// One tick and a full draw. Zooming changes the scale every frame, so no
// cached art fits: the worst case.
void Frame(benchmark::State& state, bool zooming) {
    ql::Runtime rt;
    auto m = make(rt, "Busy", busyStage());
    if (!m) return state.SkipWithError("scene did not load");
    rt.stage().addChild(m->rootShared());
    ql::Renderer renderer;
    renderer.render(rt.stage());  // the first frame fills the caches
    int step = 0;
    for (auto _ : state) {
        if (zooming) m->root()->scaleX = m->root()->scaleY = 1 + 0.001 * (++step % 500);
        rt.tick();
        renderer.render(rt.stage());
        benchmark::DoNotOptimize(renderer.pixels());
    }
    rt.unload(*m);
}
BENCHMARK_CAPTURE(Frame, cached, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, zooming, true)->Unit(benchmark::kMicrosecond);

// A screenshot of the busy stage (draw and PNG), at the default and at the
// test screenshots' fast compression, with one renderer kept throughout.
void Screenshot(benchmark::State& state, ql::Renderer::Png png) {
    ql::Runtime rt;
    auto m = make(rt, "Busy", busyStage());
    if (!m) return state.SkipWithError("scene did not load");
    rt.stage().addChild(m->rootShared());
    ql::Renderer renderer;
    const std::string path = (std::filesystem::temp_directory_path() / "ql-bench-shot.png").string();
    for (auto _ : state) {
        rt.tick();
        if (!renderer.screenshot(rt.stage(), path, png)) return state.SkipWithError("could not write");
    }
    std::filesystem::remove(path);
    rt.unload(*m);
}
BENCHMARK_CAPTURE(Screenshot, small, ql::Renderer::Png::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Screenshot, fast, ql::Renderer::Png::Fast)->Unit(benchmark::kMillisecond);

// An idle tick: nothing changes, so renderIfChanged only computes the
// picture's key and draws nothing.
void IdleTick(benchmark::State& state) {
    ql::Runtime rt;
    auto m = make(rt, "Busy", busyStage());
    if (!m) return state.SkipWithError("scene did not load");
    rt.stage().addChild(m->rootShared());
    ql::Renderer renderer;
    renderer.render(rt.stage());
    for (auto _ : state) {
        rt.tick();
        if (renderer.renderIfChanged(rt.stage())) return state.SkipWithError("an idle tick drew");
    }
    rt.unload(*m);
}
BENCHMARK(IdleTick)->Unit(benchmark::kMicrosecond);

void SceneLoad(benchmark::State& state) {
    std::string xml = bigScene();
    ql::Runtime rt;
    rt.registry().add(ql::ModuleDef{"Big", {}, {}});
    for (auto _ : state) {
        std::string err;
        auto data = ql::parseScene(xml.data(), xml.size(), err);
        auto m = data ? rt.createModule(data, err) : nullptr;
        if (!m) return state.SkipWithError(err.c_str());
        state.PauseTiming();
        rt.unload(*m);
        m.reset();
        state.ResumeTiming();
    }
    state.counters["KB"] = double(xml.size()) / 1024;
}
BENCHMARK(SceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
