/*
 * Routes the engine's log into a vector and checks formatting, the length limit and that a failed
 * assertion logs and carries on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

struct Captured {
    std::vector<std::string> lines;
    // The sink holds this object's address, so the object must stay in place until its destructor
    // removes the sink.
    Captured() {
        eng::setLogSink([this](eng::LogLevel, const std::string& tag, const std::string& line) {
            lines.push_back(tag + ": " + line);
        });
    }
    ~Captured() { eng::setLogSink(nullptr); }
};

TEST(Log, FormatsLikePrintfAndFailedAssertionsContinue) {
    Captured c;
    eng::log("%d coins, %s", 42, "ok");
    std::string longText(5000, 'x');
    eng::log("%s", longText.c_str());
    std::string runaway(eng::kMaxLogLine * 3, 'y');
    eng::log("%s%s", runaway.c_str(), "tail");
    ENG_ASSERT(1 + 1 == 2, "holds");
    ENG_ASSERT(false, "texture missing");
    // Three log calls plus one failed assertion; the one that holds logs nothing. ASSERT stops
    // here, before a short vector would be indexed.
    ASSERT_EQ(c.lines.size(), 4u);
    EXPECT_EQ(c.lines[0], "engine: 42 coins, ok");
    EXPECT_EQ(c.lines[1].size(), std::string("engine: ").size() + 5000);
    EXPECT_EQ(c.lines[2].size(), std::string("engine: ").size() + eng::kMaxLogLine);
    EXPECT_NE(c.lines[3].find("texture missing"), std::string::npos);
    EXPECT_NE(c.lines[3].find("TestBody"), std::string::npos);  // the function
    EXPECT_NE(c.lines[3].find("LogTest.cpp:"), std::string::npos);
}

}  // namespace
