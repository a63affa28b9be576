#pragma once
// A runtime with one module made from an inline scene and registered classes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ql/loader.hpp"
#include "ql/log.hpp"
#include "ql/runtime.hpp"

namespace qltest {

struct ModuleFixture {
    ql::Runtime rt;
    ql::ModuleDef def;
    std::shared_ptr<ql::Module> module;

    explicit ModuleFixture(std::string name = "T") { def.name = std::move(name); }

    // Parses the scene, makes the module and puts its root on the stage.
    ql::Clip* load(const std::string& sceneXml) {
        rt.registry().add(def);
        std::string error;
        module = ql::moduleFromBytes(rt, sceneXml, error);
        EXPECT_TRUE(module) << error;
        if (!module) return nullptr;
        rt.stage().addChild(module->rootShared());
        return module->root();
    }
    ql::Clip* root() const { return module ? module->root() : nullptr; }
    void click(ql::Clip* c) {
        auto b = c->stageBounds();
        double x = b.x + b.w / 2, y = b.y + b.h / 2;
        rt.pointerMove(x, y);
        rt.pointerDown(x, y);
        rt.pointerUp(x, y);
    }
};

// A scene with one root symbol named like the module.
inline std::string scene(const std::string& body, const std::string& extraSymbols = "",
                         const std::string& module = "T", int frames = 1) {
    return "<scene module=\"" + module + "\" root=\"" + module + "\"><symbol name=\"" + module + "\" frames=\"" +
           std::to_string(frames) + "\">" + body + "</symbol>" + extraSymbols + "</scene>";
}

}  // namespace qltest
