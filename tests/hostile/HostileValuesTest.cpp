// Values at their extremes where they are computed with and shown: a server's on the screens that show
// them (the weekly event's food tooltip), the game's own data folder read back by the same rules (the
// spin car's visit, the first-payment counters, the stored account), a value the game must take (a
// day's fourth jackpot), and typed text with malformed bytes. Under the sanitizers an overflow stops the
// program.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "Game/Deco/GuildHouseModel.h"
#include "Game/Deco/HorseModel.h"
#include "Game/Deco/Mine.h"
#include "Game/Deco/NewspaperModel.h"
#include "Game/Deco/ReindeerModel.h"
#include "Game/Deco/ZooGate.h"
#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/FishingHouseModel.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/TabCreateGuild.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/FirstPayObject.h"
#include "Game/Payment/GUIFirstPay.h"
#include "Game/Setting/GUIVoteTillora.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/SpinCar/GUISpinCar.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/TooltipGUI.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Saturating.h"
#include "engine/io/UserDefault.h"
#include "engine/label/TextFieldTTF.h"
#include "engine/ui/EditBox.h"
#include "server/standin/Wire.h"
#include "support/AskFor.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"

namespace {

using standin::WireWriter;

const std::vector<int> kEnds = {INT_MIN, -1, 0, INT_MAX};

class HostileValues : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;  // the weekly event's market
        PlayerSession::SetUp();
    }
    void TearDown() override {
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = market;
    }
    void deliver(int command, const standin::Bytes& body) {
        // The server answers the game's request.
        if (!testsupport::askFor(command)) testsupport::expectAnswer(command);
        listener->onReceived(testsupport::replyPacket(command, 0, body).get());
        frame();
    }
    static int gold() { return dataMgr->getMyInfo()->getGold(); }

    int market = 0;
    testsupport::LogCapture log;
};

// The weekly event's state with the food's weight and the bonus of combo 1 as given.
standin::Bytes weeklyState(int foodWeight, int percent) {
    WireWriter w;
    w.u8(1).i32(10).text("food_chicken").i32(1).i32(foodWeight).i16(0);
    w.u8(1).u8(0).u8(1).u8(0).text("12:00:00").u8(2);
    w.i16(1).i32(12);                    // one feeding hour
    w.i16(2).i32(percent).i32(percent);  // combo 1's bonus
    w.u8(1).u8(1).u8(1).u8(0);           // a slot of an hour, last week's reward taken
    w.i16(0).i32(INT_MAX).i32(0);
    return w.bytes();
}

// The food tooltip's sum, weight x (percent + 100) / 100, for every weight and bonus at the ends of the
// int range, with the feeding screen open and a finger on its food: it used to be computed in int.
TEST_F(HostileValues, TheWeeklyFoodTooltipAtTheEndsOfTheIntRange) {
    ASSERT_TRUE(loadOwnFarm());
    guiMgr->textInfo->hide();  // the social-login notice of a player above level 5
    frames(10);
    GUIFeedVereDaz* screen = guiMgr->feedVereDaz;
    for (int weight : kEnds) {
        for (int percent : kEnds) {
            SCOPED_TRACE(std::to_string(weight) + " with " + std::to_string(percent) + "%");
            deliver(cmd::kGetEventVereDaz, weeklyState(weight, percent));
            const int held = VereDazManager::share()->getFoodWeight();
            const int bonus = VereDazManager::share()->getIncreasePercent();
            ASSERT_EQ(held, weight);
            ASSERT_EQ(bonus, percent);
            screen->show();
            frames(20);
            ASSERT_TRUE(screen->isVisible());
            BaseButton* food = screen->getButton(GUIFeedVereDaz::BTN_FOOD);
            ASSERT_NE(food, nullptr);
            const eng::Point at = food->image->getParent()->convertToWorldSpace(food->image->getPosition());
            touches()->touchesBegan({{1, at}});
            ASSERT_TRUE(guiMgr->tooltip->isVisible());
            const std::string sum = guiMgr->tooltip->getLeftTimeLabel()->getString();
            EXPECT_NE(sum.find(std::to_string(sat::toInt(sat::withPercent(held, bonus)))), std::string::npos)
                << sum;
            touches()->touchesEnded({{1, at}});
            screen->hide();
            frames(20);
        }
    }
}

