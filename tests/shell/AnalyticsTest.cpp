// Analytics records are composed from their parts; the three host calls reach the tracker class.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "GALogSender.h"
#include "ShellFixture.h"

namespace {

// Parses the JSON that GALogSender composes and checks its fields, then checks that the static
// tracker calls arrive at the desktop host as recorded Java calls. The sender is a singleton
// created by share(), so TearDown destroys it and the next test starts with a new one.
class Analytics : public ShellFixture {
  protected:
    void TearDown() override {
        GALogSender::destroyInstance();
        ShellFixture::TearDown();
    }
    static rapidjson::Document parse(const std::string& text) {
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value. The text is printed to show what failed to parse.
        EXPECT_FALSE(doc.HasParseError()) << text;
        return doc;
    }
};

TEST_F(Analytics, RecordsJoinTheirPartsAndScaleBusinessAmounts) {
    GALogSender* sender = GALogSender::share();
    EXPECT_EQ(sender, GALogSender::share());
    EXPECT_EQ(sender->getSessionId(), 0);  // no game clock yet

    auto design = parse(sender->makeDesignRecord("A:b:c:d", 1));
    EXPECT_STREQ(design["event_id"].GetString(), "A:b:c:d");
    EXPECT_EQ(design["value"].GetDouble(), 1.0);

    auto business = parse(sender->makeBusinessRecord("RUBY:buy:x", 5, "ruby", "AREA_LEVEL_"));
    // Business amounts are multiplied by 100, so 5 becomes 500; the design value above stays 1.
    EXPECT_EQ(business["amount"].GetInt64(), 500);
    EXPECT_STREQ(business["currency"].GetString(), "ruby");
    EXPECT_STREQ(business["user_id"].GetString(), "-1");

    auto init = parse(sender->makeInitRecord());
    EXPECT_STREQ(init["platform"].GetString(), "Android");
    EXPECT_STREQ(init["sdk_version"].GetString(), "rest api v2");

    // The composed forms deliver nowhere and never fail.
    sender->sendDesignEvent("A", "b", "c", "d", 1, "AREA_LEVEL_", 0, 0);
    sender->sendBusinessEvent("A", "b", "c", "d", 5, "ruby", "AREA_LEVEL_");
    sender->sendErrorEvent("reconect_dis", "error");
    sender->sendUserEvent();
}

TEST_F(Analytics, TrackerCallsReachTheHostAndAreSkippedWhenItLacksThem) {
    GALogSender::sendLogStartQel();
    GALogSender::sendLogConnectSucessQel();
    GALogSender::initQelTracker("tillora_th");
    auto calls = host::DesktopHost::shared().calls();
    // Fatal, since the checks below index the list. No handler was registered for these methods,
    // yet the host still records each attempt.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].classPath, "com/qel/veltaro/QELLog");
    EXPECT_EQ(calls[0].method, "sendLogStart");
    EXPECT_EQ(calls[1].method, "sendLogConnectSucess");
    EXPECT_EQ(calls[2].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[2].args, std::vector<host::Value>{std::string("tillora_th")});
}

}  // namespace
