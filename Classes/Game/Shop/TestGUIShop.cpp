/*
 * Runs the shop panel that slides in from the left: tabs of item rows, badges for new items, and
 * buying by dragging a row's icon onto the map. A drag creates an unbought object (state 0) and
 * keeps it as the world's current control model; the release either buys it through buyByType or
 * removes it. The buying methods share one order: check the place, check the price, spend, add to
 * the world, send the request, then hold what was taken so that a refusal can return it. When the
 * price is missing, the drop position and the pending item are kept, and the missing-item dialog's
 * answer repeats the purchase in onDoMissItemListener. Tab changes, badges and row lookups all
 * depend on curTab and the single list in tableShop.
 */
#include "Game/Shop/TestGUIShop.h"

#include <algorithm>
#include <cstdlib>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Deco/DecoFence.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/GameWorld.h"
#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeeObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIMain.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Game/Production/net/SendBuyPet.h"
#include "Game/Shop/CTNItemShop.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/Shop/TableViewDecoSeparate.h"
#include "Game/Shop/TableViewShop.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/NotifyUnlockBehavior.h"
#include "Gui/RenderingSurface.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/AnimalTicketConfig.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Saturating.h"
#include "Utility/ScreenUtils.h"
#include "Utility/TicketConfig.h"
#include "Utility/itemShop.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/touch/Touch.h"

using namespace eng;

namespace {

// The achievements the shop advances.
constexpr int kAchievementMachines = 14;
constexpr int kAchievementDecoGold = 15;
constexpr int kAchievementPets = 20;
// Used for both directions, so opening and closing take the same time.
constexpr float kSlideSeconds = 0.25f;
// A drag takes an object out only once it has moved this far (times the default scale), and a step
// shorter than kMinStep points is ignored.
constexpr float kDragStart = 5;
constexpr float kMinStep = 4;
constexpr int kDraggedZOrder = 100000;

// Null while there is no game, so callers test the result before they touch the map.
GameWorld* world() {
    return game ? game->world : nullptr;
}

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

void achieve(int id, int amount) {
    AchivementMgr::getInstance()->updateAchivement(id, amount, -1);
}

// Falls back to the origin when there is no map layer. The object itself is not tested, so callers
// must pass one that exists.
Point screenOf(Model* object) {
    GameWorld* w = world();
    return w && w->getMapLayer() ? w->getMapLayer()->logicToScreen(object->getPosLogic()) : Point();
}

// Takes the amount as a positive number and flips the sign here, so spending 50 gold is shown as
// -50.
void spendEffect(const Point& at, const std::string& item, int amount) {
    if (effMgr) effMgr->addEffUseItem(at, item, -amount, 0, 1);
}

}  // namespace

TestGUIShop::~TestGUIShop() {
    // The list's rows own their icon buttons.
    for (auto it = buttons.begin(); it != buttons.end();) {
        const int id = it->first;
        // Drops the row icons, whose ids run from kButtonBase up to but not including
        // BTN_DECO_BAR, and keeps the tab and decoration bar buttons. Taking the iterator that
        // erase returns keeps the loop valid while entries go.
        it = id >= TableViewShop::kButtonBase && id < BTN_DECO_BAR ? buttons.erase(it) : std::next(it);
    }
}

// Zero until initGUI has added the background image; positions and sizes derived from it then
// collapse to zero instead of failing.
float TestGUIShop::panelWidth() {
    Image* panel = getImage(IMAGE_BG);
    return panel ? panel->getWidth() : 0;
}

float TestGUIShop::panelHeight() {
    Image* panel = getImage(IMAGE_BG);
    return panel ? panel->getHeight() : 0;
}

// Must run before anything that lays out by panel size, because the background image made here
// supplies the width and height.
void TestGUIShop::initGUI() {
    Image* panel = addImage("guiShop/imageShopMarket.png", IMAGE_BG, 0, 0);
    background = panel;
    const float w = panelWidth();
    const float h = panelHeight();
    panel->setPos(0.42f * w, 0.48f * h);
    if (LabelBM* title =
            LabelBM::create(text("title_gui_shop").c_str(), FONT_OUTLINE_LARGE, -1, TextHAlignment::Center)) {
        title->setAnchorPoint(Point(0.5f, 0.5f));
        title->setPos(0, 0.43f * h);
        title->setScale(0.9f);
        panel->addChild(title);
    }
    // The shop starts closed and hidden, 1.25 panel widths to the left: with a panel 400 wide the
    // surface waits at x = -500. setStateShowShop slides it back to the same place on closing.
    shopShown = false;
    if (surface) {
        surface->setPosition(-1.25f * w, 0);
        surface->setVisible(false);
    }
    // Needs the background image in place, since the decoration bar is attached to it and the
    // method returns early without it.
    addContentTabSeparateDeco();
}

// --- Life and state ---

