// Hostile replies of the farm's own features (the helper, the lucky box, the achievements, the
// decoration store, auto play and the map's tile answers), handed to the dispatcher as the socket hands
// it a frame while the feature's screen is open, then the screen's buttons tapped, in every market the
// feature lives in. What the player holds and sees afterwards is what the game should keep: a value out
// of its sense is refused with its log line and changes no balance, an extreme one saturates, and a
// refusal gives back what its request took.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/GUIAchivements.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/GUIUfosAuto.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Helper/GUIHireZava.h"
#include "Game/Helper/GUISelectItemToBuy.h"
#include "Game/Helper/ItemSlotBuy.h"
#include "Game/Helper/ItemSlotHire.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/LuckyBox/GUIReceiveLuckyBox.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/Shop/TestGUIShop.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "hostile/ReplyShapes.h"
#include "server/standin/HelperScenario.h"
#include "server/standin/Wire.h"
#include "support/AskFor.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"
#include "support/ServerRequests.h"

namespace {

using standin::Bytes;
using standin::WireWriter;

constexpr int kMarkets = 6;

class HostileFarmScreens : public farmtest::PlayerSession, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        saved = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = GetParam();
        PlayerSession::SetUp();
        ASSERT_TRUE(loadOwnFarm());
        // The helper opens at level 10.
        UserInfo* me = dataMgr->getMyInfo();
        me->addLevel(20 - me->getLevel());
        frames(5);
    }
    void TearDown() override {
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = saved;
    }

    static UserInfo* me() { return dataMgr->getMyInfo(); }
    // The server's answer to a request the game makes by itself (its data, a load's list): the request
    // asked, or noted in flight as the game's send notes it.
    void deliver(int command, const Bytes& body, int error = 0) {
        if (!testsupport::askFor(command)) testsupport::expectAnswer(command, body);
        answer(command, body, error);
    }
    // The answer to a request a tap of the test sent, or to none.
    void answer(int command, const Bytes& body, int error = 0) {
        listener->onReceived(testsupport::replyPacket(command, error, body).get());
        frame();
    }
    size_t requests(int command) {
        EXPECT_TRUE(testsupport::flushRequests(server));
        return server.requestsFor(command).size();
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : log.lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string text(LabelBM* label) { return label ? label->getString() : "<none>"; }
    // A line past the dispatcher's note of the reply and the buffer's report of a read beyond its end.
    bool loggedBeyondTheBuffer() const {
        for (const std::string& line : log.lines)
            if (line.find("IndexOutOfBoundsException") == std::string::npos &&
                line.rfind("cmd receive:", 0) != 0)
                return true;
        return false;
    }

    // Each feature's replies with its screen open; the purse checked after each.
    void helperHireOffers();
    void helperBuyOffers();
    void luckyBoxOffers();
    void achievementProgress();
    void decorationStore();
    void autoPlayOrders();

    int saved = 0;
    testsupport::LogCapture log;
};

// --- The helper ---

standin::HelperState unhired(const standin::HelperHireOffer (&hires)[3]) {
    standin::HelperState state;
    state.freeHire = false;
    for (int i = 0; i < 3; ++i) state.hires[i] = hires[i];
    return state;
}

