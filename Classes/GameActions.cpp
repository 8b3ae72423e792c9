// The batched farm actions' entry points (the batches are ActionBatches), the level-up fan-out,
// server item drops and the balance and payment-event replies of the session.
#include <algorithm>
#include <string>

#include "Effect/EffectMgr.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIUpLevel.h"
#include "Game/MapLayer.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIExchangePayment.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/net/NotifyItemDrop.h"
#include "Gui/GUIMgr.h"
#include "ListenerEventUpLevel.h"
#include "Network/SendPacket.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"

namespace {

// The level from which the zoo event's animals are asked for.
constexpr int kEventAnimalLevel = 15;

}  // namespace

void Game::doSendMsgAction() {
    actionBatches.flush();
}

void Game::discardPendingActions() {
    actionBatches.discard();
}

void Game::doUplevel(int oldLevel, int newLevel) {
    if (dataMgr) dataMgr->doUplevel(oldLevel, newLevel);
    // Refreshed before the level-up screen fills in the new items' badges.
    if (guiMgr && guiMgr->shop) guiMgr->shop->refresh(false);
    if (guiMgr && guiMgr->upLevel) {
        guiMgr->upLevel->initData(oldLevel, newLevel);
        guiMgr->upLevel->show();
    }
    if (guiMgr) {
        for (BaseGUI* screen :
             {static_cast<BaseGUI*>(guiMgr->exchangePayment), static_cast<BaseGUI*>(guiMgr->exchangeGold),
              static_cast<BaseGUI*>(guiMgr->exchangeRuby)})
            if (screen && screen->isVisible()) screen->hide();
    }
    // The price tables and the first-payment offer of the new level.
    ExchangePaymentObject::share()->sendGetDataInfoCard();
    // Only the level reached counts: a gain that jumps over 3, 4 or 15 requests nothing here.
    if (npcOrderMgr && newLevel == 4) npcOrderMgr->sendGetDataOrderNeighbor();
    if (newLevel == kEventAnimalLevel) {
        AnimalManager* zoo = AnimalManager::share();
        for (const auto& entry : zoo->getAnimalList())
            if (entry.second.unlockLevel <= kEventAnimalLevel) zoo->sendGetData();
    }
    if (npcOrderMgr && newLevel == 3) npcOrderMgr->sendGetDataOrderNpc();
    for (ListenerEventUpLevel* listener : upLevelListeners) listener->onListenerUpLevel(oldLevel, newLevel);
    if (world) world->getGiftBoxVereDaz();
    if (tutorialMgr) tutorialMgr->doCheckLevelFinishTut(newLevel);
    AutoPlayObject::share()->putItemConfigToMap();
}

void Game::addEventListenerUpLevel(ListenerEventUpLevel* listener) {
    upLevelListeners.push_back(listener);
}

void Game::removeEventListenerUpLevel(ListenerEventUpLevel* listener) {
    upLevelListeners.erase(std::remove(upLevelListeners.begin(), upLevelListeners.end(), listener),
                           upLevelListeners.end());
}

void Game::processDropItem(NotifyItemDrop* push) {
    const eng::Point tile(static_cast<float>(push->x), static_cast<float>(push->y));
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    const eng::Point from = map ? map->logicToScreen(tile) : tile;
    if (push->itemId.empty() || push->itemId == "null") return;
    if (effMgr) effMgr->addEffHarvest(from, push->itemId, push->count, 1.5f, nullptr, 0);
    if (dataMgr) dataMgr->addItemInventory(push->itemId, push->count, false);
    GALogSender::share()->sendDesignEvent("RESOURCE", "bonus_item", push->itemId,
                                          static_cast<float>(push->count), "AREA_LEVEL_",
                                          static_cast<float>(push->x), static_cast<float>(push->y));
}

void Game::doGetEventInfo(bool active, long remaining) {
    ExchangePaymentObject* payment = ExchangePaymentObject::share();
    // A running sell-off promotion holds the bonus until its end, through every reload of the farm;
    // its end asks for this reply again.
    if (payment->isPromotionRunning()) {
        eng::log("payment event (%d) waits: a sell-off promotion runs", active ? 1 : 0);
        return;
    }
    payment->setParamEventGold(0);
    payment->setParamEventRubi(active ? 100 : 0);
    payment->setEvent(active, remaining);
}
