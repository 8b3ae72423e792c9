/*
 * Pairs each shop request with the object it placed, in one queue per command. hold adds to the
 * refund book and to the queue, and settle takes from both, so the two must stay in step. A
 * refusal then runs through balances, achievements, the map and the shop list in turn.
 */
#include "Game/Shop/PlacedPurchases.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/GUIMgr.h"
#include "Gui/VisibleRect.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"

void PlacedPurchases::hold(int command, Model* object, const RefundBook::Items& taken,
                           bool decorationFromStore, bool boughtWithRuby, int exp, const Counted& counted) {
    // Paid in part by the miss-item dialog: a refusal also gives its ruby back and takes back what it
    // bought, so that the balances' answer is not needed to undo it.
    if (boughtWithRuby)
        refunds.holdBought(command, taken);
    else
        refunds.hold(command, taken);
    // The RefPtr keeps the object alive until the answer, even if the map lets go of it meanwhile.
    placed[command].push_back(
        {eng::RefPtr<Model>(object), decorationFromStore, boughtWithRuby, exp, counted});
}

bool PlacedPurchases::isHolding(int command) const {
    auto it = placed.find(command);
    return it != placed.end() && !it->second.empty();
}

bool PlacedPurchases::settle(GameWorld& world, int command, int error) {
    // front() on an empty queue is undefined, so an answer nobody waits for must leave here.
    if (!isHolding(command)) {
        if (error != 0) eng::log("reply %d refused with no purchase waiting for it", command);
        return false;
    }
    // Copied because pop_front destroys the entry; the copy also holds the object while it is
    // taken off the map.
    const Placed answered = placed[command].front();
    placed[command].pop_front();
    // False from the refund book means there was nothing to undo, so this branch is the success
    // path.
    if (!refunds.settle(command, error)) {
        if (answered.exp > 0 && dataMgr) {
            dataMgr->addExp(answered.exp);
            Model* object = answered.object.get();
            MapLayer* map = world.getMapLayer();
            if (effMgr && object && map)
                effMgr->addEffHarvest(map->locationToScreen(object->getPosition()), "exp", answered.exp, 0,
                                      nullptr, 0);
        }
        return false;
    }
    if (answered.boughtWithRuby) askBalances();
    for (const auto& [type, amount] : answered.counted)
        AchivementMgr::getInstance()->withdrawAchivement(type, amount, -1);
    takeOff(world, answered);
    if (guiMgr && guiMgr->shop) guiMgr->shop->refresh(false);
    if (effMgr)
        effMgr->addEffText(VisibleRect::center(), CCLocalizedString("text_shop_purchase_refused", "text"), 3);
    return true;
}

void PlacedPurchases::takeOff(GameWorld& world, const Placed& placed) {
    Model* object = placed.object.get();
    if (!object) return;
    // Focus and control are released first, so that the world does not keep pointing at a removed
    // object.
    if (world.getCurForcusModel() == object) world.setCurForcusModel(nullptr);
    if (world.getCurControlModel() == object) world.setCurControlModel(nullptr);
    switch (object->getKind()) {
        case ModelKind::Animal:
            if (auto* animal = dynamic_cast<Animal*>(object); animal && animal->getCoop())
                animal->getCoop()->removeAnimal(animal);
            break;
        case ModelKind::Pet:
            if (auto* pet = dynamic_cast<Pet*>(object); pet && pet->getHome()) pet->getHome()->removePet(pet);
            break;
        default:
            // The decoration manager is told before the object leaves the world, and learns
            // whether it came from the store.
            if (DecoMgr::shared()->isDeco(object->getTypeId()) ||
                DecoMgr::shared()->isDecoFence(object->getTypeId()))
                DecoMgr::shared()->removeRefusedPlacement(object, placed.decorationFromStore);
            world.removeModel(object);
            break;
    }
}

// Both sides are emptied together to stay in step. A late answer then finds nothing waiting and
// settle returns false.
void PlacedPurchases::clear() {
    refunds.clear();
    placed.clear();
}
