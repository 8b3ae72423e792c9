// The screen manager's creation table, its per-surface priorities and the screens hideAll hides.
#include <set>

#include "Game.h"
#include "Game/Achievement/GUIAchivements.h"
#include "Game/AutoPlay/GUIActiveAutoPlay.h"
#include "Game/AutoPlay/GUIDogCareAuto.h"
#include "Game/AutoPlay/GUIUfosAuto.h"
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/GUIFeedReindeer.h"
#include "Game/ChristmasEvent/GUIGuideNoel.h"
#include "Game/ChristmasEvent/GUIInfoReindeerFull.h"
#include "Game/ChristmasEvent/GUIRankingNoel.h"
#include "Game/ChristmasEvent/GUISpinerItemNoel.h"
#include "Game/Context/ContextAnimal.h"
#include "Game/Context/ContextControl.h"
#include "Game/Context/ContextCoop.h"
#include "Game/Context/ContextFarm.h"
#include "Game/Context/ContextFishingBoat.h"
#include "Game/Context/ContextLobsterMachine.h"
#include "Game/Context/ContextMachine.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Context/ContextPetCoop.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/ContextDecoEff.h"
#include "Game/EventVereDaz/GUIClaimRewardVereDaz.h"
#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/EventVereDaz/GUIInfoCombo.h"
#include "Game/EventVereDaz/GUIIntroEventVereDaz.h"
#include "Game/EventVereDaz/GUIRankingVereDaz.h"
#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"
#include "Game/Expansion/GuiExpansion.h"
#include "Game/Fishing/GUIExpandBoat.h"
#include "Game/Fishing/GUINetFish.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/Friend/GUIFriendlySpin.h"
#include "Game/Guild/GUITableChat.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Honey/ContextBeehiveTree.h"
#include "Game/Honey/GuiUpgradeBeehive.h"
#include "Game/Honey/ProgressBushFlower.h"
#include "Game/Honey/ProgressbarBeehive.h"
#include "Game/Hud/GUIBarFriendName.h"
#include "Game/Hud/GUIChangeGame.h"
#include "Game/Hud/GUIChangeName.h"
#include "Game/Hud/GUIConfirm.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GUIErrorLoadGame.h"
#include "Game/Hud/GUIExpInfo.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/Hud/GUITicketTable.h"
#include "Game/Hud/GUIUpLevel.h"
#include "Game/Hud/GuiDialog.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/MineBox/ContextMonster.h"
#include "Game/MineBox/GuiEndMineMapAnnounce.h"
#include "Game/MineBox/GuiIntroduceMineMap.h"
#include "Game/MineBox/GuiMineMain.h"
#include "Game/MineBox/GuiMineMapNext.h"
#include "Game/MineBox/GuiMineMapTutorial.h"
#include "Game/MineBox/GuiMonsterMineMap.h"
#include "Game/Newspaper/GUINewspaper.h"
#include "Game/Notice/GuiListNotice.h"
#include "Game/Notice/GuiNoticeView.h"
#include "Game/OrderBoat/GUIOrderBoatTable.h"
#include "Game/OrderBoat/GUIOrderNextBoat.h"
#include "Game/Orders/GUINpcOrder.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/Payment/GUICongratulation.h"
#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIExchangePayment.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Game/Payment/GUIFirstPay.h"
#include "Game/Payment/GUIInfoSmsDCB.h"
#include "Game/Payment/GUIInputMobileNumber.h"
#include "Game/Payment/GUISelectProviderSms.h"
#include "Game/Payment/GUISellOffITem.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Production/GuiUpgradeMachine.h"
#include "Game/RoadShop/GUICreatNewSale.h"
#include "Game/RoadShop/GUIEditSale.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/GuiCreateLockPassShop.h"
#include "Game/Setting/GUISetting.h"
#include "Game/Setting/GUIVoteTillora.h"
#include "Game/Setting/GuiFeedBack.h"
#include "Game/Shop/GuiBuyDiscount.h"
#include "Game/Shop/TestGUIInventory.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/ZooEvent/GUIEventAnimalInfo.h"
#include "Game/ZooEvent/GUIIntroForest.h"
#include "Gui/CMessageBox.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Gui/GUITooltipBonusOrder.h"
#include "Gui/MoveGUI.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TooltipGUI.h"
#include "LayerMgr.h"
#include "SingletonBase.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "engine/touch/TouchDispatcher.h"
#include "gui/GuiTestSupport.h"

