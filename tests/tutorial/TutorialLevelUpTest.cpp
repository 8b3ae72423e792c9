// The tutorial's last level, reached while playing and at the farm load: the tutorial closes for good,
// the level-up refreshes the payment offers and the shop's new-item badges, and a farm load that ends
// the tutorial starts auto play and centres the view as a finished one does.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Hud/GUIUpLevel.h"
#include "Game/MapLayer.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUIFirstPay.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/Image.h"
#include "Gui/NotifyUnlockBehavior.h"
#include "Network/packet/CommandId.h"
#include "engine/director/Director.h"
#include "server/standin/PaymentScenario.h"
#include "support/ServerRequests.h"
#include "tutorial/TutorialFixture.h"

namespace {

using standin::WireWriter;

class TutorialLastLevel : public tuttest::TutorialSession {
  protected:
    void SetUp() override {
        TutorialSession::SetUp();
        payment.offer.minLevel = TutorialMgr::kLevelFinish;
        payment.install(server);
    }

    int visibleTabBadges() {
        int shown = 0;
        for (int tab = 1; tab <= 4; ++tab) {
            NotifyUnlockBehavior* badge = guiMgr->shop->getTabBadge(tab);
            if (badge && badge->getBadge()->isVisible()) ++shown;
        }
        return shown;
    }

    standin::PaymentScenario payment;
};

TEST_F(TutorialLastLevel, ReachedInPlayItClosesTheTutorialAndRefreshesOffersAndBadges) {
    server.scenario().newPlayerLevel = TutorialMgr::kLevelFinish - 1;
    ASSERT_TRUE(loadAtStep(0));
    ASSERT_FALSE(tutorialMgr->isFinishTutorial());
    ASSERT_TRUE(overlay()->isVisible());
    // The offer of the first load waits for its level.
    ASSERT_TRUE(nettest::stepUntil([&] {
        return ExchangePaymentObject::share()->getFirstPay().getMinLevel() == TutorialMgr::kLevelFinish;
    }));
    EXPECT_FALSE(guiMgr->firstPay->isVisible());
    ASSERT_EQ(visibleTabBadges(), 0);
    testsupport::clearRequests(server);

    // The server drops the experience of the last level on the farm, and counts it to the player.
    const int need = config->getExpByLevel(TutorialMgr::kLevelFinish) - dataMgr->getMyInfo()->getExp();
    server.state().add(server.state().currentUser(), "exp", need);
    server.push({cmd::kNotifyItemDrop, 0, WireWriter().text("exp").i32(need).i32(12).i32(8).bytes()});
    ASSERT_TRUE(
        nettest::stepUntil([&] { return dataMgr->getMyInfo()->getLevel() == TutorialMgr::kLevelFinish; }));

    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
    EXPECT_FALSE(overlay()->isVisible()) << "no farewell is left on screen";
    EXPECT_EQ(reported(1), std::vector<int>{tutorialMgr->getListStep().back().id_step});
    EXPECT_TRUE(guiMgr->upLevel->isVisible());
    EXPECT_GT(visibleTabBadges(), 0) << "level 6 allows two more fields";

    // The payment data of the new level, with its first-payment offer, which now shows.
    ASSERT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kPromoteFirstPay).empty(); }));
    const std::vector<int> sent = from(cmd::kGetInfoExchange);
    std::vector<int> payments;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(payments), [](int c) {
        return c == cmd::kGetInfoExchange || c == cmd::kGetInfoIapPayment || c == cmd::kGetEventInfo ||
               c == cmd::kPromoteFirstPay;
    });
    EXPECT_EQ(payments, (std::vector<int>{cmd::kGetInfoExchange, cmd::kGetInfoIapPayment, cmd::kGetEventInfo,
                                          cmd::kPromoteFirstPay}));
    EXPECT_TRUE(nettest::stepUntil([&] { return guiMgr->firstPay->isVisible(); }));

    // Closing the level-up screen does not bring the ended tutorial back.
    guiMgr->upLevel->hide();
    EXPECT_FALSE(overlay()->isVisible());
}

TEST_F(TutorialLastLevel, AtTheFarmLoadItStartsAutoPlayAndCentresTheView) {
    server.scenario().newPlayerLevel = TutorialMgr::kLevelFinish;
    ASSERT_TRUE(loadAtStep(0));
    EXPECT_TRUE(tutorialMgr->isFinishTutorial());
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_NE(game->world->getUfos(), nullptr) << "auto play's characters are on the farm";
    auto* temple = game->world->getTempleHouse();
    ASSERT_NE(temple, nullptr);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Point centre(visible.width / 2, visible.height / 2);
    MapLayer* map = game->world->getMapLayer();
    // The view glides there.
    EXPECT_TRUE(nettest::stepUntil([&] {
        return map->locationToScreen(temple->getPosition()).distance(centre) < 1;
    })) << map->locationToScreen(temple->getPosition()).x
        << " " << map->locationToScreen(temple->getPosition()).y;
}

}  // namespace
