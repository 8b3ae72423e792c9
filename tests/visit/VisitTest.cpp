// Visiting other farms against the stand-in server and coming home: the session cleaned, the friend
// farm's data-set chain in its order with its bodies, the load ending on the machines, and the way home
// reloading the own farm from the player information.
#include <gtest/gtest.h>

#include "Network/packet/CommandId.h"
#include "Utility/FriendObj.h"
#include "VisitFixture.h"
#include "support/ServerRequests.h"

namespace visittest {
namespace {

// Requests only the own farm's load sends.
const int kOwnFarmOnly[] = {cmd::kGetFarmData,    cmd::kGetCoopData,    cmd::kGetAnimalData,
                            cmd::kGetMachineData, cmd::kGetMapItemData, cmd::kGetFruitTreeData,
                            cmd::kGetStorageData, cmd::kGetPosStorage,  cmd::kGetAchievementData,
                            cmd::kGetDataPetCoop, cmd::kGetDataPet,     cmd::kGetPlayerInfo,
                            cmd::kDeviceInfo,     cmd::kUpdateRuby};

class Visit : public VisitSession {};

TEST_F(Visit, FriendFarmLoadsThroughTheFriendDataChain) {
    loadOwnFarm();
    const int me = dataMgr->getMyInfo()->getUId();
    game->loadedPartCount = 3;  // left by the own farm
    ASSERT_TRUE(friendMgr->visitFriendFromId(kFriend));
    // The session is cleaned for the new farm and the loading screen is up.
    EXPECT_FALSE(game->farmLoaded);
    EXPECT_EQ(game->loadedPartCount, 0);
    EXPECT_EQ(game->loadStep, 0);
    EXPECT_TRUE(preloader.isVisible());
    EXPECT_FALSE(Game::isMyFarm());
    EXPECT_EQ(dataMgr->getCurrentInfo()->getUId(), kFriend);
    ASSERT_TRUE(finishLoad());

    // The chain: the fields, then the land parts and four data sets, each reply asking for the next.
    const std::vector<int> expected{cmd::kGetFriendData, cmd::kGetPlayerInfoSocial, cmd::kGetExpansionData,
                                    cmd::kGetFriendData, cmd::kGetFriendData,       cmd::kGetFriendData,
                                    cmd::kGetFriendData, cmd::kGetFriendData,       cmd::kGetFriendData,
                                    cmd::kGetFriendData, cmd::kGetFriendData};
    const std::vector<int> all = commands();
    ASSERT_GE(all.size(), expected.size());
    EXPECT_EQ(std::vector<int>(all.begin(), all.begin() + expected.size()), expected);
    EXPECT_EQ(dataSets(),
              (std::vector<std::string>{"FieldModel", "FruitTreeModel", "DecoModel", "CoopModel",
                                        "PetHouseModel", "AnimalModel", "PetModel", "MapItemModel",
                                        "MachineModel", "Storage", "FishingModel", "HoneyBeeDataModel"}));
    const auto friendRequests = server.requestsFor(cmd::kGetFriendData);
    EXPECT_EQ(friendRequests[0].body, friendData(kFriend, "FieldModel"));
    EXPECT_EQ(friendRequests[8].body, friendData(kFriend, "MachineModel"));
    // 12001 = 30 E1, then "900002", "MachineModel" and the zero byte.
    EXPECT_EQ(
        friendRequests[8].frame,
        (standin::Bytes{0x90, 0x00, 0x1A, 0x01, 0x2E, 0xE1, 0x00, 0x06, '9', '0', '0', '0', '0', '2', 0x00,
                        0x0C, 'M',  'a',  'c',  'h',  'i',  'n',  'e',  'M', 'o', 'd', 'e', 'l', 0x00}));
    EXPECT_EQ(server.requestsFor(cmd::kGetPlayerInfoSocial)[0].body, userId(kFriend));
    EXPECT_EQ(server.requestsFor(cmd::kGetExpansionData)[0].body, userId(kFriend));

    // The machines' reply completed the load: every part of the friend's farm was placed.
    EXPECT_TRUE(game->farmLoaded);
    EXPECT_FALSE(preloader.isVisible());
    EXPECT_EQ(game->loadedPartCount, 8);
    EXPECT_TRUE(sent(cmd::kGetDataMine));
    EXPECT_TRUE(sent(cmd::kGetEventInfo));
    for (int command : kOwnFarmOnly) EXPECT_FALSE(sent(command)) << command;
    // The completion asks for the friend's road shop and the visited farm's own data sets.
    ASSERT_EQ(server.requestsFor(cmd::kGetShopData).size(), 1u);
    EXPECT_EQ(server.requestsFor(cmd::kGetShopData)[0].body, userId(kFriend));

    // The profile reply filled the visited player's record; the own record is untouched.
    UserInfo* shown = dataMgr->getCurrentInfo();
    EXPECT_EQ(shown->getFarmName(), "Willow farm");
    EXPECT_EQ(shown->getSocialName(), "willow");
    EXPECT_EQ(shown->getLevel(), 9);
    EXPECT_TRUE(shown->canVisitFacebook());
    EXPECT_EQ(shown->getIdFacebook(), "100000002");
    EXPECT_EQ(dataMgr->getMyInfo()->getUId(), me);
    EXPECT_NE(dataMgr->getMyInfo()->getFarmName(), "Willow farm");
}

TEST_F(Visit, BackHomeReloadsTheOwnFarm) {
    loadOwnFarm();
    const int me = dataMgr->getMyInfo()->getUId();
    ASSERT_TRUE(friendMgr->visitFriendFromId(kFriend));
    ASSERT_TRUE(finishLoad());
    testsupport::clearRequests(server);

    friendMgr->backHome();
    EXPECT_EQ(dataMgr->getCurrentInfo(), dataMgr->getMyInfo());
    EXPECT_TRUE(Game::isMyFarm());
    EXPECT_FALSE(game->farmLoaded);
    EXPECT_TRUE(preloader.isVisible());
    ASSERT_TRUE(finishLoad());
    const std::vector<int> all = commands();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(std::vector<int>(all.begin(), all.begin() + 3),
              (std::vector<int>{cmd::kGetPlayerInfo, cmd::kDeviceInfo, cmd::kGetFarmData}));
    EXPECT_EQ(server.requestsFor(cmd::kGetPlayerInfo)[0].body, userId(2));  // the store type
    EXPECT_EQ(server.requestsFor(cmd::kGetExpansionData)[0].body, userId(me));
    EXPECT_TRUE(sent(cmd::kGetMachineData));
    EXPECT_FALSE(sent(cmd::kGetFriendData));
    EXPECT_EQ(server.requestsFor(cmd::kGetShopData).at(0).body, userId(me));
    EXPECT_FALSE(preloader.isVisible());
}

TEST_F(Visit, AnotherVisitFromAVisitedFarmReplacesTheShownPlayer) {
    loadOwnFarm();
    ASSERT_TRUE(friendMgr->visitFriendFromId(kFriend));
    ASSERT_TRUE(finishLoad());
    UserInfo* visited = dataMgr->getCurrentInfo();
    testsupport::clearRequests(server);

    ASSERT_TRUE(friendMgr->visitFriendFromId(kOtherFriend));
    EXPECT_EQ(dataMgr->getCurrentInfo(), visited);  // the same record, refilled
    EXPECT_EQ(visited->getUId(), kOtherFriend);
    ASSERT_TRUE(finishLoad());
    EXPECT_EQ(server.requestsFor(cmd::kGetFriendData).at(0).body, friendData(kOtherFriend, "FieldModel"));
    // The chain ends on the machines; the completion then asks for the visited farm's own data sets.
    const std::vector<std::string> sets = dataSets();
    ASSERT_GE(sets.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(sets.end() - 4, sets.end()),
              (std::vector<std::string>{"MachineModel", "Storage", "FishingModel", "HoneyBeeDataModel"}));
    EXPECT_EQ(visited->getUId(), kOtherFriend);
}

// The visited player's record is the player state's: refilled by another visit, let go on the way home
// and when a reconnection brings the own farm back, once each time (the sanitizer build fails a record
// leaked, freed twice or read after it went).
TEST_F(Visit, TheVisitedRecordGoesOnceWhicheverWayTheVisitEnds) {
    loadOwnFarm();
    ASSERT_TRUE(friendMgr->visitFriendFromId(kFriend));
    ASSERT_TRUE(finishLoad());
    testsupport::clearRequests(server);
    ASSERT_TRUE(friendMgr->visitFriendFromId(kOtherFriend));
    ASSERT_TRUE(finishLoad());
    testsupport::clearRequests(server);
    friendMgr->backHome();
    EXPECT_EQ(dataMgr->getCurrentInfo(), dataMgr->getMyInfo());
    ASSERT_TRUE(finishLoad());
    testsupport::clearRequests(server);

    ASSERT_TRUE(friendMgr->visitFriendFromId(kFriend));
    ASSERT_TRUE(finishLoad());
    EXPECT_EQ(dataMgr->getCurrentInfo()->getFarmName(), "Willow farm");
    testsupport::clearRequests(server);
    server.closeConnection();
    ASSERT_TRUE(nettest::stepUntil([&] { return !client()->isConnected(); }));
    ASSERT_TRUE(game->reconnect());
    EXPECT_EQ(dataMgr->getCurrentInfo(), dataMgr->getMyInfo());
    ASSERT_TRUE(finishLoad());
    EXPECT_TRUE(Game::isMyFarm());
    EXPECT_TRUE(sent(cmd::kGetFarmData));
    EXPECT_FALSE(sent(cmd::kGetFriendData));
}

TEST_F(Visit, RefusedVisitsChangeNothing) {
    loadOwnFarm();
    const int me = dataMgr->getMyInfo()->getUId();
    // The farm already shown, by id and by row; a row that does not exist; the connect placeholder.
    // The load asks for the friend lists too, so rows may already be there when they answer quickly.
    const int rows = static_cast<int>(friendMgr->getFriendShowList().size());
    EXPECT_FALSE(friendMgr->visitFriendFromId(me));
    EXPECT_FALSE(friendMgr->visiFriend(rows));
    EXPECT_FALSE(friendMgr->visiFriend(-1));
    friendMgr->putItemFacebookToConnect();
    EXPECT_FALSE(friendMgr->visiFriend(rows));
    EXPECT_TRUE(game->farmLoaded);
    EXPECT_EQ(dataMgr->getCurrentInfo(), dataMgr->getMyInfo());
    for (int i = 0; i < 20; ++i) nettest::director()->step(0.025f);
    EXPECT_TRUE(commands().empty());
}

TEST_F(Visit, TheNeighbourFarmIsBuiltLocallyButItsProfileIsAskedFor) {
    loadOwnFarm();
    ASSERT_TRUE(friendMgr->visitFriendFromId(FriendObj::kNeighbourId));
    EXPECT_TRUE(game->farmLoaded);  // completed at once
    EXPECT_FALSE(Game::isMyFarm());
    ASSERT_TRUE(server.waitForCommand(cmd::kGetPlayerInfoSocial));
    EXPECT_EQ(server.requestsFor(cmd::kGetPlayerInfoSocial)[0].body, userId(1));
    // No farm chain is asked for; only the completion's own data sets of the shown farm.
    for (const std::string& set : dataSets())
        EXPECT_TRUE(set == "Storage" || set == "FishingModel" || set == "HoneyBeeDataModel") << set;
}

TEST_F(Visit, AVisitByRowUsesTheFriendListAndVisitingOneselfGoesHome) {
    loadOwnFarm();
    const int me = dataMgr->getMyInfo()->getUId();
    friendMgr->initGame();
    ASSERT_TRUE(nettest::stepUntil([&] { return friendMgr->getObjectFriend(kFriend) != nullptr; }));
    int row = 0;
    while (friendMgr->getItemFriend(row)->uid != kFriend) ++row;
    testsupport::clearRequests(server);
    ASSERT_TRUE(friendMgr->visiFriend(row));
    ASSERT_TRUE(finishLoad());
    EXPECT_EQ(server.requestsFor(cmd::kGetFriendData).at(0).body, friendData(kFriend, "FieldModel"));
    EXPECT_EQ(dataMgr->getCurrentInfo()->getUId(), kFriend);
    testsupport::clearRequests(server);

    // The own player met on another list (a guild, a ranking) takes the player home.
    ASSERT_TRUE(friendMgr->visitFriendFromId(me));
    EXPECT_EQ(dataMgr->getCurrentInfo(), dataMgr->getMyInfo());
    ASSERT_TRUE(finishLoad());
    EXPECT_TRUE(sent(cmd::kGetPlayerInfo));
    EXPECT_FALSE(sent(cmd::kGetFriendData));
}

}  // namespace
}  // namespace visittest
