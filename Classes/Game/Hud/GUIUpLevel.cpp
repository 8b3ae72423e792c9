/*
 * Merges what a level change brings into a single list with one entry per item id, shows it, and
 * drops it again on closing. initData builds the list and passes it to addItemList, which copies
 * it into the member that the table reads by pointer. The rows file their buttons in this screen's
 * button map under ids from FIRST_ITEM_BUTTON up, next to the screen's own buttons, so clean takes
 * those out whenever the list is emptied. On closing, hide lets the bonus entries fly before it
 * cleans, because the flight reads the same list.
 */
#include "Game/Hud/GUIUpLevel.h"

#include <algorithm>
#include <map>
#include <string>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/TableViewUpLevel.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

// Multiplied by the entry's index in the list: entry 0 gets 0, entry 3 gets 0.45. Entries that are
// not a bonus still use up their step.
constexpr float kFlyStep = 0.15f;

// The entry of the list with that item, or the end.
std::vector<ItemUpLevel>::iterator findItem(std::vector<ItemUpLevel>& items, const std::string& id) {
    // A push_back on the vector invalidates the returned iterator, so callers use it before they
    // append.
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->id == id) return it;
    }
    return items.end();
}

}  // namespace

GUIUpLevel::~GUIUpLevel() {
    // The rows own their buttons; the screen must not delete them.
    unfileItemButtons();
}

void GUIUpLevel::initGUI() {
    Image* panel = addImage("guiLevelUp/bg_up_level.png", IMAGE_BG, 0, 0);
    background = panel;
    bgWidth = panel->getWidth();
    bgHeight = panel->getHeight();
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);

    createScroll();

    BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCheck.png");
    close->addBehavior(new BubbleBehavior());
    close->setPosition(bgWidth / 2 - close->image->getWidth() * 0.5f,
                       -bgHeight / 2 + close->image->getHeight() * 0.2f);

    levelLabel = addLabelBM(LABEL_LEVEL, "", FONT_OUTLINE_SMALL, -1);
    if (levelLabel) {
        levelLabel->setAnchorPoint(Point(0.5f, 0.5f));
        levelLabel->setPos(0, 0.25f * bgHeight);
        levelLabel->setZOrder(1);
    }

    Image* starRight = addImage("guiLevelUp/star_level.png", 0.42f * bgWidth, 0.36f * bgHeight);
    starRight->setFlipX(true);
    addImage("guiLevelUp/star_level.png", -0.42f * bgWidth, 0.36f * bgHeight);
    // Without utility the plain path stands in for the localised title picture.
    std::string title = utility ? utility->getFileContentByLocal("guiLevelUp/title_up_level.png")
                                : std::string("guiLevelUp/title_up_level.png");
    addImage(title, 0, 0.41f * bgHeight);

    hide();
}

void GUIUpLevel::createScroll() {
    // The table is made once and hangs on the surface, so a second call, or one before the surface
    // exists, does nothing.
    if (tableView || !surface) return;
    tableView = TableViewUpLevel::create();
    if (!tableView) return;
    // The view is 0.65 of the panel high and a row 0.28, so two full rows of three show at once;
    // that is why six entries need no dragging.
    tableView->createWithSize(Size(bgWidth, 0.65f * bgHeight), Size(0.8f * bgWidth, 0.28f * bgHeight), this);
    tableView->setPosition(-0.4f * bgWidth, -0.45f * bgHeight);
    surface->addChild(tableView, 1);
}

void GUIUpLevel::unfileItemButtons() {
    for (auto it = buttons.begin(); it != buttons.end();) {
        // Ids below the limit belong to the screen itself, such as BTN_CLOSE, and stay filed.
        if (it->first < FIRST_ITEM_BUTTON) {
            ++it;
            continue;
        }
        // A press may still be held on a button that is being forgotten; the pointer must not
        // outlive its entry.
        if (pressedButton == it->second) pressedButton = nullptr;
        it = buttons.erase(it);
    }
}

void GUIUpLevel::clean() {
    unfileItemButtons();
    list.clear();
}

