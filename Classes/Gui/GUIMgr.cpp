/*
 * Builds the screens, ticks them and hides them as one set. The constructor makes just the dialog
 * and the toast; initGUI makes the rest, nearly all through create, and sets ready as its last
 * step, before which onUpdate does nothing. hideAll and clean work on named members instead of
 * walking screenList, so they need initGUI to have run, and a new screen joins them only when its
 * name is added by hand. creatStroke stands apart: it draws an outline and touches no state of the
 * manager.
 */
#include "Gui/GUIMgr.h"

#include <cmath>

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
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/HorseYearEvent/GUIExchangeItemToLixi.h"
#include "Game/HorseYearEvent/GUIGuideEventHorse2014.h"
#include "Game/HorseYearEvent/GUISelectLixi.h"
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
#include "Gui/GUITooltipBonusOrder.h"
#include "Gui/MoveGUI.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TooltipGUI.h"
#include "Gui/VisibleRect.h"
#include "LayerMgr.h"
#include "engine/base/AffineTransform.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"

using namespace eng;

// Nothing in this class assigns it. The dialog's init runs inside the constructor, before a
// pointer to the new manager can have been stored here, so that init cannot count on it.
GUIMgr* guiMgr = nullptr;

// Makes what has to exist before initGUI. The dialog sits on layer 7, the highest index used in
// these calls, and is the first entry of screenList.
GUIMgr::GUIMgr() {
    create(dialog, 7, true);
    toast = CToast::create();
    // The toast bypasses create: layer 6 holds it as a child, so layerMgr and its layers have to
    // be up before the manager is made. It is not in screenList either.
    if (toast && layerMgr && layerMgr->getLayerByIndex(6)) layerMgr->getLayerByIndex(6)->addChild(toast);
}

// Screens go down first made, first destroyed. A destructor can still reach screens made after its
// own; the members of those made earlier already point at deleted objects, as the raw pointers are
// not reset.
GUIMgr::~GUIMgr() {
    // One by one in the order of making, which clearing a vector does not promise: screens look at
    // each other while they are torn down.
    for (std::unique_ptr<BaseGUI>& screen : screenList) screen.reset();
    // The entries are all null by now, so this only drops empty slots.
    screenList.clear();
    // Goes after the screens, so that contextMgr is still alive while their destructors run.
    contextMgr.reset();
}

// Makes one screen, hands its raw pointer to the named member and its ownership to screenList. The
// body can stand in this source file because the template is private and instantiated nowhere
// else.
template <class T>
void GUIMgr::create(T*& member, int layer, bool fog, int z) {
    auto screen = std::make_unique<T>();
    // The member is filled before the init, so code that the init runs already finds the screen
    // under its name.
    member = screen.get();
    member->initWithParent(layer, fog);
    // A z of 0 is a real value and is set; only the sentinel leaves the order that initWithParent
    // gave.
    if (z != kNoZOrder) member->setZOrder(z);
    // The move comes last: until here the local unique_ptr owns the screen and frees it if the
    // init throws. The place in the list is the place in the teardown.
    screenList.push_back(std::move(screen));
}

