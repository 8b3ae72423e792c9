// Auto play's settings (the packs in file order, the auto products once each in id order, the order
// cap) and its commands: the request bodies byte for byte and the replies read back, the stand-in
// server's own bodies included.
#include <gtest/gtest.h>

#include "Game/AutoPlay/AutoPlayConfigObject.h"
#include "Game/AutoPlay/net/ReceiveBuyPackAutoPlay.h"
#include "Game/AutoPlay/net/ReceiveDataAutoPlay.h"
#include "Game/AutoPlay/net/SendBuyPackAutoPlay.h"
#include "Game/AutoPlay/net/SendGetDataAutoPlay.h"
#include "Game/AutoPlay/net/SendItemAutoMap.h"
#include "Network/packet/CommandId.h"
#include "helper/HelperFixture.h"
#include "server/standin/AutoPlayScenario.h"
#include "support/Replies.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

template <class Packet>
Bytes bodyOf(const Packet& packet) {
    // Copies what putData has written so far, so putData has to be called first.
    return Bytes(packet.getData(), packet.getData() + packet.getSize());
}

// Wraps a body as an accepted reply, with result code 0. The readers are given a raw pointer into
// the returned vector, so tests keep it in a named variable while they read.
std::vector<char> payload(int command, const Bytes& body) {
    return testsupport::replyPayload(command, 0, body);
}

TEST(AutoPlaySettings, PacksComeInFileOrderAndABrokenPackIsLeftOut) {
    const auto packs = AutoPlayConfigObject::readPacks(
        R"({"dogCare": {"3": {"ruby": 20, "time": 86400}, "1": {"ruby": 5, "time": 3600},
                        "2": {"ruby": 10, "time": 10800}, "x": {"ruby": 1, "time": 1},
                        "4": {"ruby": "many", "time": 5}, "5": {"time": 7}}})",
        "dogCare");
    // Four of the six entries remain: 3, 1, 2 and x, in the order written rather than by id. Entry
    // 4 is dropped because its ruby price is text, and entry 5 because it has none.
    ASSERT_EQ(packs.size(), 4u);
    EXPECT_EQ(packs[0].id, 3);
    EXPECT_EQ(packs[0].ruby, 20);
    EXPECT_EQ(packs[1].id, 1);
    EXPECT_EQ(packs[1].time, 3600);
    EXPECT_EQ(packs[2].id, 2);
    EXPECT_EQ(packs[3].id, 0);  // a name without leading digits
    EXPECT_TRUE(AutoPlayConfigObject::readPacks(R"({"dogCare": {}})", "ufos").empty());
    // A missing section and text that is not JSON both give an empty list instead of an error.
    EXPECT_TRUE(AutoPlayConfigObject::readPacks("not json", "ufos").empty());
}

// These tests check the settings of the app package rather than JSON written in the test, so they
// run on the helper fixture.
class AutoPlayShippedSettings : public helpertest::HelperFixture {};

TEST_F(AutoPlayShippedSettings, TheAppPackagesPacksAndProductsAreRead) {
    AutoPlayConfigObject* settings = AutoPlayConfigObject::share();
    ASSERT_EQ(settings->getUfosConfiglist().size(), 3u);
    EXPECT_EQ(settings->getUfosConfiglist()[2].time, 86400);
    EXPECT_EQ(settings->getDogCareConfigList()[0].ruby, 5);
    const auto& products = settings->getListProductAuto();
    EXPECT_TRUE(std::is_sorted(products.begin(), products.end()));
    EXPECT_NE(std::find(products.begin(), products.end(), "crop_wheat"), products.end());
    // The cap does not depend on the product, so even an unknown id gets 50.
    EXPECT_EQ(settings->getNumMaxOrderItem("anything"), 50);
}