void TestGUIShop::initGame() {
    // This can run more than once in the life of the screen, but the tabs and their badges are
    // made a single time, so badge pointers stay usable across loads.
    if (!tabsAdded) addTab();
    // A return home or a reconnection keeps the badges the player has not looked at yet, that of the
    // tab the load turns away from too; those of another account go.
    NotifyUnlockBehavior* left = getTabBadge(curTab);
    // Read before setTab, which hides the badge of the tab being left; afterwards it could not be
    // told whether the player had still to see it.
    const bool leftUnseen = left && left->getBadge() && left->getBadge()->isVisible();
    setTab(1);
    // Without player data the id is -1, which counts as an owner of its own in the comparison
    // below.
    const int player = dataMgr ? dataMgr->getMyInfo()->getUId() : -1;
    if (player != badgesOwner)
        invisibleNotifyNewUnlock();
    else if (leftUnseen)
        left->setVisible(true);
    badgesOwner = player;
    // Comes after the badges have been cleared or restored, so a mark for new decorations set here
    // is not wiped by the account check.
    showNotifyNewDecoration();
}

void TestGUIShop::clean() {
    resetItemBought();
}

// Falls back to the first decoration sub-tab while the strip has not been made.
int TestGUIShop::getCurtabDeco() {
    return tableDecoSeparate ? tableDecoSeparate->getCurIndecDecoTab() : 1;
}

NotifyUnlockBehavior* TestGUIShop::getTabBadge(int tab) const {
    auto it = tabBadges.find(tab);
    return it == tabBadges.end() ? nullptr : it->second;
}

// --- Opening and closing ---

void TestGUIShop::slideHud() {
    // Does nothing without a main HUD. Callers test shopShown first where a repeated call would
    // matter; the flag itself turns true in setStateShowShop.
    if (guiMgr && guiMgr->mainHud) guiMgr->mainHud->moveBtnShop();
}

void TestGUIShop::setStateShowShop(bool show) {
    shopShown = show;
    if (!surface) return;
    // Needed in both directions: an opening panel was hidden at the end of its last close, and a
    // closing one has to be seen while it slides out.
    surface->setVisible(true);
    // Stops a slide still under way, so the new one starts from where the panel is. Without this,
    // the hiding step at the end of an interrupted close could still run and hide a panel that has
    // just been reopened.
    surface->stopAllActions();
    if (show) {
        surface->runAction(Ease::sineIn(MoveTo::create(kSlideSeconds, Point(0, 0))));
        if (guiMgr && guiMgr->friendBar) guiMgr->friendBar->offGuiFriend();
        if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
        return;
    }
    surface->runAction(
        Sequence::create(Ease::sineOut(MoveTo::create(kSlideSeconds, Point(-1.25f * panelWidth(), 0))),
                         CallFunc::create([](Node* node) {
                             // Hiding waits for the end of the move; done directly, it would make
                             // the panel vanish before it slid.
                             if (node) node->setVisible(false);
                         })));
    // Closing counts as having looked at the current tab: its badge and the rows' notices go, and
    // the decoration notice is stored as shown. Badges on other tabs stay.
    invisbleIconNewItemTabShop(curTab);
    if (tableShop) tableShop->invisibleNewItemNotify();
    setCacheViewNotifyDeco(true);
    // curTab is 0 until the first setTab, and there is then no scroll position worth keeping.
    if (curTab >= 1 && curTab <= kTabs && tableShop) tableShop->saveOffSet(curTab);
}

void TestGUIShop::showShop() {
    if (!shopShown) slideHud();
}

// Clears shopShown at once instead of waiting for the slide, so a second call during the animation
// does not move the HUD again.
void TestGUIShop::offShop() {
    if (!shopShown) return;
    slideHud();
    shopShown = false;
}

// --- Tabs and list ---

void TestGUIShop::addTab() {
    tabsAdded = true;
    Image* panel = getImage(IMAGE_BG);
    const float w = panelWidth();
    const float h = panelHeight();
    // Tabs are stacked downwards from this edge. Each is centred half its height below the edge,
    // which then drops by the full height: from 200 with tabs 60 high, the centres fall at 170,
    // 110 and so on.
    float top = (panel ? panel->getPositionY() : 0) + 0.4f * h;
    for (int t = 1; t <= kTabs; ++t) {
        BaseButton* tab = addButton(100 + t, "guiShop/btnTabShop" + std::to_string(t) + ".png");
        const float th = tab->image->getHeight();
        tab->setPosition(1.01f * w, top - th / 2);
        top -= th;
        tab->addBehavior(new BubbleBehavior());
        auto* badge = new NotifyUnlockBehavior();
        tab->addBehavior(badge);
        // The badge is also kept by tab number, so notices can reach it without searching the
        // button's behaviors.
        tabBadges[t] = badge;
    }
}

// Receives the id of any released button and ignores those outside the tab range. Tab ids are 100
// plus the tab number, so 103 opens tab 3.
void TestGUIShop::onReleaseTab(int id, Touch*) {
    if (id < BTN_TAB_FIRST || id > BTN_TAB_LAST) return;
    // Saved before setTab, because that call replaces curTab and the offset belongs to the tab
    // being left.
    if (tableShop) tableShop->saveOffSet(curTab);
    setTab(id - 100);
}

