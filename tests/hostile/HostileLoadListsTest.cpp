// The farm load's lists as long as their count allows, answered by the stand-in server as the load's
// own requests go out: the map holds one object per tile and a house the animals or pets its table
// allows, what is left out is logged once, and a list that no request of the load asked for is
// dropped whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Model.h"
#include "Game/Production/Coop.h"
#include "Game/Production/PetCoop.h"
#include "Network/packet/CommandId.h"
#include "server/standin/Wire.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::Bytes;
using standin::FrameServer;
using standin::Request;
using standin::WireWriter;

constexpr int kLongest = 32767;  // a 16-bit count's top
// A tile that no object of the stand-in farm holds.
constexpr int kX = 25, kY = 25;
constexpr int kSide = GameWorld::kMaxTile - GameWorld::kMinTile;
// A list past 64 KB travels in a frame with the four-byte length.
standin::SendOptions longFrame() {
    standin::SendOptions o;
    o.longLength = true;
    return o;
}

struct LongList {
    int command;
    int typeCode;  // of the objects the list places
    const char* logged;
    std::function<Bytes()> body;
};

Bytes fields() {
    WireWriter w;
    w.i16(kLongest);
    for (int i = 0; i < kLongest; ++i) w.text("").i32(kX).i32(kY).i32(0).i32(500000 + i).text("").i64(0);
    return w.bytes();
}

Bytes coops() {
    WireWriter w;
    w.i16(kLongest);
    for (int i = 0; i < kLongest; ++i) w.text("chicken_habitat").i32(kX).i32(kY).i32(510000 + i).i32(0);
    return w.bytes();
}

Bytes machines() {
    WireWriter w;
    w.i16(kLongest);
    for (int i = 0; i < kLongest; ++i)
        w.text("feed_mill").i32(kX).i32(kY).i32(0).i32(520000 + i).i64(0).i32(2).i64(0).i16(0).i16(0);
    for (int i = 0; i < kLongest; ++i) w.i64(0).text("");
    for (int i = 0; i < kLongest; ++i) w.i32(1);
    return w.bytes();
}

Bytes fruitTrees() {
    WireWriter w;
    w.i16(kLongest);
    for (int i = 0; i < kLongest; ++i)
        w.text("fruit_apple")
            .i32(kX)
            .i32(kY)
            .i32(0)
            .i32(530000 + i)
            .i64(0)
            .i32(1)
            .text("tool_axe")
            .i32(0)
            .i16(0);
    for (int i = 0; i < kLongest; ++i) w.u8(0);
    return w.bytes();
}

Bytes mapItems() {
    WireWriter w;
    w.i16(kLongest);
    for (int i = 0; i < kLongest; ++i) w.text("forest_tree").i32(kX).i32(kY).i32(0).i32(540000 + i);
    return w.bytes();
}

Bytes decorations() {
    WireWriter w;
    w.i16(0).i16(kLongest);
    for (int i = 0; i < kLongest; ++i) w.text("deco_bench").i32(550000 + i).i32(kX).i32(kY).u8(0);
    return w.bytes();
}

Bytes petHouses() {
    WireWriter w;
    w.i16(kLongest);
    for (int i = 0; i < kLongest; ++i)
        w.text("pet_house_dog").i32(kX).i32(kY).i32(560000 + i).i32(0).i32(0).u8(0);
    return w.bytes();
}

class HostileLoadLists : public farmtest::PlayerSession {
  protected:
    // The load's answer to `command` is the body given, in place of the stand-in farm's.
    void answer(int command, Bytes body) {
        server.on(command, [command, body](FrameServer& s, const Request& r) {
            s.reply(r, {command, 0, body}, longFrame());
        });
    }
    static int countOfType(int typeCode) {
        int n = 0;
        for (Model* model : game->world->getModels()) n += model->getType() == typeCode;
        return n;
    }
    void deliver(int command, const Bytes& body) {
        listener->onReceived(testsupport::replyPacket(command, 0, body).get());
        frame();
    }

