// Replies that a real server may send as a refusal made of the header and its error byte alone. On the
// loaded own farm each one reaches its handler through the dispatcher and takes its error path:
// nothing is credited, nothing crashes. The same header with error 0 is a success cut short (for a
// reply that has a body) and is dropped with a log line.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Hud/GUIDisconnect.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Production/PetCoop.h"
#include "Gui/CToast.h"
#include "Network/GameClientListener.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Inventory.h"
#include "Utility/PetCoopConfig.h"
#include "support/AchievementSeed.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

// What a refusal must never change.
struct Holdings {
    int gold, ruby, exp, level;
    Inventory::ItemMap silo, ware;
    bool operator==(const Holdings& o) const {
        return gold == o.gold && ruby == o.ruby && exp == o.exp && level == o.level && silo == o.silo &&
               ware == o.ware;
    }
};

Holdings holdings() {
    UserInfo* me = dataMgr->getMyInfo();
    Inventory* stores = dataMgr->getInventory();
    return {me->getGold(),  me->getXu(),           me->getExp(),
            me->getLevel(), stores->getSiloList(), stores->getWareList()};
}

std::unique_ptr<CPacket> header(int command, int error) {
    return testsupport::replyPacket(command, error);
}

class RefusedReplies : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        npcOrderMgr = new NpcOrderMgr();  // the order boat's replies go to its manager
    }
    void TearDown() override {
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        PlayerSession::TearDown();
    }
    void deliver(int command, int error) { listener->onReceived(header(command, error).get()); }
    size_t sent(int command) const { return server.requestsFor(command).size(); }
    std::string toastText() const {
        CToast* toast = guiMgr->toast;
        return toast && toast->isVisible() && toast->getLabel() ? toast->getLabel()->getString() : "";
    }
    testsupport::LogCapture log;
};