// The hire offers at the ends of their ranges, drawn in the open hire screen and tapped: an offer out
// of sense is drawn empty and takes no ruby, a sound one at the extremes costs what it says, and a
// refused hire gives its ruby back.
void HostileFarmScreens::helperHireOffers() {
    ZavaNpcObject* zava = ZavaNpcObject::share();
    deliver(cmd::kGetDataZava,
            standin::HelperScenario::stateBody(unhired({{10, 1, 0}, {30, 4, 20}, {60, 24, 33}})));
    zava->openGui();
    GUIHireZava* screen = zava->getGuiHireZava();
    ASSERT_TRUE(screen->isVisible());
    struct Case {
        const char* what;
        standin::HelperHireOffer offer;
        bool sound;
        int price;  // the discounted price drawn and taken
    };
    const Case cases[] = {
        {"the most rubies, half off", {INT_MAX, 1, 50}, true, INT_MAX - INT_MAX / 2},
        {"the most rubies, all off", {INT_MAX, INT_MAX / 3600, 100}, true, 1},
        {"the fewest rubies", {INT_MIN, 1, 0}, false, 0},
        {"a negative price", {-1, 1, 0}, false, 0},
        {"hours past an int of seconds", {10, INT_MAX / 3600 + 1, 0}, false, 0},
        {"no hours", {10, 0, 0}, false, 0},
        {"the fewest hours", {10, INT_MIN, 0}, false, 0},
        {"a discount past 100", {10, 1, 101}, false, 0},
        {"the most discount", {10, 1, INT_MAX}, false, 0},
        {"a negative discount", {10, 1, INT_MIN}, false, 0},
    };
    me()->setXu(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Offer 0 is the one drawn on slot 102; the screen stays open while the data arrives.
        deliver(cmd::kGetDataZava,
                standin::HelperScenario::stateBody(unhired({c.offer, {30, 4, 20}, {60, 24, 33}})));
        screen->refresh();
        ItemSlotHire* slot = screen->getSlot(GUIHireZava::kFirstSlot + 2);
        EXPECT_EQ(slot->hasObject(), c.sound);
        EXPECT_EQ(logged("hire offer 0 out of range"), !c.sound);
        if (c.sound) {
            EXPECT_EQ(text(slot->getDiscountLabel()).empty(), false);
            EXPECT_EQ(zava->getListHire()[0].getPriceHire(), c.price);
            EXPECT_GE(zava->getListHire()[0].getTimeSecondService(), 3600);
        } else {
            EXPECT_EQ(text(slot->getPriceLabel()), "");
            EXPECT_EQ(text(slot->getTimeLabel()), "");
        }
        const size_t hires = requests(cmd::kHireZava);
        screen->onButtonRelease(GUIHireZava::kFirstSlot + 2, nullptr);
        // Five rubies reach none of these prices but the one of a single ruby.
        const bool hired = c.sound && c.price <= 5;
        EXPECT_EQ(requests(cmd::kHireZava), hires + (hired ? 1 : 0));
        EXPECT_EQ(me()->getXu(), hired ? 5 - c.price : 5);
        if (hired) {
            // Refused as the server sends it, its header alone: the ruby comes back.
            answer(cmd::kHireZava, {}, 1);
            EXPECT_EQ(me()->getXu(), 5);
            EXPECT_FALSE(zava->isWaitingResponse());
        }
        zava->openGui();
    }
}

// The buy offers of a find at their extremes in the open buy screen; the bought count of the answer.
void HostileFarmScreens::helperBuyOffers() {
    ZavaNpcObject* zava = ZavaNpcObject::share();
    standin::HelperState state = unhired({{10, 1, 0}, {30, 4, 20}, {60, 24, 33}});
    state.hireEnd = farmtest::kServerTime + 36000;
    state.requested = "crop_wheat";
    const int counts[3] = {-1, 0, 32767};
    const int prices[3] = {10, 10, -32768};
    for (int i = 0; i < 3; ++i) {
        state.counts[i] = counts[i];
        state.prices[i] = prices[i];
    }
    deliver(cmd::kGetDataZava, standin::HelperScenario::stateBody(state));
    zava->openGui();
    GUISelectItemToBuy* screen = zava->getGuiSelectItemToBuy();
    ASSERT_TRUE(screen->isVisible());
    me()->setGold(1000);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ItemSlotBuy* slot = screen->getSlot(GUISelectItemToBuy::kFirstSlot + i);
        EXPECT_FALSE(slot->hasObject());
        screen->onButtonRelease(GUISelectItemToBuy::kFirstSlot + i, nullptr);
        log.clear();
        zava->doBuyItem(i, false);
        EXPECT_TRUE(logged("buy offer " + std::to_string(i) + " out of range"));
    }
    EXPECT_EQ(requests(cmd::kBuyItemHireZava), 0u);
    EXPECT_EQ(me()->getGold(), 1000);

    // A buy answer with a count no tray holds and no purchase asked: dropped, nothing waits, and a tap
    // collects nothing.
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");
    for (int count : {-1, 0, INT_MIN, 32768, INT_MAX}) {
        SCOPED_TRACE(count);
        log.clear();
        answer(cmd::kBuyItemHireZava, WireWriter().text("crop_wheat").i32(count).bytes());
        EXPECT_TRUE(
            logged("reply " + std::to_string(cmd::kBuyItemHireZava) + " answers no request, dropped"));
        EXPECT_FALSE(zava->hadItemBoughtToStore());
        zava->doCollectItem();
        EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat);
    }
    // A found item with a negative count in the data is left out the same way.
    state.bought = "crop_wheat";
    state.boughtCount = -5;
    log.clear();
    deliver(cmd::kGetDataZava, standin::HelperScenario::stateBody(state));
    EXPECT_TRUE(logged("found item crop_wheat with the count -5"));
    EXPECT_FALSE(zava->hadItemBoughtToStore());
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat);
}