namespace {

// What one screen must look like once initGUI has built it. The member's name is kept beside the
// pointer only so that a failure can say which screen it concerns.
struct Row {
    BaseGUI* screen;
    const char* member;
    int layer;
    // True when the screen must both report a fog and really hold a fog node; false when it must
    // do neither.
    bool fog;
    // The order of the screen's surface among the children of its layer. It compares only within
    // one layer: on layer 2, upLevel at 4 stands above receiveGift at 1, and mainHud at -1 below
    // both.
    int z;
};

// Gives each test a manager without its screens. A test that needs them calls initGUI itself,
// which lets the state before that call be tested too.
class ScreenManagerTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        // The base fixture goes first: the tests rely on its scene and on the layers that the
        // screens are attached to.
        GuiTest::SetUp();
        guiMgr = new GUIMgr();
    }
    void TearDown() override {
        // A test may already have deleted the manager and cleared the pointer, as the tooltip test
        // does; the delete then does nothing.
        delete guiMgr;
        guiMgr = nullptr;
        // As at the game's exit: the managers whose screens the screen manager built go right after it.
        SingletonBase::destroyAll();
        GuiTest::TearDown();
    }
};

// The manager can be ticked before initGUI, while its screen pointers are not filled yet. The tick
// must pass without touching them and must not make the manager ready.
TEST_F(ScreenManagerTest, TicksNothingBeforeTheScreensExist) {
    guiMgr->onUpdate(0.025f);
    EXPECT_FALSE(guiMgr->isReady());
    EXPECT_EQ(guiMgr->getScreenList().size(), 1u);  // the system dialog
}