standin::Bytes spinState(int jackpots, int unit, bool arrives) {
    WireWriter w;
    w.u8(1).i32(5).u8(jackpots).i32(unit).u8(arrives ? 1 : 0).i16(12);
    for (int i = 0; i < 12; ++i) w.text(i == 5 ? "respin" : i == 11 ? "jack" : "gold");
    return w.bytes();
}

// The car's visit start read back from the data folder: one from long ago ends the visit at the first
// tick (its age is more seconds than an int holds), one past the range or after the clock is none.
TEST_F(HostileValues, TheSpinCarsStoredVisitStartIsReadAsAServersWouldBe) {
    ASSERT_TRUE(loadOwnFarm());
    frames(10);
    SpinCar* car = SpinCar::share();
    eng::UserDefault* store = eng::UserDefault::getInstance();
    const double now = static_cast<double>(game->currentTime);
    const struct {
        double stored;
        bool visitGoesOn;
        bool startsNow;
    } cases[] = {
        {-1000000000.0, false, false},
        {static_cast<double>(INT_MIN), false, false},
        {-1.0, false, false},
        {0.0, false, false},
        {now - 60, true, false},
        {static_cast<double>(INT_MAX), true, true},
        {1e12, true, true},
        {std::nan(""), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store->setDoubleForKey("SpinCar_TimeStart", c.stored);
        store->setBoolForKey("SpinCar_Showed", true);
        store->flush();
        deliver(cmd::kGetSpinCar, spinState(0, 100, false));
        frames(3);
        if (c.startsNow)
            EXPECT_NEAR(car->getTimeStart(), game->currentTime, 1);
        else
            EXPECT_EQ(car->getTimeStart(), static_cast<int>(c.stored));
        EXPECT_EQ(store->getBoolForKey("SpinCar_Showed", true), c.visitGoesOn);
    }
}

// A day may hold more jackpots than the three that pay: a state of four is taken, and the next jackpot
// pays nothing locally (the count used to be refused, and the jackpot after it paid the third's gold).
TEST_F(HostileValues, ADaysFourthJackpotIsTakenAndTheNextPaysNothing) {
    ASSERT_TRUE(loadOwnFarm());
    frames(10);
    server.off(cmd::kSpinCar);  // the spin's result is the one below
    SpinCar* car = SpinCar::share();
    deliver(cmd::kGetSpinCar, spinState(2, 100, true));
    ASSERT_EQ(car->getNumCurJack(), 2);
    deliver(cmd::kGetSpinCar, spinState(4, 100, false));
    EXPECT_EQ(car->getNumCurJack(), 4);
    car->doOpenSpineCar();
    frames(20);
    ASSERT_TRUE(car->getGuiSpinCar()->isVisible());
    EXPECT_EQ(car->getGuiSpinCar()->getPlateLabel()->getString(), "400") << "the fourth's worth";
    const int before = gold();
    car->doSpinCar();  // a release of the wheel
    deliver(cmd::kSpinCar, WireWriter().text("jack").i32(1).bytes());
    EXPECT_EQ(car->getNumCurJack(), 5);
    EXPECT_EQ(gold(), before);
    frames(200);  // the wheel lands
}

// Stored counts and the account read back from the data folder at the ends of the int range and past
// it: the first-payment offer's counters of a day (at INT_MAX one more used to overflow) and the
// account the login sends.
TEST_F(HostileValues, StoredCountsAndTheAccountAtTheEndsOfTheIntRange) {
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setStringForKey("_user", "99999999999");  // past the int range: no account
    store->flush();
    ASSERT_TRUE(loadOwnFarm());
    frames(10);
    EXPECT_EQ(dataMgr->getMyInfo()->getOldId(), -1);
    EXPECT_TRUE(log.has("stored user id 99999999999 is no int"));
    for (int count : kEnds) {
        SCOPED_TRACE(count);
        store->setIntegerForKey(FirstPayObject::kTimeLoginKey, static_cast<int>(game->currentTime));
        store->setIntegerForKey(FirstPayObject::kTimesInDayKey, count);
        store->setIntegerForKey(FirstPayObject::kShownKey, count);
        store->flush();
        deliver(cmd::kPromoteFirstPay, WireWriter().u8(1).i32(100).i32(1).i32(50).i32(0).i32(40).bytes());
        EXPECT_EQ(store->getIntegerForKey(FirstPayObject::kTimesInDayKey, 0), sat::add(count, 1));
        guiMgr->firstPay->hide();
        frames(5);
    }
    store->setStringForKey(FirstPayObject::kTimesInDayKey, "99999999999");
    EXPECT_EQ(store->getIntegerForKey(FirstPayObject::kTimesInDayKey, 7), 7);
}

// Typed text keeps only well-formed characters: a name box's cut to its characters no longer keeps
// every malformed byte beyond them, and a text field's limit counts what it holds.
TEST_F(HostileValues, TypedTextKeepsOnlyWellFormedCharacters) {
    ASSERT_TRUE(loadOwnFarm());
    frames(10);
    guiMgr->tableGuild->show();
    guiMgr->tableGuild->setVisibleTableCreate(true);
    frames(20);
    eng::EditBox* name = guiMgr->tableGuild->getTabCreate()->getNameBox();
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->getMaxLength(), 9);
    const std::string bad(1000, '\xFF');
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {
        {bad + "abc", "abc"},
        {"abcde" + bad + "fghijkl", "abcdefghi"},
        {"\xE0\x80\xAF" + bad, ""},
    };
    for (const auto& c : cases) {
        name->openKeyboard();
        name->commitEntry(c.typed);
        EXPECT_EQ(std::string(name->getText()), c.kept);
    }
    eng::TextFieldTTF* field = eng::TextFieldTTF::textFieldWithPlaceHolder("<Player name>", "aria", 20);
    field->insertText(bad.c_str(), bad.size());
    EXPECT_EQ(field->getString(), "");
    field->insertText(
        "ab\xFF"
        "c",
        4);
    EXPECT_EQ(field->getString(), "abc");
}