    testsupport::LogCapture log;
};

// Every object of a list on one tile: the first is placed, the rest left out with one line (each used
// to become a map object, and the load's tile stood a minute or more behind the loading screen).
class HostileLoadListOnOneTile : public HostileLoadLists, public ::testing::WithParamInterface<LongList> {};

TEST_P(HostileLoadListOnOneTile, KeepsOneObjectAndLogsTheRestOnce) {
    const LongList& list = GetParam();
    answer(list.command, list.body());
    ASSERT_TRUE(loadOwnFarm());
    frames(5);
    EXPECT_EQ(countOfType(list.typeCode), 1);
    Model* kept = game->world->getModelByPosLogic(eng::Point(kX, kY), false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getType(), list.typeCode);
    EXPECT_EQ(log.count(list.logged), 1u) << log.text().substr(0, 2000);
    // The work is the kept objects' and the records', not one line or object per record.
    EXPECT_LT(log.lines.size(), 2000u);
    EXPECT_LT(game->world->getModels().size(), 200u);
}

INSTANTIATE_TEST_SUITE_P(
    LoadLists, HostileLoadListOnOneTile,
    ::testing::Values(
        LongList{cmd::kGetFarmData, 2, "fields: 32766 records on tiles already taken", fields},
        LongList{cmd::kGetCoopData, 3, "coops: 32766 records on tiles already taken", coops},
        LongList{cmd::kGetMachineData, 5, "machines: 32766 records on tiles already taken", machines},
        LongList{cmd::kGetFruitTreeData, 8, "fruit trees: 32766 records on tiles already taken", fruitTrees},
        LongList{cmd::kGetMapItemData, 12, "map items: 32766 records on tiles already taken", mapItems},
        LongList{cmd::kGetDecoData, 6, "decorations: 32766 records on tiles already taken", decorations},
        LongList{cmd::kGetDataPetCoop, 13, "pet houses: 32766 records on tiles already taken", petHouses}),
    [](const ::testing::TestParamInfo<LongList>& info) { return std::to_string(info.param.command); });

// A house takes the animals or pets its table allows; the rest of a list naming it is left out.
TEST_F(HostileLoadLists, AHouseTakesWhatItsTableAllows) {
    WireWriter animals;
    animals.i16(kLongest);
    for (int i = 0; i < kLongest; ++i) animals.i32(570000 + i).i32(201).text("chicken").i64(0);
    answer(cmd::kGetAnimalData, animals.bytes());
    WireWriter pets;
    pets.i16(kLongest);
    for (int i = 0; i < kLongest; ++i) pets.i32(580000 + i).i32(801).text("pet_dog").i64(0).u8(0);
    answer(cmd::kGetDataPet, pets.bytes());
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(
        waitFor([] { return game->petCoopById.count(801) && game->petCoopById[801]->getCurNumPet(); }));
    frames(5);
    Coop* coop = game->coopById.at(201);
    EXPECT_GT(coop->getMaxPet(), 0);
    EXPECT_EQ(coop->getcurrentPet(), coop->getMaxPet());
    PetCoop* house = game->petCoopById.at(801);
    EXPECT_EQ(house->getCurNumPet(), static_cast<int>(house->getTrays().size()));
    EXPECT_EQ(log.count("animals: " + std::to_string(kLongest - coop->getMaxPet()) +
                        " records past a full house left out"),
              1u);
    EXPECT_EQ(log.count("pets: " + std::to_string(kLongest - house->getCurNumPet()) +
                        " records past a full house left out"),
              1u);
    EXPECT_LT(log.lines.size(), 2000u);
}

