/*
 * Offers crop seeds according to the player's level and sows them as they are dragged. The first
 * show with a config builds the buttons from the full crop list; later shows reuse them, let
 * initWithCurLevel pick the offered crops and lay those out in tabs. initWithCurLevel looks its
 * buttons up by crop id, so it must run after the build.
 */
#include "Game/Context/ContextFarm.h"

#include "Game.h"
#include "Game/Context/ContextAction.h"
#include "Game/Context/ContextMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"

namespace {

itemContext seedItem(const std::string& cropId, int level) {
    itemContext item;
    item.id = cropId;
    item.icon = "product/" + cropId + ".png";
    item.action = action::kSow;
    item.unlockLevel = level;
    return item;
}

}  // namespace

void ContextFarm::initGUI() {
    ContextBase::initGUI();
    dataBuilt = false;
}

void ContextFarm::show() {
    ContextBase::show();
    if (!dataBuilt && config) {
        crops.clear();
        for (const ItemWithLevel& crop : config->getAllCropList())
            crops.push_back(seedItem(crop.id, crop.level));
        initWithList(crops, 0);
        dataBuilt = true;
    }
    clean();
    std::vector<itemContext> offered = initWithCurLevel();
    std::vector<std::string> ids;
    for (const itemContext& item : offered) ids.push_back(item.id);
    showItemOfAll(ids);
    // The offered seeds become the window's list; the current tab is the one shown last time.
    items.clear();
    for (const itemContext& item : offered) items.push_back(seedItem(item.id, 0));
    const int count = static_cast<int>(items.size());
    visibleTabWithList(count, kSeedsPerTab);
    visibleBgContextCur(count);
    hideAllItem();
    // Tabs count from 1. If tab 3 was open last time and the offer now fills two tabs, the window
    // goes back to tab 1.
    if (currentTab > tabCount) currentTab = 1;
    showCurTab();
    updateLabelBtn();
}

std::vector<itemContext> ContextFarm::initWithCurLevel() {
    const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
    // The lowest unlock level above the player's: its crops are shown locked.
    int nextLevel = 0;
    // With a level of 5 and crops unlocking at 4, 7, 7 and 9, nextLevel becomes 7: the first crop
    // can be dragged, both crops of level 7 show locked and the last is hidden. It stays 0 when no
    // crop lies above the player's level.
    for (const itemContext& crop : crops)
        if (crop.unlockLevel > level && (nextLevel == 0 || crop.unlockLevel < nextLevel))
            nextLevel = crop.unlockLevel;
    std::vector<itemContext> offered;
    for (const itemContext& crop : crops) {
        BaseButton* button = getBtnItemById(crop.id);
        if (!button) continue;
        if (crop.unlockLevel <= level) {
            button->setVisible(true);
            button->setEnable(true);
            offered.push_back(crop);
        } else if (crop.unlockLevel == nextLevel) {
            button->setVisible(true);
            button->setDisable();
            // Set after setDisable so that the locked seed still takes touches and can answer with
            // its tooltip.
            button->touchable = true;
            offered.push_back(crop);
        } else {
            button->setVisible(false);
        }
    }
    return offered;
}

void ContextFarm::doDragItem(eng::Touch* touch, itemContext item) {
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->processDoAction(touch, item);
    visibleOneItem(item.id);
}

void ContextFarm::doReleaseItem(eng::Touch*, itemContext) {
    if (game) game->doSendMsgAction();
}