// Every value the game reads back from its data folder, at the ends of the int range and past it: the
// stored settings (counts, times, marks, the account) and the car's visit, read as a server's values
// are, through the flows that read them (the login and the farm load, the tutorial, the guild window's
// wait, the first-payment offer, the spin car's state, the buildings' arrows).
class HostileStoredValues : public HostileValues, public ::testing::WithParamInterface<std::string> {};

TEST_P(HostileStoredValues, AreReadByTheRulesOfAServersValues) {
    const std::string value = GetParam();
    DataUtility* store = DataUtility::sharedUserDefault();
    const char* const ints[] = {GuildMgr::kLeaveTimeKey,       "localUserOldPayment",
                                FirstPayObject::kTimeLoginKey, FirstPayObject::kTimesInDayKey,
                                FirstPayObject::kDayKey,       FirstPayObject::kShownKey,
                                TutorialMgr::kStoreKey,        HorseModel::kShowedKey,
                                ReindeerModel::kShowedKey,     "showPopupPayment",
                                TrainGate::kShowedKey,         NewspaperModel::kShowedKey,
                                ZooGate::kShowedKey,           Mine::kShowedKey,
                                FishingHouseModel::kShowedKey, Dock::kShowedKey,
                                GuildHouseModel::kArrowKey,    TestGUIShop::kNewDecoShownKey};
    for (const char* key : ints) store->setStringForKey(key, value);
    store->setStringForKey("_user", value);
    store->setStringForKey("_user_sign", value);
    store->setStringForKey(GUIVoteTillora::kCacheKey, value);
    store->flush();
    eng::UserDefault* engine = eng::UserDefault::getInstance();
    engine->setStringForKey("SpinCar_TimeStart", value);
    engine->setStringForKey("SpinCar_Showed", value);
    engine->flush();

    ASSERT_TRUE(loadOwnFarm());
    guiMgr->textInfo->hide();
    frames(30);
    GuildMgr::share()->openGui();
    frames(10);
    deliver(cmd::kPromoteFirstPay, WireWriter().u8(1).i32(100).i32(1).i32(50).i32(0).i32(40).bytes());
    deliver(cmd::kGetSpinCar, spinState(1, 100, false));
    frames(30);
    EXPECT_LE(SpinCar::share()->getTimeStart(), game->currentTime);
    guiMgr->hideAll();
    frames(10);
}

INSTANTIATE_TEST_SUITE_P(Stored, HostileStoredValues,
                         ::testing::Values(std::to_string(INT_MIN), "-1", "0", std::to_string(INT_MAX),
                                           "99999999999", "-99999999999"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return std::string("Value") + std::to_string(info.index);
                         });

}  // namespace