// The bar and the strip are each built once. A later call would only reset the arrows to the state
// of the first sub-tab: back off, next on.
void TestGUIShop::addContentTabSeparateDeco() {
    Image* panel = getImage(IMAGE_BG);
    if (!panel) return;
    const float h = panelHeight();
    if (!btnDecoSlot) {
        btnDecoSlot = addButton(BTN_DECO_BAR, "guiShop/tab_deco/deco_slot.png", panel);
        Image* bar = btnDecoSlot->image;
        const float bw = bar->getWidth();
        btnDecoSlot->setPosition(0.02f * bw, 0.25f * h);
        btnBackDeco = addButton(BTN_DECO_BACK, "guiShop/tab_deco/btn_back.png", bar);
        btnBackDeco->setPosition(-0.45f * bw, 0);
        // Keeps the arrow above the strip, which is added to the same bar later and nearly fills
        // its width.
        btnBackDeco->image->setZOrder(1);
        btnBackDeco->addBehavior(new BubbleBehavior());
        btnNextDeco = addButton(BTN_DECO_NEXT, "guiShop/tab_deco/btn_next.png", bar);
        btnNextDeco->setPosition(0.45f * bw, 0);
        btnNextDeco->image->setZOrder(1);
        btnNextDeco->addBehavior(new BubbleBehavior());
    }
    if (!tableDecoSeparate) {
        Image* bar = btnDecoSlot->image;
        const float bw = bar->getWidth();
        const float bh = bar->getHeight();
        tableDecoSeparate = TableViewDecoSeparate::create();
        if (tableDecoSeparate) {
            // Images are autoreleased: a measuring one goes with the frame's pool.
            Image* probe = new Image("guiShop/tab_deco/deco_all.png");
            // The strip is a little narrower than the bar and roughly centred on it: with a bar
            // 200 wide it is 191 wide and runs from -95 to 96.
            tableDecoSeparate->createWithSize(Size(0.955f * bw, bh),
                                              Size(probe->getWidth(), probe->getHeight()));
            tableDecoSeparate->setPosition(-0.475f * bw, -bh / 2);
            bar->addChild(tableDecoSeparate);
            tableDecoSeparate->setSelectionPoint(bar->convertToWorldSpace(Point(0, 0)));
        }
    }
    btnBackDeco->setDisable();
    btnNextDeco->setEnable(true);
}

void TestGUIShop::visibleTabSeparateDeco(bool visible) {
    for (BaseButton* button : {btnDecoSlot, btnBackDeco, btnNextDeco})
        if (button) button->setVisible(visible);
}

// Selects a tab, making the list on the first call and only resizing and refreshing it on later
// ones. Leaving a tab counts as having seen it, so its badge goes; choosing the current tab again
// leaves the badge alone.
void TestGUIShop::setTab(int tab) {
    if (tab != curTab && curTab != 0) invisbleIconNewItemTabShop(curTab);
    curTab = tab;
    // All tabs are first dimmed and put back, so the previous choice needs no separate tracking
    // and a single tab ends up lit.
    for (int t = 1; t <= kTabs; ++t) {
        if (BaseButton* button = getButton(100 + t)) {
            button->image->setLighter(false);
            button->image->setZOrder(-1);
        }
    }
    if (BaseButton* chosen = getButton(100 + tab)) chosen->image->setLighter(true);
    const float w = panelWidth();
    const float h = panelHeight();
    if (tableShop) {
        if (tab >= 1 && tab <= 4) {
            tableShop->setNewViewSize(Size(1.2f * w, 0.88f * h));
            visibleTabSeparateDeco(false);
            tableShop->setPosition(-0.31f * w, 0);
        } else if (tab == 5) {
            const float barHeight = btnDecoSlot ? btnDecoSlot->image->getHeight() : 0;
            // The decoration tab gives up 1.1 bar heights to the sub-tab strip. With a panel 500
            // high and a bar 40 high, the list gets 440 on tabs 1 to 4 and 396 here.
            tableShop->setNewViewSize(Size(1.2f * w, 0.88f * h - 1.1f * barHeight));
            visibleTabSeparateDeco(true);
            tableShop->setPosition(-0.31f * w, 0);
        }
        refresh(false);
        return;
    }
    tableShop = TableViewShop::create();
    if (!tableShop) return;
    Image* slot = new Image("guiShop/imgSlotShop.png");
    tableShop->createWithSize(Size(1.2f * w, 0.88f * h), Size(slot->getWidth(), slot->getHeight()));
    tableShop->setPosition(-0.31f * w, 0);
    if (surface) surface->addChild(tableShop);
    visibleTabSeparateDeco(false);
}

void TestGUIShop::refresh(bool rebuild) {
    if (tableShop) tableShop->refreshList(rebuild);
}

// Limited to the decoration tab being open, while refreshPriceDecoration makes the same list call
// whichever tab is shown.
void TestGUIShop::refreshStoreDecoration() {
    if (tabsAdded && curTab == 5 && tableShop) tableShop->refreshStoreDeco();
}

void TestGUIShop::refreshPriceDecoration() {
    if (tableShop) tableShop->refreshStoreDeco();
}

// --- Jumping to an item ---

void TestGUIShop::showTabAnimal() {
    showShop();
    // Staying on the tab skips setTab and therefore the list refresh it would bring.
    if (curTab != 2) setTab(2);
}

void TestGUIShop::showTabPetWhenByCoop(const std::string& item) {
    showTabAnimal();
    // The tab has to be chosen first, because the position is looked up in the list as it now
    // stands.
    if (tableShop) tableShop->setPosById(item);
}

