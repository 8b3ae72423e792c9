// The stand-in configuration service answers over loopback what the test chose, and records the
// query it was sent.
#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <set>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "server/config/ConfigServer.h"
#include "server/standin/AvatarPicture.h"
#include "server/standin/FriendFarm.h"

namespace {

// Fetches one target from the server and returns the body parsed as JSON. When no answer comes,
// the test is marked as failed, the document stays null and status keeps the caller's value. A
// body that is not JSON only sets the document's own parse error, so a plain text answer can still
// be checked by its status.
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

    // The fifth argument is what adds "country"; the answer above was set without it and had no
    // such member. The parsed temporary lives until the end of the whole statement, so the string
    // it hands out can still be compared here.
    server.answerNormal("127.0.0.1", 4100, "127.0.0.1", 4101, std::string("th"));
    EXPECT_STREQ(get(server, "/config")["country"].GetString(), "th");

    server.answerMaintenance("back soon");
    doc = get(server, "/config");
    EXPECT_EQ(doc["man"].GetInt(), 1);
    EXPECT_STREQ(doc["txt"].GetString(), "back soon");
    // The maintenance answer replaces the earlier one entirely: the store address set before must
    // not show through.
    EXPECT_FALSE(doc.HasMember("store"));

    int status = 0;
    server.answerRaw("oops", 503);
    get(server, "/config", &status);
    EXPECT_EQ(status, 503);

    auto requests = server.getRequests();
    // One request for each get above: normal, with country, maintenance and raw.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].target, "/config?uId=-1&ver=100&store=16%20");
    EXPECT_EQ(requests[0].uId, "-1");
    EXPECT_EQ(requests[0].ver, "100");
    // The target is recorded as sent, with its %20, while the store value is decoded and keeps its
    // trailing space.
    EXPECT_EQ(requests[0].store, "16 ");
    server.stop();
}

}  // namespace

namespace {

// The friends' avatars lead to the stand-ins' own address, which serves each as a picture the game
// decodes, so that the desktop host downloads them without reaching outside.
TEST(ConfigServer, ServesTheFriendsAvatarsAsPicturesFromItsOwnAddress) {
    standin::ConfigServer server;
    server.onGetFile("/avatar/", "image/png",
                     [](const std::string& name) { return standin::avatarPng(name); });
    ASSERT_GT(server.start(), 0);
    standin::FriendFarm friends;
    ASSERT_TRUE(friends.load(std::string(FARM_TEST_ASSETS) + "/standin/friend.json"));
    const std::string link = server.getFileLink("/avatar/");
    friends.serveAvatarsFrom(link);

    const std::vector<standin::FriendPlayer> following = friends.following();
    ASSERT_FALSE(following.empty());
    httplib::Client client("127.0.0.1", server.getPort());
    std::set<uint32_t> colours;
    for (const standin::FriendPlayer& p : following) {
        ASSERT_EQ(p.avatar.compare(0, link.size(), link), 0) << p.avatar;
        // The client already holds host and port, so only the path from "/avatar/" onwards is
        // requested.
        auto res = client.Get(p.avatar.substr(p.avatar.find("/avatar/")).c_str());
        ASSERT_TRUE(res) << p.avatar;
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
        eng::Image picture;
        ASSERT_TRUE(
            picture.initWithImageData(reinterpret_cast<const uint8_t*>(res->body.data()), res->body.size()))
            << p.avatar;
        EXPECT_EQ(picture.getWidth(), 64);
        EXPECT_EQ(picture.getHeight(), 64);
        colours.insert(picture.pixelAt(32, 32));
    }
    // Each picture adds its centre pixel to a set, so two friends with the same colour there would
    // leave the set smaller than the list.
    EXPECT_EQ(colours.size(), following.size()) << "two friends look alike";
    // The configuration is still answered beside the pictures.
    EXPECT_EQ(get(server, "/config")["man"].GetInt(), 0);
}

}  // namespace