// A friend's farm: its decorations, one per tile over the whole map, fill the tiles left free once.
TEST_F(HostileLoadLists, AFriendsDecorationsFillTheFreeTilesOnce) {
    ASSERT_TRUE(loadOwnFarm());
    friendMgr = new FriendMgr();
    // The friend's farm is empty but for its decorations, one per tile over the whole map.
    server.on(cmd::kGetFriendData, [](FrameServer& s, const Request& r) {
        standin::WireReader in(r.body);
        in.text();
        const std::string set = in.text();
        WireWriter w;
        if (set == "DecoModel") {
            w.i16(0).i16(kLongest);
            for (int i = 0; i < kLongest; ++i)
                w.text("deco_bench")
                    .i32(600000 + i)
                    .i32(GameWorld::kMinTile + i % kSide)
                    .i32(GameWorld::kMinTile + i / kSide % kSide)
                    .u8(0);
            s.reply(r, {cmd::kGetDecoData, 0, w.bytes()}, longFrame());
            return;
        }
        const std::pair<const char*, int> lists[] = {
            {"FieldModel", cmd::kGetFarmData},      {"FruitTreeModel", cmd::kGetFruitTreeData},
            {"CoopModel", cmd::kGetCoopData},       {"PetHouseModel", cmd::kGetDataPetCoop},
            {"AnimalModel", cmd::kGetAnimalData},   {"PetModel", cmd::kGetDataPet},
            {"MapItemModel", cmd::kGetMapItemData}, {"MachineModel", cmd::kGetMachineData}};
        for (const auto& list : lists)
            if (set == list.first) s.reply(r, {list.second, 0, WireWriter().i16(0).bytes()});
    });
    ASSERT_TRUE(friendMgr->visitFriendFromId(900001));
    ASSERT_TRUE(waitFor([] { return game->farmLoaded; }));
    frames(5);
    int decorations = 0;
    for (int x = GameWorld::kMinTile; x < GameWorld::kMaxTile; ++x) {
        for (int y = GameWorld::kMinTile; y < GameWorld::kMaxTile; ++y) {
            const eng::Point tile(static_cast<float>(x), static_cast<float>(y));
            int here = 0;
            for (Model* model : game->world->getModels())
                here += model->getType() == 6 && model->getPosLogic() == tile;
            EXPECT_LE(here, 1) << x << " " << y;
            decorations += here;
        }
    }
    EXPECT_GT(decorations, kSide * kSide / 2);
    EXPECT_EQ(log.count("decorations: " + std::to_string(kLongest - decorations) + " records on tiles"), 1u)
        << log.text().substr(0, 2000);
    friendMgr->backHome();
    frames(5);
    delete friendMgr;
    friendMgr = nullptr;
}

// After the load, a list that answers no request changes nothing on the map.
TEST_F(HostileLoadLists, AListNoRequestOfTheLoadAskedForIsDropped) {
    ASSERT_TRUE(loadOwnFarm());
    frames(30);
    const std::vector<LongList> lists = {
        {cmd::kGetFarmData, 2, "", fields},        {cmd::kGetCoopData, 3, "", coops},
        {cmd::kGetMachineData, 5, "", machines},   {cmd::kGetFruitTreeData, 8, "", fruitTrees},
        {cmd::kGetMapItemData, 12, "", mapItems},  {cmd::kGetDecoData, 6, "", decorations},
        {cmd::kGetDataPetCoop, 13, "", petHouses},
    };
    for (const LongList& list : lists) {
        SCOPED_TRACE(list.command);
        const size_t models = game->world->getModels().size();
        const int requests = static_cast<int>(commands().size());
        log.clear();
        deliver(list.command, list.body());
        EXPECT_EQ(game->world->getModels().size(), models);
        EXPECT_EQ(game->world->getModelByPosLogic(eng::Point(kX, kY), false), nullptr);
        EXPECT_TRUE(log.has("farm list " + std::to_string(list.command) +
                            " answers no request of this load, dropped"));
        frames(5);
        EXPECT_EQ(static_cast<int>(commands().size()), requests) << "the load chain does not go on";
    }
    WireWriter animals;
    animals.i16(1).i32(590000).i32(201).text("chicken").i64(0);
    const int chickens = game->coopById.at(201)->getcurrentPet();
    deliver(cmd::kGetAnimalData, animals.bytes());
    EXPECT_EQ(game->coopById.at(201)->getcurrentPet(), chickens);
}

}  // namespace
