// The player state: level-ups, item routing, the silo and warehouse, requirements and upgrades, and
// the storage reply.
#include <unistd.h>

#include "Game.h"
#include "Network/QelClient.h"
#include "Network/packet/CmdReceiveGetPlayerInfo.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveBuyMissItemSuccess.h"
#include "Network/packet/ReceiveStorageData.h"
#include "Network/packet/SendGetStorageData.h"
#include "Network/packet/SendUpgradeStorage.h"
#include "TableFixture.h"
#include "Utility/DataUtility.h"
#include "Utility/FriendObj.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"
#include "support/Replies.h"

namespace {

// Tests work on the shared dataMgr, config and the stores behind it, not on objects of their own,
// so each one sets the gold, levels or totals it relies on.
class PlayerState : public TablesTest {
  protected:
    // Building the Game also sets the hooks of DataMgr and Inventory. Steps such as the level-up
    // reward run through them, so without a session the gold and ruby expected below would not
    // arrive.
    void SetUp() override {
        loadShipped();
        // The session lives for the whole test program, as it does in the game.
        if (!game) game = new Game();
    }
    UserInfo* me() { return dataMgr->getMyInfo(); }
    Inventory* store() { return dataMgr->getInventory(); }
};

TEST_F(PlayerState, OneExperienceGainCoveringThreeLevels) {
    // need(2) 25, need(3) 50, need(4) 75: 160 reaches level 4 with 10 left.
    me()->setGold(0);
    // One gain is spent level by level: 160 - 25 = 135, then - 50 = 85, then - 75 = 10. Level 5
    // needs 100, so the count stops at level 4 and the 10 are kept.
    dataMgr->addExp(160);
    EXPECT_EQ(4, me()->getLevel());
    EXPECT_EQ(10, me()->getExp());
    // The bonus of levels 2, 3 and 4, stored by the level-up step.
    EXPECT_EQ(20 + 30 + 40, me()->getGold());
}

// Meeting a requirement exactly is enough to rise, and the experience then starts again at 0.
TEST_F(PlayerState, ExactRequirementLevelsUpToZero) {
    dataMgr->addExp(25);
    EXPECT_EQ(2, me()->getLevel());
    EXPECT_EQ(0, me()->getExp());
    // Exactly 0 left stops the count even when the next requirement would also be covered by 0.
    dataMgr->addExp(-5);
    EXPECT_EQ(2, me()->getLevel());
    // A loss of experience never takes a level back, and the value is allowed to go below 0.
    EXPECT_EQ(-5, me()->getExp());
}

// Starting at level 49, the gain is eleven times the last requirement. Only one share, 1225, is
// taken for level 50; the other ten remain as experience, because there is no level 51 to spend
// them on.
TEST_F(PlayerState, LevelCapTakesOnlyTheLastRequirement) {
    me()->addLevel(MAX_LEVEL - 2);  // level 49
    int need50 = config->getExpByLevel(50);
    dataMgr->addExp(need50 + 10 * need50);
    EXPECT_EQ(MAX_LEVEL, me()->getLevel());
    EXPECT_EQ(10 * need50, me()->getExp());
    // At the cap experience only adds up.
    dataMgr->addExp(5);
    EXPECT_EQ(MAX_LEVEL, me()->getLevel());
    EXPECT_EQ(10 * need50 + 5, me()->getExp());
}

// Rewards cover the levels above the first argument up to the second: from 3 to 5 pays 40 for
// level 4 and 50 for level 5. The call from 5 to 5 covers no level and must not pay level 5 again.
TEST_F(PlayerState, LevelUpRewardsInRisingOrderAndStoredWhenFull) {
    // Level 5 gives ruby as well; level rewards bypass the capacity check.
    dataMgr->doUplevel(3, 5);
    EXPECT_EQ(40 + 50, me()->getGold());
    EXPECT_EQ(1, me()->getXu());
    dataMgr->doUplevel(5, 5);
    EXPECT_EQ(90, me()->getGold());
}

// For these ids false does not mean failure: the amount goes to the player's own counters, and the
// result only says that nothing entered the storage. The key is the exception, as no count of it
// is kept here and it reads 0 afterwards.
TEST_F(PlayerState, RoutingOfSpecialIds) {
    EXPECT_FALSE(dataMgr->addItemInventory("gold", 30, true));
    EXPECT_FALSE(dataMgr->addItemInventory("ruby", 4, true));
    EXPECT_FALSE(dataMgr->addItemInventory("key", 5, true));
    EXPECT_FALSE(dataMgr->addItemInventory("ticket_green", 3, true));
    EXPECT_FALSE(dataMgr->addItemInventory("ticket_animal_2", 2, true));
    EXPECT_EQ(30, dataMgr->getNumItemInventory("gold"));
    EXPECT_EQ(4, dataMgr->getNumItemInventory("ruby"));
    EXPECT_EQ(0, dataMgr->getNumItemInventory("key"));
    EXPECT_EQ(3, dataMgr->getNumItemInventory("ticket_green"));
    EXPECT_EQ(2, dataMgr->getNumItemInventory("ticket_animal_2"));
    // Proves that none of the five special ids also slipped into the warehouse, where ids of
    // unknown type end up.
    EXPECT_TRUE(store()->getWareList().empty());
    // A ticket id the tables do not know holds nothing.
    dataMgr->addTicket("ticket_gold", 3);
    EXPECT_EQ(0, dataMgr->getTicket("ticket_gold"));
    // Other ids go to the storage.
    EXPECT_TRUE(dataMgr->addItemInventory("tool_axe", 2, true));
    EXPECT_EQ(2, dataMgr->getNumItemInventory("tool_axe"));
    // Ruby takes no storage room, so any amount fits. Honey has no known type and is refused by
    // this check.
    EXPECT_TRUE(dataMgr->canAddItemInventory("ruby", 1000000));
    EXPECT_FALSE(dataMgr->canAddItemInventory("honey", 1));
    // Four rubies are held from above: spending exactly that many is allowed, one more is not.
    EXPECT_TRUE(dataMgr->checkUseGem(4, true));
    EXPECT_FALSE(dataMgr->checkUseGem(5, false));
}

TEST_F(PlayerState, RubyIsNeverReadBelowZero) {
    UserInfo info;
    info.setXu(-5);
    EXPECT_EQ(0, info.getXu());
    info.setXu(3);
    info.addXu(-5);
    EXPECT_EQ(0, info.getXu());
    // Had the shortage of 2 been remembered, this would read 0. It reads 2, so going below zero
    // leaves no debt behind for the next gain.
    info.addXu(2);
    EXPECT_EQ(2, info.getXu());
    EXPECT_TRUE(info.isNewUser());
    EXPECT_FALSE(info.isNPC());
}

// The entry carries uid, level, farm name, name and avatar. Gold and ruby are not part of it, so
// the values set beforehand must survive setData.
TEST_F(PlayerState, FriendEntryFillsOnlyItsFiveFields) {
    UserInfo visited;
    visited.setGold(500);
    visited.setXu(7);
    FriendObj entry;
    entry.uid = 1;
    entry.level = 12;
    entry.farmName = "Vale Farm";
    entry.name = "vale";
    entry.avatar = "pic.png";
    visited.setData(&entry);
    // The entry's uid of 1 is what makes the record an NPC; a freshly made UserInfo is not one.
    EXPECT_TRUE(visited.isNPC());
    EXPECT_EQ(12, visited.getLevel());
    EXPECT_EQ("Vale Farm", visited.getFarmName());
    EXPECT_EQ("vale", visited.getSocialName());
    EXPECT_EQ(500, visited.getGold());
    EXPECT_EQ(7, visited.getXu());
    FriendObj back;
    // The way back has to return the same fields, so an entry can pass through a UserInfo without
    // losing its id or picture.
    visited.copyDataToFriendObj(&back);
    EXPECT_EQ(1, back.uid);
    EXPECT_EQ("pic.png", back.avatar);
}

// Room is judged by the stored total, not by adding up the counts, so setting the total alone is
// enough to fill the silo. 46 + 5 = 51 exceeds 50 and is refused whole, with no partial filling;
// 45 + 5 = 50 just fits.
TEST_F(PlayerState, SiloRefusesWhatDoesNotFit) {
    // Level 0: capacity 50.
    store()->setTotalSilo(46);
    EXPECT_FALSE(store()->addItem("crop_wheat", 5, true));
    EXPECT_EQ(46, store()->getTotalSilo());
    EXPECT_EQ(0, store()->getNumSilo("crop_wheat"));
    // Here false does mean a refusal, unlike the false returned for gold or tickets.
    EXPECT_FALSE(dataMgr->addItemInventory("crop_wheat", 5, true));
    store()->setTotalSilo(45);
    EXPECT_TRUE(store()->addItem("crop_wheat", 5, true));
    EXPECT_EQ(50, store()->getTotalSilo());
    EXPECT_EQ(5, store()->getNumSilo("crop_wheat"));
    // Fruit goes to the silo, tools to the warehouse.
    store()->setLevelSilo(1);
    // The silo already holds 50, so these five fit only because level 1 raised the capacity to 75.
    // The axes that follow count against the warehouse's own total and leave the silo's alone.
    EXPECT_TRUE(store()->addItem("fruit_raspberry", 5, true));
    EXPECT_EQ(5, store()->getNumSilo("fruit_raspberry"));
    EXPECT_TRUE(store()->addItem("tool_axe", 5, true));
    EXPECT_EQ(5, store()->getNumWare("tool_axe"));
    EXPECT_EQ(5, store()->getTotalWare());
}

TEST_F(PlayerState, RefusedRemovalsChangeNeitherCountNorTotal) {
    store()->setLevelWare(1);
    ASSERT_TRUE(store()->addSilo("crop_corn", 2, true));
    ASSERT_TRUE(store()->addWare("tool_axe", 2, true));
    // The flag only decides whether room is checked. Taking 3 out of 2 has to fail with either
    // value, and the total must not move when the count doesn't, or later room checks would work
    // with a wrong number.
    for (bool check : {true, false}) {
        EXPECT_FALSE(store()->addSilo("crop_corn", -3, check));
        EXPECT_FALSE(store()->addWare("tool_axe", -3, check));
        EXPECT_EQ(2, store()->getNumSilo("crop_corn"));
        EXPECT_EQ(2, store()->getNumWare("tool_axe"));
        EXPECT_EQ(2, store()->getTotalSilo());
        EXPECT_EQ(2, store()->getTotalWare());
    }
    // Taking exactly what is held removes the entry; a zero addition keeps an entry of 0.
    EXPECT_TRUE(store()->addSilo("crop_corn", -2, true));
    EXPECT_EQ(0u, store()->getSiloList().count("crop_corn"));
    EXPECT_EQ(0, store()->getTotalSilo());
    EXPECT_TRUE(store()->addWare("tool_saw", 0, false));
    EXPECT_EQ(1u, store()->getWareList().count("tool_saw"));
    // An unknown type cannot be checked for room but is kept in the warehouse.
    EXPECT_FALSE(store()->canAddItem("honey", 1));
    EXPECT_TRUE(store()->addItem("honey", 1, true));
    EXPECT_EQ(1, store()->getNumWare("honey"));
}

// The codes seen here are 0 for something short, 1 for enough, 2 for enough but using up the last
// of a crop, and 3 for a short animal ticket.
TEST_F(PlayerState, RequirementCodes) {
    store()->setLevelSilo(1);
    store()->setLevelWare(1);
    ASSERT_TRUE(store()->addItem("crop_wheat", 2, true));
    ASSERT_TRUE(store()->addItem("tool_axe", 1, true));
    // No field on this farm grows wheat, so using the last two warns.
    EXPECT_EQ(2, store()->isRequirementMeet({{"crop_wheat", 2}}));
    EXPECT_EQ(1, store()->isRequirementMeet({{"crop_wheat", 1}}));
    EXPECT_EQ(0, store()->isRequirementMeet({{"crop_wheat", 3}}));
    EXPECT_EQ(3, store()->isRequirementMeet({{"ticket_animal_1", 1}}));
    // The first short entry in key order decides.
    EXPECT_EQ(3, store()->isRequirementMeet({{"ticket_animal_1", 1}, {"tool_axe", 5}}));
    // Keys are visited in the map's order. "crop_corn" comes before "ticket_animal_1", so its 0
    // wins here, while above the ticket came before "tool_axe" and its 3 won.
    EXPECT_EQ(0, store()->isRequirementMeet({{"crop_corn", 1}, {"ticket_animal_1", 1}}));
    // Using up the only axe gives plain 1: the warning for last units is not raised for tools. An
    // amount of 0 gold is met by any purse.
    EXPECT_EQ(1, store()->isRequirementMeet({{"tool_axe", 1}, {"gold", 0}}));
    // The form for a single item reports a short animal ticket as 0. Only the map form gives 3, so
    // the two can't be swapped where that code matters.
    EXPECT_EQ(0, store()->isRequirementMeet("ticket_animal_1", 1));
    EXPECT_EQ(2, store()->isRequirementMeet("crop_wheat", 2));
}

// Three conditions meet in this warning: the item is a crop, the amount uses up all that is
// stored, and no field is growing it. Using 2 of 3 corn leaves a seed, and apples don't count as a
// crop.
TEST_F(PlayerState, LastCropWarningOnlyWhenTheLastUnitsGo) {
    store()->setLevelSilo(1);
    ASSERT_TRUE(store()->addItem("crop_corn", 3, true));
    ASSERT_TRUE(store()->addItem("fruit_apple", 2, true));
    EXPECT_TRUE(store()->checkLastItemAndShowNotify("crop_corn", 3, nullptr));
    EXPECT_FALSE(store()->checkLastItemAndShowNotify("crop_corn", 2, nullptr));
    EXPECT_FALSE(store()->checkLastItemAndShowNotify("fruit_apple", 2, nullptr));
}

TEST_F(PlayerState, UseRequirementIsAllOrNothing) {
    store()->setLevelWare(1);
    ASSERT_TRUE(store()->addItem("tool_axe", 3, true));
    me()->setGold(100);
    // Gold comes first in key order and is affordable, but the axes are one short. If entries were
    // paid while being checked, 50 gold would already be gone; the whole map has to be checked
    // before anything is taken.
    EXPECT_FALSE(store()->useRequirement({{"gold", 50}, {"tool_axe", 4}}));
    EXPECT_EQ(100, me()->getGold());
    EXPECT_EQ(3, store()->getNumWare("tool_axe"));
    EXPECT_TRUE(store()->useRequirement({{"gold", 50}, {"tool_axe", 3}}));
    EXPECT_EQ(50, me()->getGold());
    EXPECT_EQ(0, store()->getNumWare("tool_axe"));
}

// Going from silo level 1 to 2 uses the requirement row of level 2: four nails, four screws and
// four wood panels. The materials lie in the warehouse although it is the silo that grows.
TEST_F(PlayerState, StorageUpgradeChecksFirstAndConsumesTheNextLevel) {
    store()->setLevelSilo(1);
    store()->setLevelWare(3);
    ASSERT_TRUE(store()->addWare("tool_nail", 4, false));
    ASSERT_TRUE(store()->addWare("tool_screw", 4, false));
    ASSERT_TRUE(store()->addWare("tool_woodPanel", 3, false));
    // One panel is short, so the upgrade must leave the level and the other materials as they
    // were.
    EXPECT_FALSE(store()->canUpgradeSilo());
    EXPECT_FALSE(store()->doUpgradeSilo());
    EXPECT_EQ(1, store()->getCurLevelSilo());
    EXPECT_EQ(4, store()->getNumWare("tool_nail"));

    ASSERT_TRUE(store()->addWare("tool_woodPanel", 1, false));
    EXPECT_TRUE(store()->canUpgradeSilo());
    EXPECT_TRUE(store()->doUpgradeSilo());
    EXPECT_EQ(2, store()->getCurLevelSilo());
    EXPECT_EQ(100, store()->getCapacitySiloStorage());
    // Materials used up exactly are removed as entries, not left at 0, so the list ends empty.
    EXPECT_TRUE(store()->getWareList().empty());
    // The server is told once (queued here: no connection).
    EXPECT_EQ(1u, SocketClientMgr::shared()->getQelClient()->outboundSize());
    // The warehouse is at its top level: nothing beyond it.
    EXPECT_TRUE(store()->getRequireUpgradeStogageNextLevel(2).empty());
    // At the top level the requirement is empty, which would be trivially met. The upgrade must
    // still be refused, or the level would climb past the last capacity row, where the capacity is
    // 0.
    EXPECT_FALSE(store()->doUpgradeWare());
    EXPECT_EQ(3, store()->getCurLevelWare());
    EXPECT_TRUE(store()->getRequireUpgradeStogageNextLevel(7).empty());
    // Still the one message of the successful silo upgrade: neither the refused attempt before it
    // nor the refused warehouse upgrade sends anything.
    EXPECT_EQ(1u, SocketClientMgr::shared()->getQelClient()->outboundSize());
}

// Both requests carry a single byte that says which store is meant; the command id alone tells
// reading from upgrading.
TEST(StorageRequests, BodiesAreTheStoreType) {
    SendGetStorageData get;
    get.putData(2);
    EXPECT_EQ(9003, get.getCommandId());
    ASSERT_EQ(1, get.getSize());
    EXPECT_EQ(2, get.getData()[0]);
    SendUpgradeStorage upgrade;
    upgrade.putData(1);
    EXPECT_EQ(9004, upgrade.getCommandId());
    ASSERT_EQ(1, upgrade.getSize());
    EXPECT_EQ(1, upgrade.getData()[0]);
}

TEST_F(PlayerState, StorageReplyReplacesOnlyTheStoresItNames) {
    ASSERT_TRUE(store()->applyStorageJson(R"({"silo": {"crop_wheat": 10}, "siloLevel": 1, "siloTotal": 10,
        "wareHouse": {"food_chicken": 5, "tool_screw": 3}, "wareHouseLevel": 1, "wareHouseTotal": 8})"));
    EXPECT_EQ(10, store()->getNumSilo("crop_wheat"));
    EXPECT_EQ(3, store()->getNumWare("tool_screw"));
    EXPECT_EQ(8, store()->getTotalWare());
    // This reply names only the warehouse, so the silo's items, total and level stay as the first
    // one left them. The named store is replaced, not merged: the screws are gone because the new
    // list doesn't mention them.
    ASSERT_TRUE(store()->applyStorageJson(R"({"wareHouse": {"tool_axe": 2}, "wareHouseLevel": 2,
        "wareHouseTotal": 7})"));
    EXPECT_EQ(10, store()->getNumSilo("crop_wheat"));
    EXPECT_EQ(10, store()->getTotalSilo());
    EXPECT_EQ(1, store()->getCurLevelSilo());
    EXPECT_EQ(0, store()->getNumWare("tool_screw"));
    EXPECT_EQ(2, store()->getNumWare("tool_axe"));
    // The announced total wins over the sum of the counts.
    EXPECT_EQ(7, store()->getTotalWare());
    EXPECT_EQ(2, store()->getCurLevelWare());
}

// A bad id costs only its own entry. The reply as a whole is still accepted and the wheat beside
// it is stored, in contrast to the wrong value types below, which reject everything.
TEST_F(PlayerState, StoredItemsWithUnusableIdsAreLeftOut) {
    ASSERT_TRUE(store()->applyStorageJson(R"({"silo": {"crop_wheat": 10, "../x": 3, "a/b": 1, "": 2},
        "siloLevel": 1, "siloTotal": 10})"));
    EXPECT_EQ(10, store()->getNumSilo("crop_wheat"));
    EXPECT_EQ(0, store()->getNumSilo("../x"));
    EXPECT_EQ(1u, store()->getSiloList().size());
}

TEST_F(PlayerState, MalformedStorageReplyChangesNothing) {
    // Starts with known contents, so a reply that empties the store before it fails is noticed as
    // well as one that writes wrong items.
    ASSERT_TRUE(
        store()->applyStorageJson(R"({"silo": {"crop_wheat": 10}, "siloLevel": 1, "siloTotal": 10})"));
    // Among the cases are counts that are text or fractions, a store without its level and total,
    // and a cut-off text. The one with a valid warehouse followed by a bad silo matters most: both
    // parts have to be checked before either is applied.
    const char* broken[] = {
        "",
        "[1, 2]",
        "{\"silo\": [1]}",
        "{\"silo\": {\"crop_corn\": \"3\"}, \"siloLevel\": 1, \"siloTotal\": 3}",
        "{\"silo\": {\"crop_corn\": 3.5}, \"siloLevel\": 1, \"siloTotal\": 3}",
        "{\"silo\": {\"crop_corn\": 3}}",
        "{\"silo\": {\"crop_corn\": 3}, \"siloLevel\": \"1\", \"siloTotal\": 3}",
        "{\"wareHouse\": {\"tool_axe\": 1}, \"wareHouseLevel\": 1, \"wareHouseTotal\": 1, \"silo\": 4}",
        "{\"silo\": {\"crop_corn\": 3}, \"siloLevel\": 1, \"siloTotal\": 3",
    };
    for (const char* text : broken) {
        EXPECT_FALSE(store()->applyStorageJson(text)) << text;
        EXPECT_EQ(10, store()->getNumSilo("crop_wheat")) << text;
        EXPECT_EQ(0, store()->getNumSilo("crop_corn")) << text;
        // Catches the half-good reply, whose warehouse part would be valid by itself.
        EXPECT_TRUE(store()->getWareList().empty()) << text;
        EXPECT_EQ(1, store()->getCurLevelSilo());
    }
}

// A reply payload: controller id, command id, error code, then the body the writer adds.
template <typename Reply, typename Body>
std::unique_ptr<Reply> reply(int command, int error, Body body) {
    // The bytes are written in the order the reply reads them, so a body callback must put its
    // fields in that order too.
    CPacket bytes(4096);
    bytes.putByte(1);
    bytes.putShort(command);
    bytes.putByte(error);
    body(bytes);
    auto r = std::make_unique<Reply>(bytes.getData(), bytes.getSize());
    // readData has to run before the reply is handed on, since constructing it does not parse the
    // fields. It runs here while the packet that holds the bytes still exists.
    r->readData();
    return r;
}

TEST_F(PlayerState, StorageAndBoughtItemRepliesApplyOnlyWithoutError) {
    const std::string json = R"({"wareHouse": {"tool_axe": 2}, "wareHouseLevel": 1, "wareHouseTotal": 2})";
    // The body is valid and only the error code differs from the second reply, so the code alone
    // must stop the items from being stored.
    auto failed = reply<ReceiveStorageData>(cmd::kGetStorageData, 5, [&](CPacket& p) { p.putString(json); });
    dataMgr->initInventory(failed.get());
    EXPECT_EQ(0, store()->getNumWare("tool_axe"));
    auto storage = reply<ReceiveStorageData>(cmd::kGetStorageData, 0, [&](CPacket& p) { p.putString(json); });
    dataMgr->initInventory(storage.get());
    EXPECT_EQ(2, store()->getNumWare("tool_axe"));

    // Builds the server's answer to a purchase of three axes; only the error code varies between
    // the calls.
    auto bought = [](int error) {
        return reply<ReceiveBuyMissItemSuccess>(cmd::kBuyMissItem, error, [](CPacket& p) {
            p.putString("tool_axe");
            p.putInt(3);
        });
    };
    // An answer with no purchase asked credits nothing.
    dataMgr->processBuyItemMissSuccess(bought(0).get());
    EXPECT_EQ(2, store()->getNumWare("tool_axe"));
    me()->setXu(10);
    // Asks for three axes at a price of 4 rubies. After the answer with an error the player must
    // have all 10 rubies and still the same two axes.
    ASSERT_TRUE(dataMgr->sendBuyItemMiss("tool_axe", 3, 4));
    dataMgr->processBuyItemMissSuccess(bought(1).get());
    EXPECT_EQ(2, store()->getNumWare("tool_axe"));
    EXPECT_EQ(me()->getXu(), 10);
    // Bought items are stored even beyond the warehouse's room.
    store()->setTotalWare(75);
    // The warehouse is now at its level 1 capacity of 75, yet the three axes are added to the two.
    // Two requests were made but only one succeeded, so the rubies end at 10 - 4 = 6.
    ASSERT_TRUE(dataMgr->sendBuyItemMiss("tool_axe", 3, 4));
    dataMgr->processBuyItemMissSuccess(bought(0).get());
    EXPECT_EQ(5, store()->getNumWare("tool_axe"));
    EXPECT_EQ(me()->getXu(), 6);
}

// Ownership follows which record is shown. While a friend's farm is on screen, clean() must not
// empty the player's own warehouse; back on the own farm it does.
TEST_F(PlayerState, FarmOwnershipAndCleaning) {
    EXPECT_TRUE(dataMgr->isMyFarm());
    me()->setUId(42);
    UserInfo friendInfo;
    friendInfo.setUId(7);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(friendInfo));
    EXPECT_FALSE(dataMgr->isMyFarm());
    ASSERT_TRUE(store()->addWare("tool_axe", 1, false));
    dataMgr->clean();
    EXPECT_EQ(1, store()->getNumWare("tool_axe"));
    dataMgr->showOwnFarm();
    dataMgr->clean();
    EXPECT_TRUE(store()->getWareList().empty());
    EXPECT_EQ(1, store()->getTotalWare());
}