// Meant to run once: a second run would make a second set and point the members at it, with the
// first set still in screenList. The order of the calls is also the order of destruction, so
// moving a line changes both.
void GUIMgr::initGUI() {
    // The counters and bars get z-order -1, which puts them under the siblings on layer 2 that
    // stand at 0 or above. mainHud and mineMain get the same.
    create(goldInfo, 2, false, -1);
    create(expInfo, 2, false, -1);
    create(barFriendName, 2, false, -1);
    create(contextFarm, 2, false);
    create(contextControl, 2, false);
    create(contextCoop, 2, false);
    create(contextMachine, 2, false);
    create(contextAnimal, 2, false);
    create(contextPetCoop, 2, false);
    create(contextLobsterMachine, 2, false);
    create(contextProgressbar, 2, false);
    create(contextFishingBoat, 2, false);
    create(contextDecoEff, 2, false);
    create(progressBushFlower, 2, false);
    create(contextBeehiveTree, 2, false);
    create(progressbarBeehive, 2, false);
    // Made once the context screens above exist. contextMonster is created near the end of this
    // method, so its member is still null while this init runs.
    contextMgr = std::make_unique<ContextMgr>();
    contextMgr->init();
    create(moveGui, 2, false);
    create(mainHud, 2, false, -1);
    create(mineMain, 2, false, -1);
    // mainHud and mineMain share a layer and a z-order; the manager leaves only the first one as
    // its init made it and hides the second.
    mineMain->setVisible(false);
    create(friendBar, 2, false);
    create(shop, 2, false);
    create(tableChat, 2, false);
    create(roadShop, 2, true);
    create(creatNewSale, 2, true);
    create(editSale, 2, true);
    create(listNotice, 2, true);
    create(receiveGift, 2, true, 1);
    receiveGift->setPriority(-1);
    create(noticeView, 2, true);
    create(npcOrder, 2, true);
    create(orderTable, 2, true);
    create(setting, 2, true);
    create(feedBack, 2, true);
    create(messageBox, 2, true);
    create(changeName, 2, true);
    create(tooltip, 3, false, 5);
    create(tooltipBonusOrder, 3, false, 5);
    create(tutorial, 2, true);
    create(eventAnimalInfo, 2, true);
    create(introForest, 2, true);
    create(ticketTable, 2, true);
    // Has its own create and is attached to layer 2 by hand. As screenList does not hold it,
    // getScreenList and the ordered teardown pass it by.
    newspaper = GUINewspaper::create();
    if (newspaper && layerMgr && layerMgr->getLayerByIndex(2))
        layerMgr->getLayerByIndex(2)->addChild(newspaper);
    create(createLockPassShop, 3, true);
    create(voteTillora, 2, true);
    create(orderBoatTable, 2, true);
    create(buyDiscount, 2, true);
    create(changeGame, 2, true, 2);
    create(orderNextBoat, 2, true);
    create(mineMapNext, 2, true);
    create(upgradeBeehive, 2, true);
    create(upgradeMachine, 2, true);
    // These five shared objects make their own screens, which never enter screenList. hideAll
    // therefore asks SpinCar and EventHorse2014 for theirs.
    LuckyBoxObject::share()->initGui();
    EventHorse2014::share()->initGui();
    SpinCar::share()->initGui();
    ZavaNpcObject::share()->initGui();
    PayRubiObject::share()->initGui();
    create(expansion, 2, true);
    create(expandBoat, 2, true);
    create(netFish, 2, true);
    create(tableGuild, 2, true);
    create(upLevel, 2, true, 4);
    create(achivements, 2, true, 3);
    create(friendlySpin, 2, true, 3);
    create(textInfo, 3, true);
    create(inventory, 3, true);
    create(sellOffItem, 3, true);
    create(fullInventory, 3, true);
    create(infoItemMiss, 3, true, 3);
    create(rankingVereDaz, 2, true, 1);
    create(spinRewardVereDaz, 2, true, 2);
    create(introEventVereDaz, 2, true, 1);
    // The explicit 0 is not the same as leaving the argument out: it overrides whatever order the
    // init set.
    create(feedVereDaz, 2, true, 0);
    create(claimRewardVereDaz, 2, true, 1);
    create(infoCombo, 2, true, 1);
    create(dogCareAuto, 2, true);
    create(ufosAuto, 2, true);
    create(activeAutoPlay, 3, true);
    create(exchangePayment, 3, true, 3);
    create(exchangeGold, 3, true, 3);
    create(exchangeRuby, 3, true, 3);
    create(congratulation, 3, true, 4);
    create(selectProviderSms, 3, true, 4);
    create(firstPay, 3, true, 4);
    create(infoSmsDcb, 3, true, 4);
    create(inputMobileNumber, 3, true, 4);
    create(confirm, 3, true, 4);
    // Layer 6 is the toast's layer, above the windows on 2 and 3; errorLoadGame goes one further,
    // to the dialog's layer 7.
    create(disconnect, 6, true);
    // The mine screens from here to monsterMineMap are each hidden by the manager straight after
    // their creation, so that none shows at the start.
    create(mineMapTutorial, 2, false);
    mineMapTutorial->setVisible(false);
    create(introduceMineMap, 2, true);
    introduceMineMap->setVisible(false);
    create(endMineMapAnnounce, 2, true);
    endMineMapAnnounce->setVisible(false);
    create(monsterMineMap, 2, true);
    monsterMineMap->setVisible(false);
    create(contextMonster, 2, false, 0);
    create(errorLoadGame, 7, true);
    create(feedReindeer, 2, true, 1);
    create(infoReindeerFull, 2, true, 1);
    create(spinerItemNoel, 2, true, 2);
    create(exchangeCandyToGift, 2, true, 2);
    create(rankingNoel, 2, true, 2);
    create(guideNoel, 2, true, 2);
    // The dialog dates from the constructor, ahead of all the other screens. Its delegate is
    // attached anew once they exist, so it comes after whatever they registered while being made.
    dialog->reattachDelegate();
    // Has to stay last: it opens onUpdate, which would otherwise tick a half-built set.
    ready = true;
}

