// Every registered level, new ones included with no edit here: it loads
// alone with no engine fault, and its scene holds every symbol, label, frame
// and instance that its code and data name (what the engines and the role
// classes describe), so an edit on one side cannot silently break the other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "all_levels.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/scene_refs.hpp"
#include "session.hpp"
#include "support/level_test.hpp"

namespace {

std::vector<std::string> levelNames() {
    ql::ModuleRegistry reg;
    registerAllLevels(reg);
    return reg.names();
}

class EveryLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, LoadsCleanAndItsSceneHoldsWhatItsCodeNames) {
    namespace fs = std::filesystem;
    const std::string name = GetParam();
    const fs::path dataDir = fs::temp_directory_path() / ("scene-check-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(dataDir);
    ::setenv("QL_DATA_DIR", dataDir.c_str(), 1);
    ql::LogCapture log;
    {
        ql::replay::Session session(QL_SOURCE_DIR, {registerAllLevels});
        std::string error;
        ASSERT_TRUE(session.startModule("levels/" + name + "/" + name + ".scn", error)) << error;
        EXPECT_EQ(qltest::engineFaults(log), std::vector<std::string>{});

        const ql::Module& module = *session.module();
        const ql::ModuleDef* def = module.def();
        ASSERT_TRUE(def);
        ql::SceneRefs refs;
        for (auto& describe : def->sceneRefs) describe(module, refs);
        std::vector<std::string> undescribed;
        for (auto& [cls, make] : def->classes) {
            if (def->shared.count(cls)) continue;
            refs.symbol(cls, "class " + cls);
            if (!def->described.count(cls)) undescribed.push_back(cls);
        }
        EXPECT_EQ(undescribed, std::vector<std::string>{}) << "classes bound without their scene description";
        EXPECT_EQ(ql::checkSceneRefs(module.scene(), refs), std::vector<std::string>{});
        // What the data waits for is set by something, or the level declares it.
        for (auto& f : refs.flagsRead)
            EXPECT_TRUE(refs.flagsSet.count(f) || module.root()->queryFlag(f)) << "nothing sets flag " << f;
    }
    fs::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(levelNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