// Compares the manager's list with the table position by position, so the order of creation is
// part of what is checked. A screen added to initGUI needs a row at the same position here, and
// the count below has to grow with it.
TEST_F(ScreenManagerTest, CreatesEveryScreenInTableOrderOnItsLayer) {
    GUIMgr* m = guiMgr;
    m->initGUI();
    ASSERT_TRUE(m->isReady());
    // The rows copy the pointers as they are at this moment, so the table can be filled only after
    // initGUI. Built earlier, it would hold null for the screens not yet made.
    const std::vector<Row> table = {
        {m->dialog, "dialog", 7, true, 0},
        {m->goldInfo, "goldInfo", 2, false, -1},
        {m->expInfo, "expInfo", 2, false, -1},
        {m->barFriendName, "barFriendName", 2, false, -1},
        {m->contextFarm, "contextFarm", 2, false, 0},
        {m->contextControl, "contextControl", 2, false, 0},
        {m->contextCoop, "contextCoop", 2, false, 0},
        {m->contextMachine, "contextMachine", 2, false, 0},
        {m->contextAnimal, "contextAnimal", 2, false, 0},
        {m->contextPetCoop, "contextPetCoop", 2, false, 0},
        {m->contextLobsterMachine, "contextLobsterMachine", 2, false, 0},
        {m->contextProgressbar, "contextProgressbar", 2, false, 0},
        {m->contextFishingBoat, "contextFishingBoat", 2, false, 0},
        {m->contextDecoEff, "contextDecoEff", 2, false, 0},
        {m->progressBushFlower, "progressBushFlower", 2, false, 0},
        {m->contextBeehiveTree, "contextBeehiveTree", 2, false, 0},
        {m->progressbarBeehive, "progressbarBeehive", 2, false, 0},
        {m->moveGui, "moveGui", 2, false, 0},
        {m->mainHud, "mainHud", 2, false, -1},
        {m->mineMain, "mineMain", 2, false, -1},
        {m->friendBar, "friendBar", 2, false, 0},
        {m->shop, "shop", 2, false, 0},
        {m->tableChat, "tableChat", 2, false, 0},
        {m->roadShop, "roadShop", 2, true, 0},
        {m->creatNewSale, "creatNewSale", 2, true, 0},
        {m->editSale, "editSale", 2, true, 0},
        {m->listNotice, "listNotice", 2, true, 0},
        {m->receiveGift, "receiveGift", 2, true, 1},
        {m->noticeView, "noticeView", 2, true, 0},
        {m->npcOrder, "npcOrder", 2, true, 0},
        {m->orderTable, "orderTable", 2, true, 0},
        {m->setting, "setting", 2, true, 0},
        {m->feedBack, "feedBack", 2, true, 0},
        {m->messageBox, "messageBox", 2, true, 0},
        {m->changeName, "changeName", 2, true, 0},
        {m->tooltip, "tooltip", 3, false, 5},
        {m->tooltipBonusOrder, "tooltipBonusOrder", 3, false, 5},
        {m->tutorial, "tutorial", 2, true, 0},
        {m->eventAnimalInfo, "eventAnimalInfo", 2, true, 0},
        {m->introForest, "introForest", 2, true, 0},
        {m->ticketTable, "ticketTable", 2, true, 0},
        {m->createLockPassShop, "createLockPassShop", 3, true, 0},
        {m->voteTillora, "voteTillora", 2, true, 0},
        {m->orderBoatTable, "orderBoatTable", 2, true, 0},
        {m->buyDiscount, "buyDiscount", 2, true, 0},
        {m->changeGame, "changeGame", 2, true, 2},
        {m->orderNextBoat, "orderNextBoat", 2, true, 0},
        {m->mineMapNext, "mineMapNext", 2, true, 0},
        {m->upgradeBeehive, "upgradeBeehive", 2, true, 0},
        {m->upgradeMachine, "upgradeMachine", 2, true, 0},
        {m->expansion, "expansion", 2, true, 0},
        {m->expandBoat, "expandBoat", 2, true, 0},
        {m->netFish, "netFish", 2, true, 0},
        {m->tableGuild, "tableGuild", 2, true, 0},
        {m->upLevel, "upLevel", 2, true, 4},
        {m->achivements, "achivements", 2, true, 3},
        {m->friendlySpin, "friendlySpin", 2, true, 3},
        {m->textInfo, "textInfo", 3, true, 0},
        {m->inventory, "inventory", 3, true, 0},
        {m->sellOffItem, "sellOffItem", 3, true, 0},
        {m->fullInventory, "fullInventory", 3, true, 0},
        {m->infoItemMiss, "infoItemMiss", 3, true, 3},
        {m->rankingVereDaz, "rankingVereDaz", 2, true, 1},
        {m->spinRewardVereDaz, "spinRewardVereDaz", 2, true, 2},
        {m->introEventVereDaz, "introEventVereDaz", 2, true, 1},
        {m->feedVereDaz, "feedVereDaz", 2, true, 0},
        {m->claimRewardVereDaz, "claimRewardVereDaz", 2, true, 1},
        {m->infoCombo, "infoCombo", 2, true, 1},
        {m->dogCareAuto, "dogCareAuto", 2, true, 0},
        {m->ufosAuto, "ufosAuto", 2, true, 0},
        {m->activeAutoPlay, "activeAutoPlay", 3, true, 0},
        {m->exchangePayment, "exchangePayment", 3, true, 3},
        {m->exchangeGold, "exchangeGold", 3, true, 3},
        {m->exchangeRuby, "exchangeRuby", 3, true, 3},
        {m->congratulation, "congratulation", 3, true, 4},
        {m->selectProviderSms, "selectProviderSms", 3, true, 4},
        {m->firstPay, "firstPay", 3, true, 4},
        {m->infoSmsDcb, "infoSmsDcb", 3, true, 4},
        {m->inputMobileNumber, "inputMobileNumber", 3, true, 4},
        {m->confirm, "confirm", 3, true, 4},
        {m->disconnect, "disconnect", 6, true, 0},
        {m->mineMapTutorial, "mineMapTutorial", 2, false, 0},
        {m->introduceMineMap, "introduceMineMap", 2, true, 0},
        {m->endMineMapAnnounce, "endMineMapAnnounce", 2, true, 0},
        {m->monsterMineMap, "monsterMineMap", 2, true, 0},
        {m->contextMonster, "contextMonster", 2, false, 0},
        {m->errorLoadGame, "errorLoadGame", 7, true, 0},
        {m->feedReindeer, "feedReindeer", 2, true, 1},
        {m->infoReindeerFull, "infoReindeerFull", 2, true, 1},
        {m->spinerItemNoel, "spinerItemNoel", 2, true, 2},
        {m->exchangeCandyToGift, "exchangeCandyToGift", 2, true, 2},
        {m->rankingNoel, "rankingNoel", 2, true, 2},
        {m->guideNoel, "guideNoel", 2, true, 2},
    };
    const auto& list = m->getScreenList();
    // The fixed number catches a screen dropped from both the manager and the table, which
    // comparing the two sizes alone would miss. Both checks are fatal because the loop below
    // indexes the list by the table's size.
    ASSERT_EQ(list.size(), 93u);
    ASSERT_EQ(list.size(), table.size());
    // Keyed by the delegate's address, so that each surface's priority can be looked up without
    // depending on the dispatcher's own order.
    std::map<const void*, int> priority;
    for (const auto& entry : eng::Director::getInstance()->getTouchDispatcher()->getTargetedDelegates()) {
        priority[entry.delegate] = entry.priority;
    }
    for (size_t i = 0; i < table.size(); ++i) {
        const Row& row = table[i];
        // Adds the member's name to a failure in this round; the pointers alone would print as
        // bare addresses.
        SCOPED_TRACE(row.member);
        // Fatal, because one missing or extra screen shifts all the rows after it, and their
        // failures would say nothing new.
        ASSERT_EQ(list[i], row.screen);
        EXPECT_EQ(row.screen->getLayerIndex(), row.layer);
        // The surface is the node that hangs in the layer, not the screen object, so the parent,
        // the order and the touch priority are all read from it.
        EXPECT_EQ(row.screen->getSurface()->getParent(), layerMgr->getLayerByIndex(row.layer));
        EXPECT_EQ(row.screen->hasFog(), row.fog);
        EXPECT_EQ(row.screen->getFog() != nullptr, row.fog);
        EXPECT_EQ(row.screen->getSurface()->getZOrder(), row.z);
        // The priority falls as the layer rises: layer 2 gives 6, layer 3 gives 5, layer 6 gives 2
        // and layer 7 gives 1. The cast matters because the map's key is the address of the
        // delegate base, which can differ from that of the whole surface. A surface that was never
        // registered makes at() throw, which fails the test.
        EXPECT_EQ(priority.at(static_cast<eng::TargetedTouchDelegate*>(row.screen->getSurface())),
                  8 - row.layer);
    }
    // The toast, the newspaper and the context manager are not in the screen list, so the loop
    // above does not reach them. The toast shares layer 6 with the disconnect screen, and the
    // newspaper lies on layer 2 with most of the others.
    EXPECT_NE(m->toast, nullptr);
    EXPECT_EQ(m->toast->getParent(), layerMgr->getLayerByIndex(6));
    EXPECT_EQ(m->newspaper->getParent(), layerMgr->getLayerByIndex(2));
    EXPECT_NE(m->contextMgr, nullptr);
    // The mine's screens are built by initGUI with the rest but must not show until something
    // opens them.
    for (BaseGUI* mine : std::initializer_list<BaseGUI*>{m->mineMain, m->mineMapTutorial, m->introduceMineMap,
                                                         m->endMineMapAnnounce, m->monsterMineMap}) {
        EXPECT_FALSE(mine->isVisible());
    }
    // The system dialog registered again last, so it is first among the screens of layer 7.
    for (const auto& entry : eng::Director::getInstance()->getTouchDispatcher()->getTargetedDelegates()) {
        // Priority 1 is 8 - 7, the value shared by the dialog and errorLoadGame. Only the first
        // entry that has it is examined, hence the break: the dialog must come before
        // errorLoadGame although it stands first in the creation table.
        if (entry.priority == 1) {
            EXPECT_EQ(entry.delegate, static_cast<eng::TargetedTouchDelegate*>(m->dialog->getSurface()));
            break;
        }
    }
    // A tick with all the screens in place. There is nothing to compare; it only has to run
    // through, in contrast to the tick before initGUI in the first test.
    m->onUpdate(0.025f);
}