// --- The lucky box ---

Bytes box(const std::string& item, int count, bool ruby, int price) {
    return WireWriter().text(item).i16(count).u8(ruby ? 1 : 0).i32(price).bytes();
}

// Offers of the box out of sense are dropped with their line; a box at the most rubies cannot be paid;
// a paid box the server refuses gives its rubies back.
void HostileFarmScreens::luckyBoxOffers() {
    LuckyBoxObject* lucky = LuckyBoxObject::share();
    GUIReceiveLuckyBox* screen = lucky->getReceiveGui();
    me()->setXu(10);
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");
    struct Case {
        const char* what;
        Bytes body;
        bool offered;
    };
    const Case cases[] = {
        {"no items", box("crop_wheat", 0, false, 0), false},
        {"fewer than none", box("crop_wheat", -1, false, 0), false},
        {"the fewest", box("crop_wheat", -32768, true, 1), false},
        {"a price below 0", box("crop_wheat", 1, true, -1), false},
        {"the lowest price", box("crop_wheat", 1, true, INT_MIN), false},
        {"the highest price", box("crop_wheat", 32767, true, INT_MAX), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        deliver(cmd::kGetLuckyBox, c.body);
        EXPECT_EQ(logged("out of range, dropped"), !c.offered);
        EXPECT_EQ(lucky->getItem().hasItem(), c.offered);
        lucky->doOpenBoxLucky();
        if (c.offered) {
            ASSERT_TRUE(screen->isVisible());
            tapOn(screen->getButton(GUIReceiveLuckyBox::kOpen));
            tapOn(screen->getButton(GUIReceiveLuckyBox::kOpen));  // the open button takes a double tap
        }
        EXPECT_EQ(me()->getXu(), 10);
        EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat);
        if (screen->isVisible()) screen->onButtonRelease(GUIReceiveLuckyBox::kClose, nullptr);
    }
    // A box of 3 rubies, paid and refused as the reply arrives.
    deliver(cmd::kGetLuckyBox, box("crop_wheat", 2, true, 3));
    lucky->doOpenBoxLucky();
    ASSERT_TRUE(screen->isVisible());
    screen->onButtonRelease(GUIReceiveLuckyBox::kOpen, nullptr);
    EXPECT_EQ(me()->getXu(), 7);
    answer(cmd::kReceiveLuckyBox, {}, 1);
    EXPECT_EQ(me()->getXu(), 10);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat);
}

// --- Achievements ---

