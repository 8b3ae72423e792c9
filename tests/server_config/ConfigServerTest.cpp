// The stand-in configuration service answers over loopback what the test chose, and records the
// query it was sent.
#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include "server/config/ConfigServer.h"

namespace {

rapidjson::Document get(standin::ConfigServer& server, const std::string& target, int* status = nullptr) {
    httplib::Client client("127.0.0.1", server.getPort());
    auto res = client.Get(target.c_str());
    rapidjson::Document doc;
    if (!res) {
        ADD_FAILURE() << "no answer";
        return doc;
    }
    if (status) *status = res->status;
    doc.Parse(res->body.c_str());
    return doc;
}

TEST(ConfigServer, AnswersTheChosenConfigurationAndRecordsTheQuery) {
    standin::ConfigServer server;
    ASSERT_GT(server.start(), 0);
    EXPECT_EQ(server.getLinkRequest(), "http://127.0.0.1:" + std::to_string(server.getPort()) + "/config");

    server.answerNormal("127.0.0.1", 4100, "127.0.0.2", 4101);
    rapidjson::Document doc = get(server, "/config?uId=-1&ver=100&store=16%20");
    EXPECT_EQ(doc["man"].GetInt(), 0);
    EXPECT_STREQ(doc["store"]["ip"].GetString(), "127.0.0.1");
    EXPECT_EQ(doc["store"]["port"].GetInt(), 4100);
    EXPECT_STREQ(doc["chat"]["ip"].GetString(), "127.0.0.2");
    EXPECT_EQ(doc["chat"]["port"].GetInt(), 4101);
    EXPECT_FALSE(doc.HasMember("country"));

    server.answerNormal("127.0.0.1", 4100, "127.0.0.1", 4101, std::string("th"));
    EXPECT_STREQ(get(server, "/config")["country"].GetString(), "th");

    server.answerMaintenance("back soon");
    doc = get(server, "/config");
    EXPECT_EQ(doc["man"].GetInt(), 1);
    EXPECT_STREQ(doc["txt"].GetString(), "back soon");
    EXPECT_FALSE(doc.HasMember("store"));

    int status = 0;
    server.answerRaw("oops", 503);
    get(server, "/config", &status);
    EXPECT_EQ(status, 503);

    auto requests = server.getRequests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].target, "/config?uId=-1&ver=100&store=16%20");
    EXPECT_EQ(requests[0].uId, "-1");
    EXPECT_EQ(requests[0].ver, "100");
    EXPECT_EQ(requests[0].store, "16 ");
    server.stop();
}

}  // namespace