// Starts with every listed screen visible, calls hideAll once and compares each screen with the
// set. It therefore finds a screen that was left open as well as one that was hidden without being
// listed.
TEST_F(ScreenManagerTest, HideAllHidesExactlyItsListAndGrantsNoStepBonus) {
    GUIMgr* m = guiMgr;
    m->initGUI();
    // Shown without animation, so that visibility is settled at once and no frames have to be
    // stepped before hideAll.
    for (BaseGUI* screen : m->getScreenList()) screen->showWithoutAnimation();
    // The flag is raised on two screens that hideAll hides. Both must have lost it afterwards, so
    // no bonus stays pending for a later show or hide.
    m->tutorial->setPendingStepBonus(true);
    m->introduceMineMap->setPendingStepBonus(true);
    // A set, since only membership counts here, not the order of hiding. A screen that hideAll
    // starts or stops hiding must be added or removed here as well.
    const std::set<BaseGUI*> hidden = {
        m->goldInfo,
        m->expInfo,
        m->moveGui,
        m->inventory,
        m->contextProgressbar,
        m->npcOrder,
        m->monsterMineMap,
        m->orderTable,
        m->infoItemMiss,
        m->fullInventory,
        m->upLevel,
        m->setting,
        m->messageBox,
        m->changeGame,
        m->tooltip,
        m->tutorial,
        m->barFriendName,
        m->voteTillora,
        m->confirm,
        m->orderBoatTable,
        m->orderNextBoat,
        m->achivements,
        m->friendlySpin,
        m->receiveGift,
        m->tableGuild,
        m->textInfo,
        m->sellOffItem,
        m->progressBushFlower,
        m->upgradeMachine,
        m->upgradeBeehive,
        m->contextBeehiveTree,
        m->progressbarBeehive,
        m->introduceMineMap,
        m->contextMonster,
        m->dogCareAuto,
        m->ufosAuto,
        m->activeAutoPlay,
        m->firstPay,
        m->infoSmsDcb,
        m->inputMobileNumber,
        // The context windows, through the dispatcher.
        m->contextMachine,
        m->contextAnimal,
        m->contextFarm,
        m->contextControl,
        m->contextCoop,
        m->contextPetCoop,
        m->contextFishingBoat,
        m->contextLobsterMachine,
        m->contextDecoEff,
        m->feedReindeer,
        m->spinerItemNoel,
        m->infoReindeerFull,
        m->exchangeCandyToGift,
        m->rankingNoel,
        m->guideNoel,
    };
    m->hideAll();
    for (BaseGUI* screen : m->getScreenList()) {
        // Checks both directions at once: a listed screen has count 1, so it must be invisible,
        // and an unlisted one has count 0, so it must still be visible.
        EXPECT_EQ(screen->isVisible(), hidden.count(screen) == 0) << "screen " << screen;
    }
    EXPECT_FALSE(m->tutorial->hasPendingStepBonus());
    EXPECT_FALSE(m->introduceMineMap->hasPendingStepBonus());
    // The loop already covers these five, but only as far as the set is right. Naming them keeps
    // the test failing if one of them is put into the set by mistake.
    EXPECT_TRUE(m->mainHud->isVisible());
    EXPECT_TRUE(m->shop->isVisible());
    EXPECT_TRUE(m->friendBar->isVisible());
    EXPECT_TRUE(m->tableChat->isVisible());
    EXPECT_TRUE(m->dialog->isVisible());
}