// The server's progress at the ends of the int range with the window open, local amounts added to it
// (the sale and crate golds are server values), and a claim the server refuses.
void HostileFarmScreens::achievementProgress() {
    AchivementMgr* achievements = AchivementMgr::getInstance();
    GUIAchivements* window = guiMgr->achivements;
    window->show();
    log.clear();
    // Every type at tier 0: type 1 (server id 2) below 0, type 2 (3) at the most, type 3 (4) at the fewest.
    WireWriter records;
    records.i16(25);
    for (int id = 1; id <= 25; ++id)
        records.u8(id).u8(0).i32(id == 2 ? -1 : id == 3 ? INT_MAX : id == 4 ? INT_MIN : 0);
    deliver(cmd::kGetAchievementData, records.bytes());
    EXPECT_TRUE(logged("achievement 2: progress -1 out of range"));
    EXPECT_TRUE(logged("achievement 4: progress -2147483648 out of range"));
    EXPECT_EQ(achievements->getProgress(1), 0);
    EXPECT_EQ(achievements->getProgress(2), INT_MAX);
    EXPECT_EQ(achievements->getProgress(3), 0);
    achievements->updateAchivement(2, INT_MAX, -1);
    EXPECT_EQ(achievements->getProgress(2), INT_MAX);
    log.clear();
    achievements->updateAchivement(3, INT_MIN, -1);
    EXPECT_TRUE(logged("achievement 3: amount -2147483648 out of range"));
    EXPECT_EQ(achievements->getProgress(3), 0);

    // Type 2 is past its goal: its claim pays a ruby, and the refusal takes it back.
    const int rubies = me()->getXu();
    const int position = achievements->getIndexByType(2);
    ASSERT_GE(position, 0);
    window->onButtonRelease(GUIAchivements::kClaimIdBase + position, nullptr);
    EXPECT_EQ(me()->getXu(), rubies + 1);
    EXPECT_EQ(requests(cmd::kGetRewardAchievement), 1u);
    answer(cmd::kGetRewardAchievement, {}, 3);
    EXPECT_EQ(me()->getXu(), rubies);
    window->onButtonRelease(GUIAchivements::kClose, nullptr);
}

// --- The decoration store and the shop's listing ---

// Store counts from the server at the ends of their range, then grown past them, while the shop lists
// the decorations: a negative count is refused, the price of the next one stays in the int range.
void HostileFarmScreens::decorationStore() {
    DecoMgr* decos = DecoMgr::shared();
    guiMgr->shop->showShop();
    frames(12);
    guiMgr->shop->setTab(5);
    log.clear();
    const int flowers = decos->getCountInStore("deco_flower_red");
    game->askLoadList(cmd::kGetDecoData);  // as the load's request does
    deliver(
        cmd::kGetDecoData,
        WireWriter().i16(2).text("deco_flower_red").i16(-32768).text("deco_bench").i16(32767).i16(0).bytes());
    EXPECT_TRUE(logged("decoration deco_flower_red: store count -32768 out of range"));
    EXPECT_EQ(decos->getCountInStore("deco_flower_red"), flowers);
    EXPECT_EQ(decos->getCountInStore("deco_bench"), 32767);
    // The spin car's prizes go to the store and saturate there.
    for (int i = 0; i < 2; ++i) deliver(cmd::kSpinCar, WireWriter().text("deco_bench").i32(INT_MAX).bytes());
    EXPECT_EQ(decos->getCountInStore("deco_bench"), INT_MAX);
    EXPECT_EQ(decos->getTotalCountOfItem("deco_bench"), INT_MAX);
    EXPECT_EQ(decos->getPriceItem("deco_bench"), INT_MAX);
    guiMgr->shop->refresh(true);
    frames(5);
    decos->addDecoToStore("deco_bench", INT_MIN);
    EXPECT_EQ(decos->getCountInStore("deco_bench"), -1);
    // No fewer than none owned: the table's price and step (120 gold, 10 more for each).
    const int onMap = decos->getCountOfItemOnMap("deco_bench");
    EXPECT_EQ(decos->getPriceItem("deco_bench"), 120 + 10 * std::max(0, onMap - 1));
    guiMgr->shop->offShop();
}

// --- Auto play, which lives in the home market only ---

void HostileFarmScreens::autoPlayOrders() {
    AutoPlayObject* autoPlay = AutoPlayObject::share();
    GUIUfosAuto* screen = guiMgr->ufosAuto;
    screen->show();
    const int rubies = me()->getXu();
    const std::vector<std::string> products = AutoPlayConfigObject::share()->getListProductAuto();
    ASSERT_FALSE(products.empty());
    const std::string item = products.front();
    for (int count : {-1, INT_MIN, AutoPlayConfigObject::kMaxOrderItem + 1, INT_MAX}) {
        SCOPED_TRACE(count);
        log.clear();
        autoPlay->doGetData();  // asked as the farm's load asks it
        answer(cmd::kGetDataAutoPlay,
               WireWriter().i64(LLONG_MAX).i64(LLONG_MIN).u8(1).u8(1).u8(1).text(item).i32(count).bytes());
        EXPECT_EQ(logged("auto-play order of " + std::to_string(count)), GetParam() == 0);
        EXPECT_LE(autoPlay->getNumItem(item), AutoPlayConfigObject::kMaxOrderItem);
        EXPECT_GE(autoPlay->getNumItem(item), 0);
        for (int id : {GUIUfosAuto::kTabUfo, GUIUfosAuto::kTabOrder, GUIUfosAuto::kIncrease,
                       GUIUfosAuto::kDecrease, GUIUfosAuto::kOrder})
            screen->onButtonRelease(id, nullptr);
        frames(3);
    }
    EXPECT_EQ(me()->getXu(), rubies);
    screen->hide();
}