TEST_F(RefusedReplies, EachReplyTakesItsErrorPathAndASuccessCutShortIsDropped) {
    ASSERT_TRUE(loadOwnFarm());
    testsupport::seedAchievements();  // every type has its record, as a real server's list gives
    const std::string account = DataUtility::sharedUserDefault()->getStringForKey("_user", "-1");
    struct Row {
        int command;
        int error;
        bool hasBody;                     // false: the header alone is a whole answer (no body, empty
                                          // lists, or a body its handler does not use)
        std::function<void()> before;     // sets up what the error path settles
        std::function<void()> errorPath;  // checks after the refusal
    };
    const auto none = [] {};
    std::map<int, size_t> before;
    auto remember = [&](std::vector<int> commands) {
        return [&, commands] {
            for (int c : commands) before[c] = sent(c);
        };
    };
    auto asked = [&](int command, size_t more = 1) {
        return [&, command, more] {
            EXPECT_TRUE(server.waitForCommand(command, before[command] + more)) << command;
        };
    };
    const std::vector<Row> rows = {
        {999, 7, true, none,
         [&] {
             EXPECT_TRUE(guiMgr->disconnect->isShown());
             EXPECT_EQ(guiMgr->disconnect->getErrorCode(), 7);
         }},
        {1002, 5, true, remember({1029}), asked(1029)},  // the ruby-gift total is asked again
        {1004, 5, true, none,
         [&] { EXPECT_EQ(DataUtility::sharedUserDefault()->getStringForKey("_user", "-1"), account); }},
        {1007, 5, true, none, none},
        {1009, 5, true, none, none},
        {1010, 5, true, none, none},
        {1015, 5, true, none, none},
        {1020, 5, true, none, none},
        {1023, 5, true, none, [] { EXPECT_FALSE(ExchangePaymentObject::share()->getEvent()); }},
        {1027, 5, true, none, none},
        {1042, 5, true, none, none},
        {1051, 5, false, none, none},
        {1060, 5, false, none, none},
        {1063, 5, true, none, none},
        {3003, 5, true, none, none},
        {5006, 5, true, none, none},
        {6001, 5, true, none, none},
        {6002, 9, true, none,
         [&] {
             EXPECT_TRUE(guiMgr->disconnect->isShown());
             EXPECT_EQ(guiMgr->disconnect->getErrorCode(), 9);
         }},
        {6003, 5, true, none, none},
        {6004, 5, true, remember({6001}), asked(6001)},  // the boat is loaded again
        {6005, 5, true, none, none},
        {6006, 5, true, none, none},
        {6007, 5, false, none, none},
        {6009, 5, true, none, none},
        {7004, 5, false, none, none},
        {8006, 5, true, none, none},
        {9001, 5, true, none, none},
        {9003, 5, true, none, none},
        {9006, 5, true, none, none},
        {9007, 5, true, none, none},
        {9013, 5, true, none, [] { EXPECT_EQ(NoticeMgr::shared()->getCountOfItems(), 0); }},
        {9014, 5, true, none, none},
        {9015, 5, true, none, none},
        // The list stays; the three timed types' details are asked for all the same.
        {9023, 5, true, remember({9025}),
         [&] {
             EXPECT_EQ(AchivementMgr::getInstance()->getListAchivement().size(), 25u);
             asked(9025, 3)();
         }},
        {9024, 5, false, none, none},  // the claim is settled by the error byte alone
        {9025, 5, true, none, none},
        {10001, 5, true, none, none},
        {10002, 5, true, none, none},
        {10003, 5, true, none, none},
        {10009, 5, true, none, none},
        {10010, 5, true, none, none},
        {10011, 5, true, none, none},
        {11002, 5, true, none, none},
        {11003, 5, true, none, none},
        {11009, 5, true, none, none},
        {11010, 5, true, none, none},
        {12002, 5, false, none, none},
        {12003, 5, false, none, none},
        {12004, 5, false, none, none},
        {12010, 5, false, none, none},
        {15001, 5, false, none, none},
        {15003, 5, true, none, none},
        {15004, 5, false, none, none},
        {16003, 5, true, none, none},
        {16004, 5, true, none, none},
        {18001, 5, true, none, none},
        {19040, 5, false, none, [&] { EXPECT_EQ(toastText(), "reset sucessfully id vuri"); }},
        {21001, 5, true, none, none},
        {21002, 5, true, none, none},
        // The payment hub.
        {1033, 5, true, none, none},
        {1035, 5, true, none, none},
        {1036, 5, true, none, none},
        {1037, 5, true, none, none},
        {1038, 5, true, none, none},
        {1039, 5, true, none, none},
        {1055, 5, true, none, none},
        {1056, 5, true, none, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const Holdings held = holdings();
        row.before();
        deliver(row.command, row.error);
        row.errorPath();
        EXPECT_EQ(holdings(), held) << "refused " << row.command << " credited something";
        if (!row.hasBody) continue;  // the header alone is the whole success
        const std::string cut =
            "reply " + std::to_string(row.command) + " is shorter than its fields, dropped";
        log.lines.clear();
        deliver(row.command, 0);
        EXPECT_TRUE(log.has(cut));
        EXPECT_EQ(holdings(), held);
    }
}

// A refusal that came without its body names no pet house or order slot: it settles the request that
// waits for it, the oldest of its kind.
TEST_F(RefusedReplies, ARefusalWithoutItsBodySettlesTheRequestWaitingForIt) {
    ASSERT_TRUE(loadOwnFarm());
    // The pet house's food goes back when its request is refused.
    ASSERT_FALSE(game->world->getPetHouses().empty());
    auto* house = dynamic_cast<PetCoop*>(game->world->getPetHouses().front());
    ASSERT_NE(house, nullptr);
    const std::string food = PetCoopConfig::share()->getFoodType(house->getTypeId());
    dataMgr->addItemInventory(food, 2, false);
    const int held = dataMgr->getNumItemInventory(food);
    house->pushFood(0);
    ASSERT_TRUE(house->isWaitingFood());
    ASSERT_EQ(dataMgr->getNumItemInventory(food), held - 1);
    deliver(16003, 5);
    EXPECT_FALSE(house->isWaitingFood());
    EXPECT_EQ(dataMgr->getNumItemInventory(food), held);

    // A new order asked for too early (error 16) is asked for again, for the slot that asked.
    const size_t asked = sent(10009);
    npcOrderMgr->sendGetNewOrder(2, 1, 0);
    ASSERT_TRUE(server.waitForCommand(10009, asked + 1));
    deliver(10009, 16);
    ASSERT_TRUE(server.waitForCommand(10009, asked + 2));
    EXPECT_EQ(server.requestsFor(10009).back().body, (standin::Bytes{1, 2, 0}));
}

}  // namespace