// Ticks the listed screens whether they show or not, as visibility is not tested here. Calls
// without dt hand on no elapsed time. A new screen with a timer needs its own line.
void GUIMgr::onUpdate(float dt) {
    if (!ready) return;
    if (contextMgr) contextMgr->onUpdate();
    if (orderTable) orderTable->updateTime(dt);
    if (friendBar) friendBar->updateFrame();
    if (orderBoatTable) orderBoatTable->updateTime();
    if (orderNextBoat) orderNextBoat->updateTime();
    if (mineMapNext) mineMapNext->updateTime();
    if (mineMain) mineMain->updateTime();
    if (barFriendName) barFriendName->onUpdateTime(dt);
    if (setting) setting->onUpdateTime(dt);
    if (goldInfo) goldInfo->updateTime(dt);
    if (eventAnimalInfo) eventAnimalInfo->updateTime(dt);
    if (sellOffItem) sellOffItem->updateTime(dt);
    if (feedVereDaz) feedVereDaz->updateTime(dt);
    if (inventory) inventory->updateTime(dt);
    if (dogCareAuto) dogCareAuto->updateTime(dt);
    if (ufosAuto) ufosAuto->updateTime(dt);
    if (expInfo) expInfo->onUpdate(dt);
    if (feedReindeer) feedReindeer->updateTime(dt);
    if (infoReindeerFull) infoReindeerFull->updateTime();
}

// A screen that is null, has no surface or is hidden adds nothing, so an empty result means that
// none of the three shows. Boxes are appended to one shared vector, in the order goldInfo,
// expInfo, mainHud.
std::vector<eng::Rect> GUIMgr::hudBoxes() const {
    std::vector<eng::Rect> boxes;
    // The element type is spelled out because the members are pointers to different classes, from
    // which the compiler could not deduce a common one.
    for (BaseGUI* hud : std::initializer_list<BaseGUI*>{goldInfo, expInfo, mainHud})
        if (hud && hud->getSurface() && hud->isVisible())
            VisibleRect::addDrawnBoxes(hud->getSurface(), boxes);
    return boxes;
}

// Most members are used without a null test, so initGUI must have finished. Screens not named here
// keep their state, among them shop, roadShop, friendBar and the dialog.
void GUIMgr::hideAll() {
    goldInfo->hide();
    expInfo->hide();
    contextMgr->hideAll();
    moveGui->hide();
    inventory->hide();
    contextProgressbar->setVisible(false);
    for (BaseGUI* screen :
         std::initializer_list<BaseGUI*>{npcOrder, monsterMineMap, orderTable, infoItemMiss, fullInventory,
                                         upLevel, setting, messageBox, changeGame, tooltip}) {
        screen->hide();
    }
    // Hiding the tutorial overlays here must not grant their pending step bonus.
    tutorial->setPendingStepBonus(false);
    // Both flags are cleared before the loop below, which hides these two screens; the other way
    // round, hide() would still see the bonus pending.
    introduceMineMap->setPendingStepBonus(false);
    for (BaseGUI* screen : std::initializer_list<BaseGUI*>{
             tutorial,           barFriendName,      voteTillora,        confirm,        orderBoatTable,
             orderNextBoat,      achivements,        friendlySpin,       receiveGift,    tableGuild,
             textInfo,           sellOffItem,        progressBushFlower, upgradeMachine, upgradeBeehive,
             contextBeehiveTree, progressbarBeehive, introduceMineMap,   contextMonster, dogCareAuto,
             ufosAuto,           activeAutoPlay,     firstPay,           infoSmsDcb,     inputMobileNumber}) {
        screen->hide();
    }
    // This screen belongs to SpinCar and has no member here; the getter may give null, hence the
    // test.
    if (BaseGUI* spinCarScreen = SpinCar::share()->getGui()) spinCarScreen->hide();
    for (BaseGUI* screen : std::initializer_list<BaseGUI*>{feedReindeer, spinerItemNoel, infoReindeerFull,
                                                           exchangeCandyToGift, rankingNoel, guideNoel})
        if (screen) screen->hide();
    EventHorse2014* luckyMoney = EventHorse2014::share();
    for (BaseGUI* screen : std::initializer_list<BaseGUI*>{
             luckyMoney->getExchangeGui(), luckyMoney->getSelectGui(), luckyMoney->getGuideGui()})
        if (screen) screen->hide();
    // The chat is put away through the HUD's chat button, not by hide(). The test keeps the button
    // from being moved when the chat is not showing.
    if (tableChat->isShow()) mainHud->moveBtnChat();
}

