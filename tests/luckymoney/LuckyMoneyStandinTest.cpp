// The lucky-money event started by the configuration's switch and played against the stand-in server
// through the touch dispatch: the horse opens the event; with no envelope the exchange screen trades
// the recipe for one, the draw screen opens it and the prize is credited. A refused draw gives the
// envelope back.
#include "Game/Deco/HorseModel.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/HorseYearEvent/GUIExchangeItemToLixi.h"
#include "Game/HorseYearEvent/GUISelectLixi.h"
#include "Game/Hud/GUITextInfo.h"
#include "Preloader.h"
#include "Utility/DataMgr.h"
#include "luckymoney/LuckyMoneyFrames.h"
#include "server/standin/LuckyMoneyScenario.h"
#include "support/PlayerSession.h"

namespace {

class LuckyMoneyStandin : public farmtest::PlayerSession {
  protected:
    void addFrames() override { luckymoneytest::addLuckyMoneyFrames(); }
    void SetUp() override {
        PlayerSession::SetUp();
        luckyMoney.install(server);
        // A layout of the event season lists the horse.
        game->editMap.pushInBuffer({24, 12, 2, 2, 11, "tetHorse"});
    }
    // The configuration's answer as the loading screen applies it, with the event's switch.
    void startEvent() {
        bool maintenance = false;
        std::string text;
        const std::string answer = "{\"man\":0,\"txt\":\"\",\"store\":{\"ip\":\"127.0.0.1\",\"port\":" +
                                   std::to_string(server.port()) +
                                   "},\"chat\":{\"ip\":\"127.0.0.1\",\"port\":2},\"horseEvent\":true}";
        ASSERT_TRUE(Preloader::applyMaintainAnswer(answer, maintenance, text));
    }
    bool loadFarm() {
        if (!loadOwnFarm()) return false;
        guiMgr->textInfo->hide();
        frames(20);
        return true;
    }
    HorseModel* horse() const {
        return dynamic_cast<HorseModel*>(game->world->getModelByType(ModelKind::Fixed, "tetHorse"));
    }
    static EventHorse2014* event() { return EventHorse2014::share(); }

    standin::LuckyMoneyScenario luckyMoney;
};

TEST_F(LuckyMoneyStandin, TheHorseOpensTheEventAndAnEnvelopeIsEarnedAndDrawn) {
    startEvent();
    luckyMoney.setStock({{"ei_a", 1}});
    ASSERT_TRUE(loadFarm());
    ASSERT_NE(horse(), nullptr);
    tapOn(horse());
    GUIExchangeItemToLixi* exchange = event()->getExchangeGui();
    ASSERT_TRUE(waitFor([&] { return exchange->isVisible(); }));
    EXPECT_EQ(server.requestsFor(22011).size(), 1u);

    // The recipe is complete: the exchange button trades it for the envelope.
    tapOn(exchange->getButton(GUIExchangeItemToLixi::BTN_EXCHANGE));
    EXPECT_EQ(event()->getNumItem("ei_a"), 0);
    GUISelectLixi* draw = event()->getSelectGui();
    ASSERT_TRUE(waitFor([&] { return draw->isVisible(); }));
    EXPECT_FALSE(exchange->isVisible());
    EXPECT_EQ(event()->getNumItem("ei_lucky"), 1);
    EXPECT_EQ(luckyMoney.stock("ei_lucky"), 1);

    const int gold = dataMgr->getMyInfo()->getGold();
    tapOn(draw->getButton(GUISelectLixi::BTN_ENVELOPE + 1));
    ASSERT_TRUE(waitFor([&] { return draw->isGiftEffectPending(); }));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 200);
    EXPECT_EQ(luckyMoney.draws(), 1);
    EXPECT_EQ(event()->getNumItem("ei_lucky"), 0);
    ASSERT_NE(draw->getShown(1), nullptr);
    EXPECT_EQ(draw->getShown(1)->itemId, "gold");
    tapOn(draw->getButton(GUISelectLixi::BTN_CONFIRM));
    EXPECT_FALSE(draw->isVisible());
}

TEST_F(LuckyMoneyStandin, ARefusedDrawGivesTheEnvelopeBackAndWithoutTheSwitchTheHorseOnlyTalks) {
    luckyMoney.setStock({{"ei_vip", 1}});
    ASSERT_TRUE(loadFarm());
    ASSERT_NE(horse(), nullptr);
    tapOn(horse());
    frames(20);
    EXPECT_TRUE(server.requestsFor(22011).empty());

    startEvent();
    tapOn(horse());
    GUISelectLixi* draw = event()->getSelectGui();
    ASSERT_TRUE(waitFor([&] { return draw->isVisible(); }));
    luckyMoney.refuse(22008);
    tapOn(draw->getButton(GUISelectLixi::BTN_ENVELOPE + 4));
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(22008).empty(); }));
    ASSERT_TRUE(waitFor([&] { return event()->getNumItem("ei_vip") == 1; }));
    EXPECT_FALSE(draw->isSelected());
    EXPECT_EQ(luckyMoney.stock("ei_vip"), 1);
    // The envelope can be picked again.
    luckyMoney.refuse(22008, 0);
    tapOn(draw->getButton(GUISelectLixi::BTN_ENVELOPE + 4));
    ASSERT_TRUE(waitFor([&] { return draw->isGiftEffectPending(); }));
    EXPECT_EQ(luckyMoney.stock("ei_vip"), 0);
}

}  // namespace