void TestGUIShop::showTabFruitreeById(const std::string& item) {
    showShop();
    if (curTab != 4) setTab(4);
    if (tableShop) tableShop->setPosById(item);
}

void TestGUIShop::showTabField() {
    showShop();
    if (curTab != 1) setTab(1);
}

// Looks the item up among the list's rows, so callers switch to the item's tab first. An item
// without a row counts as not buyable.
bool TestGUIShop::canBuyItem(const std::string& item) {
    CTNItemShop* row = tableShop ? tableShop->getCtnItemShop(item) : nullptr;
    return row && row->canTouchItem();
}

// Opens the shop and switches the tab before testing, so the shop is opened even when the answer
// is false. showTabPetTut tests first and opens only on success.
bool TestGUIShop::showTabFieldTut() {
    showShop();
    setTab(1);
    if (!canBuyItem("empty_field")) return false;
    if (tableShop) tableShop->setPosByIndexItem(0);
    return true;
}

bool TestGUIShop::showTabPetTut() {
    setTab(2);
    if (!canBuyItem("chicken")) return false;
    showShop();
    if (tableShop) tableShop->setPosByIndexItem(0);
    return true;
}

// Answers without opening the shop, though it does change the selected tab, as checkTabTutAni does
// too.
bool TestGUIShop::checkTabTutField() {
    if (curTab != 1) setTab(1);
    return canBuyItem("empty_field");
}

bool TestGUIShop::checkTabTutAni() {
    if (curTab != 2) setTab(2);
    return canBuyItem("chicken");
}

// --- New-item notices ---

void TestGUIShop::updateNotifyNewUnlock(const std::vector<std::string>& itemIds) {
    // Matched ids are removed from this copy, so an id listed under two tabs is counted for the
    // first one only. Ids that match no tab are simply left over.
    std::vector<std::string> left = itemIds;
    int sum = 0;
    for (int t = 1; t <= kTabs; ++t) {
        ShopConfig::ShopList* list = ShopConfig::share()->getListTab(t, getCurtabDeco(), false);
        int count = 0;
        for (itemShop* entry : list ? *list : ShopConfig::ShopList()) {
            auto match = std::find(left.begin(), left.end(), entry->id);
            if (match == left.end()) continue;
            left.erase(match);
            ++count;
        }
        NotifyUnlockBehavior* badge = getTabBadge(t);
        // A tab without a match keeps the badge it had, so earlier unseen notices survive a new
        // batch. With a match the number is replaced, not added to: two matches write "2" over
        // whatever stood there.
        if (count > 0 && badge) {
            if (LabelBM* number = badge->getTextNotify()) number->setText(std::to_string(count).c_str());
            badge->setVisible(true);
        }
        sum += count;
    }
    if (sum > 0 && guiMgr && guiMgr->mainHud) guiMgr->mainHud->showNotifyShop(countOnTabBadges());
}

void TestGUIShop::showNotifyNewDecoration() {
    DataUtility* store = DataUtility::sharedUserDefault();
    // The stored flag makes this a one-time notice: it is set below and again whenever the shop
    // closes, and the notice returns only after the flag has been set back to false.
    if (store->getBoolForKey(kNewDecoShownKey, false)) return;
    const std::vector<std::string> decorations =
        config ? DecoMgr::shared()->getListDecoPriority(1) : std::vector<std::string>();
    visibleIconNewItemByList(decorations);
    setCacheViewNotifyDeco(true);
    const int count = static_cast<int>(decorations.size());
    NotifyUnlockBehavior* badge = getTabBadge(5);
    if (count > 0 && badge) {
        if (LabelBM* number = badge->getTextNotify()) number->setText(std::to_string(count).c_str());
        badge->setVisible(true);
    }
    if (count > 0 && guiMgr && guiMgr->mainHud) guiMgr->mainHud->showNotifyShop(countOnTabBadges());
}

// The shop button counts what its tabs mark, not only the latest batch: a level-up's unlocks and the
// new decorations add up there.
int TestGUIShop::countOnTabBadges() const {
    int total = 0;
    for (const auto& [tab, badge] : tabBadges) {
        // Hidden badges still hold their last text, so visibility has to be tested before the
        // number is read.
        if (!badge || !badge->getBadge() || !badge->getBadge()->isVisible() || !badge->getTextNotify())
            continue;
        // The count is read back from the label; text that is no number gives 0 and a negative one
        // is raised to 0. Visible badges "3" and "4" beside a hidden "2" give 7.
        total += std::max(0, std::atoi(badge->getTextNotify()->getString().c_str()));
    }
    return total;
}

void TestGUIShop::setCacheViewNotifyDeco(bool shown) {
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setBoolForKey(kNewDecoShownKey, shown);
    // Flushed at once, so the flag does not wait for a later write of the store.
    store->flush();
}

void TestGUIShop::visibleIconNewItem(const std::string& item) {
    if (CTNItemShop* row = tableShop ? tableShop->getCtnItemShop(item) : nullptr) row->visibleNewNotify();
}

void TestGUIShop::visibleIconNewItemByList(const std::vector<std::string>& items) {
    for (const std::string& item : items) visibleIconNewItem(item);
}

