// The window over a production decoration: the product's icon and the countdown to the next product,
// the info button's tooltip, and the decorations that open no window.
#include "DecoFixture.h"
#include "Game/Deco/ContextDecoEff.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"

namespace decotest {
namespace {

class DecoEffectWindow : public DecoTest {
  protected:
    void SetUp() override {
        DecoTest::SetUp();
        guiMgr->contextDecoEff = new ContextDecoEff();
        guiMgr->contextDecoEff->initWithParent(2, false);
        step();
    }
    void TearDown() override {
        delete guiMgr->contextDecoEff;
        guiMgr->contextDecoEff = nullptr;
        DecoTest::TearDown();
    }
    ContextDecoEff* window() { return guiMgr->contextDecoEff; }
    // The wheat cart makes one crop_wheat every 3600 s; its period began `ago` seconds before now.
    DecoItem* cartStarted(long long ago) {
        load({record("deco_wheat_cart", 20, 20, 801)}, {{801, kNow - ago}});
        return decoAt(20, 20);
    }
    // A tap as the map input hands it on: the context manager opens the decoration's window.
    void tapOn(Model* model) { guiMgr->contextMgr->initWithModel(model); }
    std::string countdown() { return window()->getTimeLabel()->getString(); }
};

TEST_F(DecoEffectWindow, TheCountdownRunsToTheNextProductAndClosesTheWindowThere) {
    DecoItem* cart = cartStarted(3600 - 65);
    ASSERT_NE(cart, nullptr);
    tapOn(cart);
    ASSERT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->getDecoShow(), cart);
    EXPECT_EQ(window()->getProductPicture(), "product/crop_wheat.png");
    EXPECT_EQ(countdown(), "1m 5s ");
    EXPECT_EQ(window()->getNameLabel()->getString(), CCLocalizedString("deco_wheat_cart_name", ""));
    // The window stands over the decoration's tile, lowered by half its background.
    const eng::Point tile = world->getMapLayer()->logicToScreen(cart->getPosLogic());
    EXPECT_FLOAT_EQ(window()->getPos().x, tile.x);
    EXPECT_LT(window()->getPos().y, tile.y);

    game->currentTime += 60;
    guiMgr->contextMgr->onUpdate();
    EXPECT_EQ(countdown(), "5s ");
    game->currentTime += 5;
    guiMgr->contextMgr->onUpdate();
    EXPECT_FALSE(window()->isVisible()) << "nothing left to count";
    EXPECT_EQ(window()->getDecoShow(), nullptr);
}

TEST_F(DecoEffectWindow, AWaitingProductOrAnotherEffectOpensNoWindow) {
    load({record("deco_wheat_cart", 20, 20, 801), record("deco_fountain", 4, 12, 802),
          record("deco_maple", 8, 8, 803), record("deco_statue_ticket", 10, 10, 804),
          record("deco_bench", 12, 12, 805)},
         {{801, kNow - 4000}});
    for (DecoItem* deco : {decoAt(20, 20), decoAt(4, 12), decoAt(8, 8), decoAt(10, 10), decoAt(12, 12)}) {
        ASSERT_NE(deco, nullptr);
        SCOPED_TRACE(deco->getTypeId());
        window()->initWithDecoItem(deco);
        EXPECT_FALSE(window()->isVisible());
        EXPECT_EQ(window()->getDecoShow(), nullptr);
    }
}

TEST_F(DecoEffectWindow, ARandomProductShowsTheUnknownIcon) {
    useTables({{"deco_effect.csv",
                "id,typeEffect,time,reward,maxItem,maxPrice\n"
                "string,int,int,string,int,int\n"
                "deco_wheat_cart,3,3600,random,3,400\n"}});
    DecoItem* cart = cartStarted(10);
    ASSERT_NE(cart, nullptr);
    tapOn(cart);
    ASSERT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->getProductPicture(), "icon_none.png");
}

TEST_F(DecoEffectWindow, TheInfoButtonShowsTheTooltipWhileHeld) {
    DecoItem* cart = cartStarted(100);
    tapOn(cart);
    ASSERT_TRUE(window()->isVisible());
    EXPECT_FALSE(window()->getTooltip()->isVisible());
    window()->onButtonTouched(ContextDecoEff::kInfoButton, nullptr);
    EXPECT_TRUE(window()->getTooltip()->isVisible());
    // The cart's description, longer than a line of the tooltip, wraps inside it.
    EXPECT_EQ(window()->getDetailLabel()->getString(), CCLocalizedString("deco_wheat_cart_detail_tab", ""));
    EXPECT_LE(window()->getDetailLabel()->getWidth(), window()->getTooltip()->getWidth());
    window()->onButtonRelease(ContextDecoEff::kInfoButton, nullptr);
    EXPECT_FALSE(window()->getTooltip()->isVisible());
    // Held while the context windows close: the tooltip goes with the window.
    window()->onButtonTouched(ContextDecoEff::kInfoButton, nullptr);
    guiMgr->contextMgr->hideAll();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(window()->getTooltip()->isVisible());
}

}  // namespace
}  // namespace decotest
