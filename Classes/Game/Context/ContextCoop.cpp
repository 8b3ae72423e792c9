/*
 * Fills the window with a coop's food and harvest items and applies them as they are dragged.
 * initWithCoop builds both buttons and hides the harvest one when no animal is ready;
 * doReleaseItem makes the same check again after a harvest drag, then sends the pending requests
 * for either item.
 */
#include "Game/Context/ContextCoop.h"

#include "Game.h"
#include "Game/Context/ContextMgr.h"
#include "Game/GameWorld.h"
#include "Game/Production/Coop.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Utility/Config.h"

namespace {}  // namespace

void ContextCoop::initWithCoop(Coop* coop) {
    buyOffer = true;
    if (!coop || coop->getcurrentPet() == 0) return;
    const std::string& coopId = coop->getTypeId();
    const std::string food = config ? config->getTypeFoodByIdCoop(coopId) : std::string();
    itemContext feed;
    feed.id = food;
    feed.icon = "product/" + food + ".png";
    feed.action = 2002;
    itemContext harvest;
    harvest.id = harvestItemOf(coopId);
    harvest.icon = config ? config->getIconHarvest(modelCode(ModelKind::Coop), coopId) : std::string();
    // doReleaseItem tests for this number to tell the harvest item from the food, so the two
    // places must change together.
    harvest.action = 2001;
    showWithItemList({feed, harvest}, 2);
    setPosByModel(coop);
    show();
    // Done last because the button is looked up by item id, which needs the list above to be in
    // place.
    if (!coop->isHasReadyHarvestAnimal()) hideHarvest(coopId);
}

void ContextCoop::hideHarvest(const std::string& coopId) {
    if (BaseButton* button = getBtnItemById(harvestItemOf(coopId))) button->setVisible(false, true);
}

void ContextCoop::doDragItem(eng::Touch* touch, itemContext item) {
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->processDoAction(touch, item);
}

void ContextCoop::doReleaseItem(eng::Touch*, itemContext item) {
    if (item.action == 2001) {
        Model* focus = game && game->world ? game->world->getCurForcusModel() : nullptr;
        if (focus && focus->getKind() == ModelKind::Coop) {
            auto* coop = dynamic_cast<Coop*>(focus);
            if (coop && !coop->isHasReadyHarvestAnimal())
                if (BaseButton* button = getBtnItemById(item.id)) button->setVisible(false, true);
        }
    }
    if (game) game->doSendMsgAction();
}