// The toolkit reaches the two shared tooltips only through the hooks the game wires: none before the
// screens exist, the screen manager's once they do, none once it is gone.
TEST_F(ScreenManagerTest, TheToolkitFindsTheSharedTooltipsOfTheScreenManager) {
    // The hooks are wired once, before the screens exist, and not again. The answers below change
    // from null to the tooltips and back to null, so the hooks must look at the manager on each
    // call and not keep what they found when wired.
    Game::wireLowerLayers();
    // The manager exists here but initGUI has not run, so the hooks must cope with a manager that
    // has no tooltips yet.
    EXPECT_EQ(BaseGUI::sharedTooltip(), nullptr);
    EXPECT_EQ(BaseGUI::sharedTooltipBonusOrder(), nullptr);
    guiMgr->initGUI();
    ASSERT_NE(guiMgr->tooltip, nullptr);
    EXPECT_EQ(BaseGUI::sharedTooltip(), guiMgr->tooltip);
    EXPECT_EQ(BaseGUI::sharedTooltipBonusOrder(), guiMgr->tooltipBonusOrder);

    guiMgr->tooltip->showTipWithString("a tip");
    ASSERT_TRUE(guiMgr->tooltip->isVisible());
    // A static call that names no tooltip: it has to find the manager's one through the hook and
    // hide that very object.
    TooltipGUI::hideShared();
    EXPECT_FALSE(guiMgr->tooltip->isVisible());

    delete guiMgr;
    // The pointer must be cleared along with the delete, because the hooks go by it and TearDown
    // deletes it again.
    guiMgr = nullptr;
    EXPECT_EQ(BaseGUI::sharedTooltip(), nullptr);
    EXPECT_EQ(BaseGUI::sharedTooltipBonusOrder(), nullptr);
}