// Hides the tab's badge only; the marks on the rows are cleared separately through the list when
// the shop closes.
void TestGUIShop::invisbleIconNewItemTabShop(int tab) {
    if (NotifyUnlockBehavior* badge = getTabBadge(tab)) badge->setVisible(false);
}

void TestGUIShop::invisibleNotifyNewUnlock() {
    for (auto& entry : tabBadges) entry.second->setVisible(false);
}

// --- Touches and the drag onto the map ---

void TestGUIShop::onTouchFirstBegan(Touch* touch, Event*) {
    GameWorld* w = world();
    if (w) {
        Model* control = w->getCurControlModel();
        if (control && control->getState() == 0) {
            control->removeFromParent();
            w->setCurControlModel(nullptr);
        }
    }
    // Kept in the surface's own coordinates, the same space onTouchMoved measures in.
    if (surface && touch) touchBeganPos = surface->convertToNodeSpace(touch->getLocation());
}

bool TestGUIShop::onTouchBegan(Touch* touch, Event* event) {
    // The list gets the touch first; the buttons handled by BaseGUI see it only if the list
    // declines.
    if (tableShop && tableShop->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void TestGUIShop::onTouchMoved(Touch* touch, Event* event) {
    if (tableShop) tableShop->ccTouchMoved(touch, event);
    if (!surface || !touch) return;
    const Point here = surface->convertToNodeSpace(touch->getLocation());
    // Worked out afresh on each move, so a finger that returns close to its start is no longer
    // dragging. At a default scale of 2 the distance has to exceed 10.
    dragMoved = here.distance(touchBeganPos) > kDragStart * ScreenUtils::defaultScale();
}

void TestGUIShop::onTouchEnded(Touch* touch, Event* event) {
    if (tableShop) tableShop->ccTouchEnded(touch, event);
}

// Turns a drag on a row's icon into an object on the map. The first step that passes both distance
// tests creates it, and later steps find it as the world's current control model and just move it.
void TestGUIShop::onButtonDrag(int id, Touch* touch) {
    if (!dragMoved || !touch) return;
    if (touch->getLocation().distance(touch->getPreviousLocation()) < kMinStep) return;
    GameWorld* w = world();
    if (!w) return;
    Model* control = w->getCurControlModel();
    if (!control) {
        BaseButton* button = getButton(id);
        CTNItemShop* row = button && tableShop ? tableShop->getCtnItemShop(button->itemId) : nullptr;
        itemShop* entry = row ? row->getEntry() : nullptr;
        if (!entry) return;
        control = w->createModelFromCode(entry->type, entry->id);
        if (!control) return;
        control->onCreatWhenBuy();
        // State 0 marks the object as not yet bought. onButtonRelease buys only objects in this
        // state, and onTouchFirstBegan removes them if they are left over.
        control->setState(0);
        control->setZOrder(kDraggedZOrder);
        control->setIsMoving(true);
        w->setCurControlModel(control);
        // Gets the shop out of the way of the map. This happens once per drag, since later steps
        // find the control model already set; the release calls showShop to bring the panel back.
        slideHud();
    } else if (control->getState() != 0 && control->isMoving()) {
        // A placed object being moved gives way to the shop's drag.
        control->cancelMove();
        // With no current model left, the next step of the same drag creates the shop's own
        // object.
        w->setCurControlModel(nullptr);
    }
    if (inputHandler) inputHandler->onObjectMove(control, touch);
}

void TestGUIShop::floatOnMap(const char* key, Model* object) {
    if (effMgr) effMgr->addEffText(screenOf(object), text(key), 0);
}

// Serves three cases: the end of a drag, a tab button and the decoration arrows. A drag is
// recognised by the state 0 control model, not by the button id.
void TestGUIShop::onButtonRelease(int id, Touch* touch) {
    GameWorld* w = world();
    Model* control = w ? w->getCurControlModel() : nullptr;
    if (control && control->getState() == 0) {
        MapLayer* map = w->getMapLayer();
        // This tests only that the object lies within the map; whether the spot suits it is
        // decided by the buying methods.
        if (map && map->hasPosInMap(control->getPosLogic(), control->getArea())) {
            BaseButton* button = getButton(id);
            CTNItemShop* row = button && tableShop ? tableShop->getCtnItemShop(button->itemId) : nullptr;
            itemShop* entry = row ? row->getEntry() : nullptr;
            if (entry) {
                // Saved before the purchase, because a missing price leads to this object being
                // removed, and the dialog's answer has to build a new one at the same spot.
                dropPosLogic = control->getPosLogic();
                dropPos = control->getPosition();
                // On 0 the buying method has already dealt with the object, so it must not be
                // touched again here.
                if (buyByType(control, entry, 0) == 1) doneBuyModel(control);
            } else {
                control->removeFromParent();
            }
        } else {
            // The text is placed by the object's position, so it has to come before the removal.
            floatOnMap("Text_can_not_place", control);
            control->removeFromParent();
        }
        showShop();
    }
    // Cleared after any release, whatever its outcome, so the world does not keep pointing at an
    // object that was refused and removed.
    if (w) w->setCurControlModel(nullptr);
    onReleaseTab(id, touch);
    if (id == BTN_DECO_BACK && tableDecoSeparate) {
        // The strip's answer to the step becomes the arrow's enabled state. The opposite arrow is
        // switched on without asking, since a step this way leaves room to go back.
        btnBackDeco->setEnable(tableDecoSeparate->doBackTab());
        btnNextDeco->setEnable(true);
        refresh(false);
    } else if (id == BTN_DECO_NEXT && tableDecoSeparate) {
        btnNextDeco->setEnable(tableDecoSeparate->doNextTab());
        btnBackDeco->setEnable(true);
        refresh(false);
    }
}

// --- Purchases ---

bool TestGUIShop::isDecoration(Model* object) {
    // A null object gives false, so the price methods can be called without one.
    return dynamic_cast<DecoItem*>(object) || dynamic_cast<DecoFence*>(object);
}

// Returns 1 when the object was placed and paid for, 0 when not. An object that does not match the
// entry's type becomes null in the cast, and the buying method then returns 0. boughtWithRuby is 0
// for a direct drop and 1 after the missing-item dialog.
int TestGUIShop::buyByType(Model* object, itemShop* entry, char boughtWithRuby) {
    switch (entry->type) {
        case modelCode(ModelKind::Animal):
            return buyAnimal(dynamic_cast<Animal*>(object), entry, boughtWithRuby);
        case modelCode(ModelKind::Pet):
            return buyPet(dynamic_cast<Pet*>(object), entry, boughtWithRuby);
        case modelCode(ModelKind::Bee):
            return buyBee(dynamic_cast<BeeModel*>(object), entry, boughtWithRuby);
        default:
            return buyModel(object, entry, boughtWithRuby);
    }
}

// Every part of the price has to be covered, except that a decoration already in the store costs
// nothing. entry->price only tells whether gold is due; the amount comes from config, so 110 gold
// fails against a configured 120 even if entry->price says 100.
bool TestGUIShop::checkPriceBuy(itemShop* entry, Model* object) {
    if (!entry || !dataMgr) return false;
    if (isDecoration(object) && DecoMgr::shared()->getCountInStore(object->getTypeId()) > 0) return true;
    UserInfo* me = dataMgr->getMyInfo();
    if (entry->price > 0 && config && me->getGold() < config->getPriceItem(entry->type, entry->id))
        return false;
    if (entry->ruby > 0 && me->getXu() < entry->ruby) return false;
    for (const auto& [ticket, count] : entry->tickets)
        if (dataMgr->getNumItemInventory(ticket) < count) return false;
    for (const auto& [ticket, count] : entry->animalTickets)
        if (dataMgr->getNumItemInventory(ticket) < count) return false;
    return true;
}

// Charges the price and returns what was taken, keyed by "gold", "ruby" or ticket id, for the
// refund records. It tests no balance, so checkPriceBuy must have passed first, and both must
// apply the same rules. A cost of 200 gold and 2 of a ticket returns those two entries; a stored
// decoration returns an empty map.
RefundBook::Items TestGUIShop::doSpendPriceWhenBuy(itemShop* entry, Model* object) {
    RefundBook::Items taken;
    if (!entry || !dataMgr) return taken;
    const bool decoration = isDecoration(object);
    if (decoration && DecoMgr::shared()->getCountInStore(object->getTypeId()) > 0) return taken;
    const Point at = object ? screenOf(object) : Point();
    if (entry->price > 0 && config) {
        const int amount = config->getPriceItem(entry->type, entry->id);
        if (decoration) achieve(kAchievementDecoGold, amount);
        dataMgr->addGold(-amount);
        spendEffect(at, "gold", amount);
        // Adds to the entry instead of assigning, as the lines below do, so a ticket named in both
        // ticket maps is returned with its full sum.
        sat::addTo(taken["gold"], amount);
    }
    if (entry->ruby > 0) {
        dataMgr->addXu(-entry->ruby);
        spendEffect(at, "ruby", entry->ruby);
        sat::addTo(taken["ruby"], entry->ruby);
    }
    for (const auto& [ticket, count] : entry->tickets) {
        dataMgr->addTicket(ticket, -count);
        if (count > 0) spendEffect(at, ticket, count);
        sat::addTo(taken[ticket], count);
    }
    for (const auto& [ticket, count] : entry->animalTickets) {
        dataMgr->addAnimalTicket(ticket, -count);
        if (count > 0) spendEffect(at, ticket, count);
        sat::addTo(taken[ticket], count);
    }
    return taken;
}

// Only decorations give experience, and not when they come from the store. Gold counts for
// nothing: 3 rubies and 2 tickets worth 10 each give 5 * 3 + 2 * 10 = 35.
int TestGUIShop::purchaseExp(itemShop* entry, Model* object) const {
    if (!entry || entry->type != modelCode(ModelKind::Deco)) return 0;
    if (isDecoration(object) && DecoMgr::shared()->getCountInStore(object->getTypeId()) > 0) return 0;
    int exp = 0;
    if (entry->ruby > 0) exp = sat::add(exp, sat::mul(5, entry->ruby));
    for (const auto& [ticket, count] : entry->tickets)
        exp = sat::add(exp,
                       sat::mul(count, TicketConfig::share()->getExp(TicketConfig::share()->getId(ticket))));
    for (const auto& [ticket, count] : entry->animalTickets)
        exp = sat::add(
            exp,
            sat::mul(count, AnimalTicketConfig::share()->getExp(AnimalTicketConfig::share()->getId(ticket))));
    return std::max(0, exp);
}

// Buys whatever has no method of its own: decorations, machines and other placed objects. On
// refusal the object is removed and 0 returned, so the caller must not use it afterwards.
int TestGUIShop::buyModel(Model* object, itemShop* entry, char boughtWithRuby) {
    GameWorld* w = world();
    if (!object || !entry || !w) return 0;
    const bool decoration = isDecoration(object);
    // Written into the shared entry before the price check, because both the check and the charge
    // look at entry->price to decide whether gold is due.
    if (decoration) entry->price = DecoMgr::shared()->getPriceItem(entry->id);
    // The place is tested before the price, so a bad spot neither charges anything nor opens the
    // missing-item dialog.
    if (!w->canPlace(object->getPosLogic(), object->getArea(), object->isPrimerObj(), -1)) {
        floatOnMap("Text_can_not_place", object);
        object->removeFromParent();
        return 0;
    }
    if (!checkPriceBuy(entry, object)) {
        // Missing animal tickets bring only a text on the map. No dialog opens and no pending item
        // is recorded, so there is nothing to resume.
        if (entry->needAnimalTicket())
            floatOnMap("text_get_more_ticket_animal", object);
        else
            doShowMissPriceBuy(entry);
        object->removeFromParent();
        return 0;
    }
    // Taken before the object joins the map, so this flag, the experience and the charge all see
    // the same store count.
    const bool fromStore = decoration && DecoMgr::shared()->getCountInStore(object->getTypeId()) > 0;
    // A refused purchase gives back what it took; its experience comes with the server's yes.
    const int exp = purchaseExp(entry, object);
    const RefundBook::Items taken = doSpendPriceWhenBuy(entry, object);
    w->addModel(object);
    object->setState(1);
    object->onPlaceOnMap();
    const Point tile = object->getPosLogic();
    if (config && config->isLobsterMachine(entry->id)) {
        // The server keeps the machine's flip from this request and shows it at the next load. Paid in
        // part by the missing-item dialog, a refusal also gives its ruby back and takes back what it
        // bought.
        FishingObject::share()->doPlaceLobsterMachine(static_cast<int>(tile.x), static_cast<int>(tile.y),
                                                      object->isRotated() ? 1 : 0);
        FishingObject::share()->getRefunds().holdBought(cmd::kBuildLobster, taken);
        achieve(kAchievementMachines, 1);
    } else {
        // What the purchase counts towards the achievements is taken back if the server refuses it.
        PlacedPurchases::Counted counted;
        // Mirrors the gold achievement already advanced while spending: a decoration bought for
        // 200 gold is recorded as 200 to take back. One from the store took no gold and adds no
        // entry.
        if (decoration && taken.count("gold")) counted.emplace_back(kAchievementDecoGold, taken.at("gold"));
        if (entry->type == modelCode(ModelKind::Machine)) {
            achieve(kAchievementMachines, 1);
            counted.emplace_back(kAchievementMachines, 1);
        }
        w->sendPlaceObject(object, boughtWithRuby != 0);
        // Held under the same command as the request just sent, together with everything a refusal
        // has to undo.
        w->getPlacedPurchases().hold(cmd::kPlaceObject, object, taken, fromStore, boughtWithRuby != 0, exp,
                                     counted);
    }
    if (decoration) DecoMgr::shared()->addDecoToMap(object, GameClock::now(), object->getTypeId(), false);
    return 1;
}

// A spot that does not suit the animal removes it without a message, unlike buyModel, which shows
// a text.
int TestGUIShop::buyAnimal(Animal* animal, itemShop* entry, char boughtWithRuby) {
    GameWorld* w = world();
    if (!animal || !entry || !w) return 0;
    if (!w->canPlaceAnimal(animal)) {
        animal->removeFromParent();
        return 0;
    }
    if (!checkPriceBuy(entry, animal)) {
        doShowMissPriceBuy(entry);
        animal->removeFromParent();
        return 0;
    }
    const RefundBook::Items taken = doSpendPriceWhenBuy(entry, animal);
    w->addAnimal(animal);
    animal->setState(1);
    animal->hungry();
    // The request names the coop by its id, so the coop is looked up from the position the animal
    // was dropped at; -1 stands for none found.
    Model* coop = w->getModelByPosLogic(animal->getPosLogicCoop(), false);
    w->sendPutAnimalIntoCoop(animal->getTypeId(), coop ? coop->getAutoId() : -1, boughtWithRuby != 0);
    w->getPlacedPurchases().hold(cmd::kPutAnimalIntoCoop, animal, taken, false, boughtWithRuby != 0);
    return 1;
}

// Follows the order of buyAnimal, but also advances an achievement and sends its own request
// object.
int TestGUIShop::buyPet(Pet* pet, itemShop* entry, char boughtWithRuby) {
    GameWorld* w = world();
    if (!pet || !entry || !w) return 0;
    if (!w->canPlacePet(pet)) {
        pet->removeFromParent();
        return 0;
    }
    if (!checkPriceBuy(entry, pet)) {
        doShowMissPriceBuy(entry);
        pet->removeFromParent();
        return 0;
    }
    const RefundBook::Items taken = doSpendPriceWhenBuy(entry, pet);
    w->addPet(pet);
    pet->playFree(true);
    pet->setState(1);
    pet->initBuy();
    achieve(kAchievementPets, 1);
    SendBuyPet request;
    request.petId = pet->getTypeId();
    // A pet without a home is sent with -1 in place of the house's id.
    request.petHouseAutoId = pet->getHome() ? pet->getHome()->getAutoId() : -1;
    request.payWithRuby = boughtWithRuby;
    request.putData();
    sendRequest(request);
    // The achievement step made above is recorded too, so a refusal can undo it along with the
    // price; the 0 is for experience, which pets do not give.
    w->getPlacedPurchases().hold(cmd::kBuyPet, pet, taken, false, boughtWithRuby != 0, 0,
                                 {{kAchievementPets, 1}});
    return 1;
}

int TestGUIShop::buyBee(BeeModel* bee, itemShop* entry, char boughtWithRuby) {
    GameWorld* w = world();
    if (!bee || !entry || !w) return 0;
    HoneyObjectMgr* honey = HoneyObjectMgr::shared();
    if (!w->canPlaceBee(bee)) {
        bee->removeFromParent();
        return 0;
    }
    if (!checkPriceBuy(entry, bee)) {
        doShowMissPriceBuy(entry);
        bee->removeFromParent();
        return 0;
    }
    const RefundBook::Items taken = doSpendPriceWhenBuy(entry, bee);
    w->addBee(bee);
    bee->setState(1);
    // The request names the tree and the hive index from the bee's own record. The price is held
    // by HoneyObjectMgr and not in the world's placed purchases, where animals and pets go.
    if (const BeeObject* record = bee->getBeeObj()) {
        honey->sendPutBee(record->getTreeAutoId(), record->getBeehiveIndex(), boughtWithRuby);
        // A refused placement gives the price back.
        honey->holdBeePrice(taken);
    }
    return 1;
}

void TestGUIShop::doShowMissPriceBuy(itemShop* entry) {
    if (!entry) return;
    std::map<std::string, int> cost;
    if (entry->price > 0 && config) cost["gold"] = config->getPriceItem(entry->type, entry->id);
    if (entry->ruby > 0) cost["ruby"] = entry->ruby;
    if (!entry->tickets.empty()) cost = entry->tickets;
    if (GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr) {
        dialog->initWithDataMiss(cost);
        dialog->setEventMissItemListener(this);
    }
    // The caller removes the dropped object right after this, so the id and type are what is left
    // to rebuild it from once the dialog answers.
    pendingItemId = entry->id;
    pendingItemType = entry->type;
}

// Finishes a purchase that stopped for a missing price: builds the object anew, puts it at the
// saved drop position and runs the same buying method with the ruby mark set. Place and price are
// therefore tested again. Each exit resets the pending item, so one answer buys at most one
// object.
void TestGUIShop::onDoMissItemListener(std::map<std::string, int>) {
    GameWorld* w = world();
    if (!hasItemBought() || !w) {
        resetItemBought();
        return;
    }
    Model* object = w->createModelFromCode(pendingItemType, pendingItemId);
    if (!object) {
        resetItemBought();
        return;
    }
    // The tile and the drawn position are separate, and both must be set because this object was
    // never dragged.
    object->setPosLogic(dropPosLogic);
    object->setPostionFromLogicPos(dropPosLogic);
    CTNItemShop* row = tableShop ? tableShop->getCtnItemShop(object->getTypeId()) : nullptr;
    itemShop* entry = row ? row->getEntry() : nullptr;
    if (!entry) {
        object->removeFromParent();
        resetItemBought();
        return;
    }
    int bought = 0;
    // Chosen by the object's kind, where buyByType goes by the entry's type. The kinds that call
    // onCreatWhenBuy here repeat a step that a dragged object went through in onButtonDrag.
    switch (object->getKind()) {
        case ModelKind::Animal:
            bought = buyAnimal(dynamic_cast<Animal*>(object), entry, 1);
            break;
        case ModelKind::BeehiveTree:
        case ModelKind::BushFlower:
            object->onCreatWhenBuy();
            bought = buyModel(object, entry, 1);
            break;
        case ModelKind::Pet:
            bought = buyPet(dynamic_cast<Pet*>(object), entry, 1);
            break;
        case ModelKind::Bee:
            object->onCreatWhenBuy();
            // Puts the bee at the exact point of the release, which the tile position set above
            // does not preserve.
            object->setPosition(dropPos);
            bought = buyBee(dynamic_cast<BeeModel*>(object), entry, 1);
            break;
        default:
            bought = buyModel(object, entry, 1);
            break;
    }
    if (bought == 1) doneBuyModel(object);
    resetItemBought();
}

// The dropped object is already gone and nothing was charged, so forgetting the pending item is
// enough.
void TestGUIShop::cancelDoMissItemListener(std::map<std::string, int>) {
    resetItemBought();
}

// Ends the drag for a bought object: it no longer moves and counts as placed. The row it came from
// is refreshed last, after the purchase has changed what the player owns.
void TestGUIShop::doneBuyModel(Model* object) {
    if (!object) return;
    object->setIsMoving(false);
    object->setState(1);
    object->stopTintAction();
    if (tableShop) tableShop->refreshItem(object->getTypeId());
}