// --- The map's answers naming tiles, and the farm's other replies, at every extreme ---

struct Shape {
    int command;
    const char* fields;
    // The list count that a body may end before: then the list is empty (as a refusal or a push
    // without a body is), not a short reply.
    std::string emptyListAt = {};
};

const std::vector<Shape> kFarmReplies = {
    {cmd::kPlaceObject, "iii"},
    {cmd::kPutAnimalIntoCoop, "iii"},
    {cmd::kBuyPet, "iii"},
    {cmd::kFinishBuilt, "ii"},
    {cmd::kSpeedUpBuilding, "ii"},
    {cmd::kPutFoodPetHouse, "ii"},
    {cmd::kGroupFruitData, "iiiH[iih]", "H#3"},
    {cmd::kCollectProductDeco, "sii"},
    {cmd::kGetDynamicDataDeco, "I[ii]", "I#0"},
    {cmd::kMining, "H[s]"},
    {cmd::kGetAchievementData, "H[bbi]"},
    {cmd::kGetAchievementDetail, "bH[i]"},
    {cmd::kGetRewardAchievement, "bb"},
    {cmd::kGetExpansionData, "H[s]"},
};

// Every body of every shape, with the shop and the achievements open; no sanitizer report, the player's
// purse as it was, and every body a reader found short logged.
TEST_P(HostileFarmScreens, FarmRepliesSurviveEveryBodyWithTheirScreensOpen) {
    guiMgr->achivements->show();
    const int gold = me()->getGold();
    const int rubies = me()->getXu();
    std::vector<std::string> silent;
    for (const Shape& shape : kFarmReplies) {
        for (const hostile::Variant& v :
             hostile::variantsOf(shape.fields, {"gold", "ruby", "crop_wheat", "../x"})) {
            log.clear();
            deliver(shape.command, v.body);
            const bool emptyList = !shape.emptyListAt.empty() &&
                                   (v.name == "cut in " + shape.emptyListAt ||
                                    (v.name == "empty" && shape.emptyListAt.find("#0") != std::string::npos));
            if (v.malformed && !emptyList && !loggedBeyondTheBuffer())
                silent.push_back(std::to_string(shape.command) + " " + shape.fields + ": " + v.name);
        }
    }
    frames(30);
    EXPECT_EQ(me()->getGold(), gold);
    EXPECT_EQ(me()->getXu(), rubies);
    EXPECT_TRUE(silent.empty()) << "dropped without a log line:\n"
                                << [&] {
                                       std::string all;
                                       for (const std::string& line : silent) all += "  " + line + "\n";
                                       return all;
                                   }();
}

// One farm load per market for all the screens: the load is what takes the time.
TEST_P(HostileFarmScreens, EachFeaturesScreensKeepWhatThePlayerHoldsAtTheExtremes) {
    const std::pair<const char*, std::function<void()>> features[] = {
        {"helper's hire offers", [this] { helperHireOffers(); }},
        {"helper's buy offers", [this] { helperBuyOffers(); }},
        {"lucky box", [this] { luckyBoxOffers(); }},
        {"achievements", [this] { achievementProgress(); }},
        {"decoration store", [this] { decorationStore(); }},
        {"auto play", [this] { autoPlayOrders(); }},
    };
    for (const auto& [what, run] : features) {
        SCOPED_TRACE(what);
        run();
        frames(10);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMarket, HostileFarmScreens, ::testing::Range(0, kMarkets),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Market" + std::to_string(info.param);
                         });

}  // namespace