TEST(AutoPlayProtocol, RequestBodies) {
    SendGetDataAutoPlay data;
    data.putData();
    EXPECT_EQ(data.getCommandId(), 20020);
    // The request has no parameters but still carries one byte, a 0.
    EXPECT_EQ(bodyOf(data), Bytes{0});
    SendBuyPackAutoPlay buy;
    buy.putData(2, 2);
    EXPECT_EQ(bodyOf(buy), (Bytes{2, 2}));
    // Two records of ids of one and two bytes: 19 bytes.
    SendItemAutoMap orders;
    orders.putData({{"a", 3}, {"bc", 50}});
    EXPECT_EQ(orders.getCommandId(), 20022);
    // The ids and the counts are two separate lists, each led by its length in two bytes, high
    // byte first. The ids take 2 + (2 + 1) + (2 + 2) = 9 bytes and the counts 2 + 4 + 4 = 10,
    // which makes 19. The order of both lists must match, as only the position links a count to
    // its id.
    EXPECT_EQ(bodyOf(orders), (Bytes{0, 2, 0, 1, 'a', 0, 2, 'b', 'c', 0, 2, 0, 0, 0, 3, 0, 0, 0, 50}));
    SendItemAutoMap none;
    none.putData({});
    // An empty order list still writes both lengths, hence four zero bytes.
    EXPECT_EQ(bodyOf(none), (Bytes{0, 0, 0, 0}));
    // A list longer than the buffer is cut whole records at a time.
    std::vector<std::pair<std::string, int>> many(3000, {"product_bread", 1});
    SendItemAutoMap cut;
    cut.putData(many);
    // Each record takes 2 + 13 + 4 = 19 bytes, so 3000 of them with the two lengths would need
    // 57004. The list has to be cut before writing, because a record written in part would leave
    // the ids and counts out of step.
    EXPECT_FALSE(cut.writeOverflowed());
    EXPECT_LE(cut.getSize(), SendItemAutoMap::kCapacity);
}

TEST(AutoPlayProtocol, RepliesReadTheirRecords) {
    standin::AutoPlayState state;
    state.dogCareEnd = (1LL << 32) + 9;
    state.ufoEnd = 1700003600;
    state.ufoActive = true;
    state.orders = {{"crop_wheat", 4}, {"good_egg", 2}};
    const auto bytes = payload(cmd::kGetDataAutoPlay, standin::AutoPlayScenario::stateBody(state));
    ReceiveDataAutoPlay reply(bytes.data(), static_cast<int>(bytes.size()));
    reply.readData();
    ASSERT_FALSE(reply.readPastEnd());
    // The end travels as 64 bits but is kept in 32, so 2^32 + 9 comes out as its low half, 9. An
    // end such as 1700003600 fits and is unchanged.
    EXPECT_EQ(reply.timeDogCare, 9);
    EXPECT_EQ(reply.timeUfos, 1700003600);
    EXPECT_FALSE(reply.activeDogCare);
    EXPECT_TRUE(reply.activeUfos);
    EXPECT_EQ(reply.items, (std::map<std::string, int>{{"crop_wheat", 4}, {"good_egg", 2}}));

    // No entries still sets the times and flags; a repeated item keeps its first count; a count
    // byte of 128 and more reads none.
    const struct {
        Bytes body;
        std::map<std::string, int> items;
    } cases[] = {
        {WireWriter().i64(5).i64(6).u8(1).u8(1).u8(0).bytes(), {}},
        {WireWriter().i64(5).i64(6).u8(1).u8(1).u8(2).text("a").i32(1).text("a").i32(2).bytes(), {{"a", 1}}},
        {WireWriter().i64(5).i64(6).u8(1).u8(1).u8(200).text("a").i32(1).bytes(), {}},
    };
    // The bodies share the same times and flags, so these checks prove that the fields ahead of
    // the list are read whatever its count byte says. A count byte of 200 is -56 as a signed byte,
    // so no entry is read.
    for (const auto& c : cases) {
        const auto p = payload(cmd::kGetDataAutoPlay, c.body);
        ReceiveDataAutoPlay r(p.data(), static_cast<int>(p.size()));
        r.readData();
        EXPECT_EQ(r.timeUfos, 6);
        EXPECT_TRUE(r.activeDogCare);
        EXPECT_EQ(r.items, c.items);
    }
    const auto buy = payload(cmd::kBuyPackAutoPlay, WireWriter().i64(1700010800).u8(1).bytes());
    ReceiveBuyPackAutoPlay bought(buy.data(), static_cast<int>(buy.size()));
    bought.readData();
    EXPECT_FALSE(bought.readPastEnd());
    EXPECT_EQ(bought.timeEnd, 1700010800);
    EXPECT_EQ(bought.kind, 1);
    const auto refused = payload(cmd::kBuyPackAutoPlay, {});
    ReceiveBuyPackAutoPlay none(refused.data(), static_cast<int>(refused.size()));
    none.readData();
    // An empty body does not stop readData; it only raises this flag. A caller has to check it
    // before relying on the end time or the kind.
    EXPECT_TRUE(none.readPastEnd());
}

}  // namespace