// Needs no screens: creatStroke works on the bare manager, so initGUI is not called.
TEST_F(ScreenManagerTest, OutlineOfASpriteLeavesTheSpriteAsItWas) {
    guitest::addFrame("outline.png", 40, 20);
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("outline.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    // A position and an opacity away from the defaults, so that a sprite merely reset to its
    // defaults after the drawing would be noticed.
    sprite->setPosition(eng::Point(100, 80));
    sprite->setOpacity(200);
    // The outline's red and 120 differ from the sprite's white and 200, so a value left behind on
    // the sprite shows up in the checks at the end.
    eng::RenderTexture* stroke = guiMgr->creatStroke(sprite, 3, eng::Color3B(255, 0, 0), 120);
    ASSERT_NE(stroke, nullptr);
    ASSERT_NE(stroke->getSprite(), nullptr);
    // The outline adds its width on both sides: 40 + 2 * 3 = 46 across, and in the same way 20 + 2
    // * 3 = 26 in height.
    EXPECT_EQ(stroke->getSprite()->getTexture()->getPixelsWide(), 46);
    EXPECT_EQ(stroke->getSprite()->getTexture()->getPixelsHigh(), 26);
    EXPECT_EQ(stroke->getPosition(), eng::Point(100, 80));  // anchor (0.5, 0.5): no shift
    EXPECT_EQ(sprite->getPosition(), eng::Point(100, 80));
    EXPECT_EQ(sprite->getOpacity(), 200);
    EXPECT_EQ(sprite->getColor(), eng::Color3B(255, 255, 255));
}

}  // namespace