void GUIUpLevel::initData(int oldLevel, int newLevel) {
    clean();
    if (!config) return;
    // Newly unlocked items come first, then the additions, then the bonus. An id that is already
    // listed is updated in place instead of being shown twice.
    std::vector<ItemUpLevel> unlocked = config->getItemUnlockByLevel(oldLevel, newLevel);
    std::vector<std::string> shopItems;
    for (const ItemUpLevel& added : config->getItemAddByLevel(oldLevel, newLevel)) {
        auto same = findItem(unlocked, added.id);
        if (same != unlocked.end()) {
            // The count is replaced, not summed: an unlocked entry with count 1 and an addition of
            // 2 shows "+2".
            same->count = added.count;
        } else {
            unlocked.push_back(added);
        }
        shopItems.push_back(added.id);
    }
    std::map<std::string, int> bonus = config->getItemBonusUpLevel(newLevel);
    for (const auto& [id, count] : bonus) {
        // The bonus table can hold empty or "null" ids, which stand for no item.
        if (id.empty() || id == "null") continue;
        auto same = findItem(unlocked, id);
        if (same != unlocked.end()) {
            same->count = count;
            // The flag is what doFlyItem selects by, so an unlocked item that is also a bonus
            // flies too.
            same->isBonus = true;
        } else {
            ItemUpLevel entry;
            entry.id = id;
            entry.count = count;
            entry.isBonus = true;
            entry.iconName = GUIReiceiveGift::getIconName(id);
            unlocked.push_back(entry);
        }
        // A bonus id that an addition has already put there is not repeated for the shop.
        if (std::find(shopItems.begin(), shopItems.end(), id) == shopItems.end()) shopItems.push_back(id);
    }
    addItemList(unlocked);
    if (levelLabel) {
        levelLabel->setText(
            (CCLocalizedString("Text_info_up_level", "Text_info_up_level") + std::to_string(newLevel))
                .c_str());
    }
    if ((!unlocked.empty() || !bonus.empty()) && guiMgr && guiMgr->shop)
        guiMgr->shop->updateNotifyNewUnlock(shopItems);
    playEffFirework();
}

void GUIUpLevel::addItemList(const std::vector<ItemUpLevel>& items) {
    // The old entries go before the copy is made, so the argument must not be this screen's own
    // list.
    clean();
    list = items;
    size_t n = list.size();
    if (tableView) {
        // Rows fill from the left, so a short list is centred by moving the table. With one entry
        // the icon stands 0.08 * 0.8 + 0.2 * 0.8 / 3, about 0.117 panel widths, right of the
        // table's edge; from -0.1 that lands near the middle. An empty list takes the last branch.
        if (n == 1) {
            tableView->setPosition(-0.1f * bgWidth, -0.55f * bgHeight);
        } else if (n == 2) {
            tableView->setPosition(-0.22f * bgWidth, -0.55f * bgHeight);
        } else {
            tableView->setPosition(-0.4f * bgWidth, -0.45f * bgHeight);
        }
    }
    // Six entries stay still, seven can be dragged.
    scrollEnabled = n > kShownWithoutScroll;
    // The table keeps this address and reads the member later, so each change of the entries needs
    // another refresh.
    if (tableView) tableView->refreshList(&list);
}

bool GUIUpLevel::onTouchBegan(Touch* touch, Event* event) {
    // The table is asked first; the screen's own controls get the touches it does not take.
    if (tableView && tableView->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUIUpLevel::onTouchMoved(Touch* touch, Event* event) {
    // Only the drag is held back for a short list; the table still gets the start and end of the
    // touch.
    if (scrollEnabled && tableView) tableView->ccTouchMoved(touch, event);
}

void GUIUpLevel::onTouchEnded(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchEnded(touch, event);
}

void GUIUpLevel::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) hide();
}

void GUIUpLevel::show() {
    BaseGUI::show();
    if (tutorialMgr && !tutorialMgr->isFinishTutorial()) tutorialMgr->doHideTutAfterUpLevel();
}

void GUIUpLevel::hide() {
    // Only closing the open screen lets the bonus fly; the screen manager hides it on every visit.
    bool wasOpen = isVisible();
    // The visibility was read above because this call changes it.
    BaseGUI::hide();
    if (!wasOpen) return;
    if (tutorialMgr && tutorialMgr->hideForUpLevel) {
        // Cleared before the tutorial returns, so one level-up brings it back once.
        tutorialMgr->hideForUpLevel = false;
        if (guiMgr && guiMgr->tutorial) guiMgr->tutorial->show();
    }
    // Must come before clean(), which empties the list this reads.
    doFlyItem();
    hideEffFirework();
    clean();
    AutoPlayObject::share()->showUnlockDogcareLevel();
    AutoPlayObject::share()->showUnlockUfosLevel();
}

void GUIUpLevel::doFlyItem() {
    if (!effMgr) return;
    Size visible = Director::getInstance()->getVisibleSize();
    Point centre(visible.width / 2, visible.height / 2);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].isBonus) continue;
        effMgr->addEffHarvest(centre, list[i].id, list[i].count, i * kFlyStep, nullptr, 0);
        effMgr->playEffTicketShow(Point(0, 0), 3);
    }
}

void GUIUpLevel::playEffFirework() {
    // The animation is created at the first level-up and then kept: hiding only makes it
    // invisible, and the next call replays it.
    if (!firework) {
        firework = animationMgr ? animationMgr->createGuiAnimation("eff_level_up_gui", true) : nullptr;
        if (!firework || !surface) return;
        firework->setPosition(0, 0.1f * bgHeight);
        surface->addChild(firework, 2);
    }
    firework->play("1", -1, -1, -1);
    firework->setVisible(true);
}

void GUIUpLevel::hideEffFirework() {
    if (firework) firework->setVisible(false);
}
