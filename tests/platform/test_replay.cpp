// The replay driver's refusal of malformed lines.
#include "fixture.hpp"
#include "replay.hpp"

namespace {

TEST(ReplayDriver, MalformedWaitsAreRefusedAndTimeStandsStill) {
    qltest::ModuleFixture fx;
    fx.load(qltest::scene(""));
    ql::replay::Driver driver(fx.rt);
    for (const char* line : {"wait", "wait -5", "wait abc", "wait 1e19", "wait 1e300", "wait 4e12", "wait 5 6"}) {
        SCOPED_TRACE(line);
        std::string error;
        const ql::TimeMs before = fx.rt.now();
        EXPECT_FALSE(driver.runLine(line, error));
        EXPECT_NE(error.find("wait"), std::string::npos) << error;
        EXPECT_EQ(fx.rt.now(), before);
    }
    std::string error;
    EXPECT_TRUE(driver.runLine("wait 2500", error)) << error;
    EXPECT_EQ(fx.rt.now(), 2500);
}

}  // namespace