// One visited player's record at a time. The player information that comes while the own id is still
// unknown is the own player's whatever farm is shown: it fills the own record from the one shown,
// which then goes (the sanitizer build fails a record leaked or read after it went).
TEST_F(PlayerState, OneVisitedRecordAtATimeAndTheOwnInformationEndsIt) {
    auto first = std::make_unique<UserInfo>();
    first->setUId(7);
    dataMgr->showVisitedPlayer(std::move(first));
    auto second = std::make_unique<UserInfo>();
    second->setUId(8);
    // The address is kept before the move, because the unique_ptr is empty afterwards. It may be
    // compared only while this record is the one shown; initPlayerInfo below ends the record's
    // life.
    UserInfo* shown = second.get();
    dataMgr->showVisitedPlayer(std::move(second));
    EXPECT_EQ(dataMgr->getCurrentInfo(), shown);
    // An id of -1 marks the own player as not yet known, which is the case this test needs. It has
    // to hold before the reply is applied.
    ASSERT_EQ(me()->getUId(), -1);

    const std::vector<char> payload = testsupport::replyPayload(cmd::kGetPlayerInfo, 0);
    CmdReceiveGetPlayerInfo reply(payload.data(), static_cast<int>(payload.size()));
    // The payload has no player fields, so they are set directly on the reply object, and readData
    // is not called.
    reply.gold = 1234;
    reply.level = 4;
    dataMgr->initPlayerInfo(&reply);
    // Compared with me() and not with the old pointer, since the visited record no longer exists
    // here.
    EXPECT_EQ(dataMgr->getCurrentInfo(), me());
    EXPECT_EQ(me()->getGold(), 1234);
    EXPECT_EQ(me()->getLevel(), 4);
}

