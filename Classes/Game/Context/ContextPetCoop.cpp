/*
 * Offers two items over a pet house, one to call the pets and one to feed them, and passes both to
 * ContextMgr, which applies them to the focused house. The food id is kept from opening onwards,
 * so that its button can be found again after a feeding.
 */
#include "Game/Context/ContextPetCoop.h"

#include "Game.h"
#include "Game/Context/ContextAction.h"
#include "Game/Context/ContextMgr.h"
#include "Game/GameWorld.h"
#include "Game/Production/PetCoop.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Utility/PetCoopConfig.h"

namespace {

ContextMgr* contextMgr() {
    return guiMgr ? guiMgr->contextMgr.get() : nullptr;
}

}  // namespace

void ContextPetCoop::initWithPetCoop(PetCoop* house) {
    if (!house) return;
    const std::string& houseId = house->getTypeId();
    itemContext call;
    call.id = "callPet_" + houseId;
    call.icon = "context/iconCallPet.png";
    call.action = action::kCallPets;
    itemContext food;
    // Must be set before showFoodFor runs, which looks the button up by this id.
    foodItem = PetCoopConfig::share()->getFoodType(houseId);
    food.id = foodItem;
    food.icon = "product/" + foodItem + ".png";
    food.action = action::kFeedPets;
    showWithItemList({call, food}, 2);
    setPosByModel(house);
    show();
    showFoodFor(house);
}

void ContextPetCoop::showFoodFor(PetCoop* house) {
    if (BaseButton* button = getBtnItemById(foodItem)) button->setVisible(house->canPushFood());
}

void ContextPetCoop::doDragItem(eng::Touch* touch, itemContext item) {
    if (item.action == action::kCallPets && contextMgr()) contextMgr()->processDoAction(touch, item);
}

void ContextPetCoop::doReleaseItem(eng::Touch* touch, itemContext item) {
    // Feeding waits for the release; acting during the drag could push food on each move.
    if (item.action != action::kFeedPets) return;
    if (contextMgr()) contextMgr()->processDoAction(touch, item);
    Model* focus = game && game->world ? game->world->getCurForcusModel() : nullptr;
    // The feeding may have used the last free place, so the button is checked again.
    if (auto* house = dynamic_cast<PetCoop*>(focus)) showFoodFor(house);
    updateLabelBtn();
}
