// The special buildings and decorations played against the stand-in server's farm: tapped through the
// touch dispatch, the silo and the warehouse open the storage screen in their modes and a production
// decoration counts down to its next product, and the money pigs open the ruby gifts and the help-gift
// wheel; a rainbow decoration dropped from the shop raises the rainbow over the temple.
#include "Game/Deco/ContextDecoEff.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/TempleHouse.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/Payment/GUIPayRubiReceiveGift.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Shop/CTNItemShop.h"
#include "Game/Shop/TableViewShop.h"
#include "Game/Shop/TestGUIInventory.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/ZSprite.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "gui/GuiTestSupport.h"
#include "server/standin/DecoScenario.h"
#include "server/standin/HelpGiftScenario.h"
#include "support/PlayerSession.h"

namespace {

class BuildingsStandin : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        decorations.install(server);
        helpGift.install(server);
    }
    // The shop panel lays its list out by the size of its pictures.
    void addFrames() override {
        guitest::addFrame("guiShop/imageShopMarket.png", 400, 560);
        guitest::addFrame("guiShop/tab_deco/deco_slot.png", 360, 60);
        guitest::addFrame("guiShop/tab_deco/deco_all.png", 45, 45);
    }
    Model* storage(int type) {
        for (Model* model : game->world->getModels())
            if (model->getType() == type) return model;
        return nullptr;
    }
    DecoItem* decoAt(float x, float y) {
        return dynamic_cast<DecoItem*>(game->world->getModelByPosLogic(eng::Point(x, y), false));
    }
    TempleHouse* temple() { return dynamic_cast<TempleHouse*>(game->world->getTempleHouse()); }

    standin::DecoScenario decorations{farm};
    standin::HelpGiftScenario helpGift;
};

TEST_F(BuildingsStandin, TheSiloAndTheWarehouseOpenTheStorageScreenInTheirModes) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(waitFor([&] { return storage(9) && storage(10); }));
    TestGUIInventory* screen = guiMgr->inventory;
    tapOn(storage(10));
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->getMode(), TestGUIInventory::MODE_WARE);
    screen->hide();
    frames(5);
    tapOn(storage(9));
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->getMode(), TestGUIInventory::MODE_SILO);
}

TEST_F(BuildingsStandin, AProductionDecorationCountsDownToItsNextProduct) {
    ASSERT_TRUE(loadOwnFarm());
    dataMgr->getInventory()->setLevelSilo(1);
    DecoItem* cart = nullptr;
    ASSERT_TRUE(waitFor([&] { return (cart = decoAt(20, 20)) && cart->getNumProductShown() == 1; }));
    // The waiting product is collected by the first tap; the window opens and closes in that tap.
    tapOn(cart);
    ASSERT_TRUE(waitFor([&] { return cart->getNumProductShown() == 0 && cart->isTouchable(); }));
    ContextDecoEff* window = guiMgr->contextDecoEff;
    EXPECT_FALSE(window->isVisible());
    tapOn(cart);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->getDecoShow(), cart);
    EXPECT_EQ(window->getProductPicture(), "product/crop_wheat.png");
    const std::string shown = window->getTimeLabel()->getString();
    EXPECT_NE(shown.find("m "), std::string::npos) << shown;
    // The clock moves on: the countdown with it.
    game->currentTime += 60;
    frames(2);
    EXPECT_NE(window->getTimeLabel()->getString(), shown);
}

TEST_F(BuildingsStandin, BuyingARainbowDecorationRaisesTheRainbowOverTheTemple) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_NE(temple(), nullptr);
    DecoItem* fountain = nullptr;
    ASSERT_TRUE(waitFor([&] { return (fountain = decoAt(1, 12)) != nullptr; }));
    ASSERT_TRUE(temple()->isRainbowRunning());
    // Stored away, the only rainbow decoration takes the rainbow with it.
    game->world->holdModel(fountain);
    DecoMgr::shared()->storeItem(fountain);
    ASSERT_TRUE(waitFor([&] { return !temple()->isRainbowRunning(); }));
    EXPECT_FALSE(temple()->getRainbow()->isVisible());
    const int stored = DecoMgr::shared()->getCountInStore("deco_fountain");

    // Dragged out of the shop's decoration tab onto free ground.
    TestGUIShop* shop = guiMgr->shop;
    shop->showShop();
    shop->setTab(5);
    shop->getList()->setPosById("deco_fountain");
    frames(20);
    CTNItemShop* row = shop->getList()->getCtnItemShop("deco_fountain");
    ASSERT_NE(row, nullptr);
    // The fountain taken out of its row follows the finger to free ground, where the finger lifts off
    // the row's button: the shop's drop buys and places it.
    BaseButton* button = row->getItemButton();
    Model* taken = game->world->createModel(ModelKind::Deco, "deco_fountain");
    ASSERT_NE(taken, nullptr);
    taken->onCreatWhenBuy();
    taken->setState(0);
    taken->setIsMoving(true);
    taken->setPosLogic(eng::Point(22, 14));
    taken->setPostionFromLogicPos(eng::Point(22, 14));
    game->world->setCurControlModel(taken);
    shop->onButtonRelease(button->id, nullptr);
    frames(2);
    EXPECT_TRUE(temple()->isRainbowRunning());
    EXPECT_TRUE(temple()->getRainbow()->isVisible());
    EXPECT_EQ(DecoMgr::shared()->getCountInStore("deco_fountain"), stored - 1) << "the stored one went out";
    ASSERT_TRUE(waitFor([&] { return server.requestsFor(cmd::kPlaceObject).size() >= 1; }));
}

TEST_F(BuildingsStandin, TheMoneyPigsOpenTheRubyGiftsAndTheHelpGiftWheel) {
    ASSERT_TRUE(loadOwnFarm());
    Model* pig = nullptr;
    Model* wheelPig = nullptr;
    for (Model* model : game->world->getModels()) {
        if (model->getTypeId() == "pig_money") pig = model;
        if (model->getTypeId() == "pig2_money") wheelPig = model;
    }
    ASSERT_TRUE(pig && wheelPig);
    tapOn(pig);
    EXPECT_TRUE(PayRubiObject::share()->getGui()->isVisible());
    PayRubiObject::share()->getGui()->hide();
    frames(5);
    UserInfo* me = dataMgr->getMyInfo();
    me->addLevel(FriendlyManager::kMinLevel - me->getLevel());
    tapOn(wheelPig);
    ASSERT_TRUE(
        waitFor([&] { return FriendlyManager::share()->getGiftList().size() == helpGift.gifts.size(); }));
}

}  // namespace