TEST_F(PlayerState, AccountChangeStoresTheUserIdBeforeTheSign) {
    // Static so that the lambda below can use it without a capture. The process id keeps test
    // programs running side by side out of each other's folder.
    static const std::string folder =
        ::testing::TempDir() + "tables_userdata_" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(folder);
    // The settings ask the platform for their folder through this Java call, so answering it here
    // sends the file to the temporary folder. It has to be in place before the account change
    // writes anything.
    host::DesktopHost::shared().on(host::PhoneUtility::kClass, "getExternalDataPath", "()Ljava/lang/String;",
                                   [](const std::vector<host::Value>&) { return host::Value(folder); });
    auto visited = std::make_unique<UserInfo>();
    visited->setUId(9);
    dataMgr->showVisitedPlayer(std::move(visited));
    // Called while a visited farm is shown. The new id and sign must be readable from the own
    // record and from the current one alike, whichever farm is on screen.
    dataMgr->changeGameData(77, "sig-77");
    EXPECT_EQ(77, me()->getUId());
    EXPECT_EQ(77, dataMgr->getCurrentInfo()->getUId());
    EXPECT_EQ("sig-77", me()->getSign());
    EXPECT_EQ("sig-77", dataMgr->getCurrentInfo()->getSign());
    dataMgr->showOwnFarm();
    // What a restart reads back.
    DataUtility::purgeSharedUserDefault();
    EXPECT_EQ("77", DataUtility::sharedUserDefault()->getStringForKey("_user", "-1"));
    EXPECT_EQ("sig-77", DataUtility::sharedUserDefault()->getStringForKey("_user_sign", "-1"));
    // Dropped again before the folder goes, so later tests don't keep settings that belong to a
    // deleted folder; the reset then removes the answer registered above.
    DataUtility::purgeSharedUserDefault();
    host::DesktopHost::shared().reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
