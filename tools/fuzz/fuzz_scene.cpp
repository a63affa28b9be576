// libFuzzer targets: any bytes as a scene file must give a module or a clean
// error, and a made module must survive a few frames of play; fuzz_scene_draw
// (QL_FUZZ_DRAW) also draws each frame, so the drawing code meets the same
// inputs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"
#ifdef QL_FUZZ_DRAW
#include "ql/render.hpp"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (ql::setLogQuiet(true), true);
    (void)quiet;
    std::string error;
    auto scene = ql::parseScene(reinterpret_cast<const char*>(data), size, error);
    if (!scene) return 0;
    ql::Runtime rt;
    ql::ModuleDef def;
    def.name = scene->module;
    rt.registry().add(def);
    auto m = rt.createModule(scene, error);
    if (!m) return 0;
    rt.stage().addChild(m->rootShared());
#ifdef QL_FUZZ_DRAW
    ql::Renderer r(800, 480);
    r.render(rt.stage());
#endif
    rt.pointerDown(400, 240);
    rt.pointerUp(400, 240);
    rt.advance(200);
#ifdef QL_FUZZ_DRAW
    r.render(rt.stage());
#endif
    rt.unload(*m);
    return 0;
}
