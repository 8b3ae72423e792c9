/*
 * Offers the fishing tools and starts a trip when one is released over the focused boat. initGUI
 * builds the buttons from the tool list; each show refreshes the count labels and sets which tools
 * the player's level allows; doReleaseItem does the rest, and this class gives a drag no action of
 * its own.
 */
#include "Game/Context/ContextFishingBoat.h"

#include "Game.h"
#include "Game/Context/ContextAction.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/GameWorld.h"
#include "Gui/BaseButton.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"

void ContextFishingBoat::initGUI() {
    ContextBase::initGUI();
    std::vector<itemContext> tools;
    for (const std::string& tool : FishingConfig::share()->getListToolFish()) {
        itemContext item;
        item.id = tool;
        item.icon = "product/" + tool + ".png";
        item.action = action::kFishingBoatTool;
        tools.push_back(item);
    }
    const int count = static_cast<int>(tools.size());
    initWithList(tools, count);
    visibleBgContextCur(count);
}

void ContextFishingBoat::show() {
    ContextBase::show();
    updateLabelBtn();
    const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
    for (const itemContext& item : items) {
        BaseButton* button = getBtnItemById(item.id);
        if (!button) continue;
        // A tool unlocking at level 10 is grey at level 9 and enabled at 10. Without a config no
        // tool is locked.
        if (config && level < config->getLevelUnlockOfItem(item.id)) {
            // Grey and not draggable, yet touchable so that its unlock tooltip answers.
            button->setDisable();
            button->touchable = true;
        } else {
            button->setEnable(true);
        }
    }
}

void ContextFishingBoat::doReleaseItem(eng::Touch* touch, itemContext item) {
    if (item.action != action::kFishingBoatTool) return;
    Model* focus = game && game->world ? game->world->getCurForcusModel() : nullptr;
    // Lifting the finger anywhere but over the focused model starts nothing.
    if (!focus || !focus->isTouched(touch)) return;
    if (auto* boat = dynamic_cast<FishingModel*>(focus))
        FishingObject::share()->doFishingIndex(boat, item.id);
}