// Passes the call on to two screens only. Both pointers are used untested, so this too needs
// initGUI first.
void GUIMgr::clean() {
    shop->clean();
    orderBoatTable->cleanAll();
}

// Returns null for a null sprite, a sprite without a texture or a failed render target. All these
// exits come before the sprite is changed, so they have nothing to restore. The result is not
// attached to anything: the caller adds it to the sprite's parent, in whose space its position is
// given.
RenderTexture* GUIMgr::creatStroke(Sprite* sprite, int size, const Color3B& colour, int opacity) {
    Texture2D* texture = sprite ? sprite->getTexture() : nullptr;
    if (!texture) return nullptr;
    // Measures the whole texture, so the result fits a sprite that shows all of its texture and
    // not a part of a sheet.
    Size picture = texture->getContentSize();
    float w = picture.width;
    float h = picture.height;
    // A margin of size on each side gives the shifted copies room: a 100 by 60 picture with size 4
    // gets a 108 by 68 target.
    RenderTexture* stroke =
        RenderTexture::create(static_cast<int>(w + 2 * size), static_cast<int>(h + 2 * size));
    if (!stroke) return nullptr;
    // The sprite itself serves as the brush, so what the drawing changes is saved here and put
    // back after it.
    const Point start = sprite->getPosition();
    const Color3B startColour = sprite->getColor();
    const uint8_t startOpacity = sprite->getOpacity();
    const bool startVisible = sprite->isVisible();
    const BlendFunc startBlend = sprite->getBlendFunc();
    sprite->setColor(colour);
    // The cast keeps the low eight bits, so opacity has to lie in 0 to 255; 256 would become 0.
    sprite->setOpacity(static_cast<uint8_t>(opacity));
    // A hidden sprite would draw nothing when visited.
    sprite->setVisible(true);
    // Additive blending: overlapping copies add up instead of covering each other, so a low
    // opacity still builds up where many of them meet.
    sprite->setBlendFunc(BlendFunc{BlendFunc::SRC_ALPHA, BlendFunc::ONE});
    const Point anchor = sprite->getAnchorPoint();
    // The sprite's place in the target with the margin counted in. For the 100 by 60 picture, size
    // 4 and a centred anchor this is (54, 34); with the anchor at (0, 0) it is (4, 4).
    const Point base(w * anchor.x + size, h * anchor.y + size);
    // The centre of the unscaled picture in the parent's space. A centred anchor gives start
    // itself; anchor (0, 0) gives start plus (50, 30) for the same picture.
    const Point target = start - Point(w * anchor.x - w / 2, h * anchor.y - h / 2);
    stroke->begin();
    // Steps of 15 degrees, clockwise from straight up. With base (54, 34) and size 4, angle 0
    // draws at (54, 38), where the picture's top edge just meets the target's height of 68, and
    // angle 90 draws at (58, 34).
    for (int angle = 0; angle < 360; angle += 15) {
        float radians = angle * 3.14159265f / 180.0f;
        sprite->setPosition(base + Point(std::sin(radians) * size, std::cos(radians) * size));
        // The identity transform leaves the sprite's parents out, so base counts in the target's
        // own coordinates.
        sprite->visit(stroke->getRenderer(), AffineTransform::identity());
    }
    stroke->end();
    sprite->setPosition(start);
    sprite->setColor(startColour);
    sprite->setBlendFunc(startBlend);
    sprite->setVisible(startVisible);
    sprite->setOpacity(startOpacity);
    stroke->setPosition(target);
    if (Sprite* drawn = stroke->getSprite()) {
        // Smooth filtering keeps the outline from showing hard steps when it is scaled or stands
        // between pixels.
        if (Texture2D* result = drawn->getTexture()) result->setAntiAliasTexParameters();
    }
    return stroke;
}
