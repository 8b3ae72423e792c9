#pragma once
// The game's own request for a reply, sent as play sends it, for tests that hand the reply to the
// dispatcher themselves: the game reads an answer only for a request of its own in flight, so a test
// that stands for the server answering first has the game ask.
#include "Game.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"

namespace testsupport {

// False for a command this helper does not know how to ask for.
inline bool askFor(int command) {
    switch (command) {
        case cmd::kGetPlayerInfo:
        case cmd::kChangeGameSocialId:
            game->askSession(command);
            return true;
        case cmd::kGetStorageData:
            dataMgr->getInventory()->sendGetDataSilo();
            return true;
        case cmd::kReceiveTruckBonus:
            npcOrderMgr->sendReceiveTruckBonus();
            return true;
        case cmd::kGetFishingData:
            FishingObject::share()->doGetFishingData();
            return true;
        case cmd::kBeehiveTreeData:
        case cmd::kBushFlowerData:
            HoneyObjectMgr::shared()->doGetDataInfoHoney();
            return true;
        case cmd::kGetEventVereDaz:
            VereDazManager::share()->sendGetInfoEvent();
            return true;
        case cmd::kGetSpinCar:
            SpinCar::share()->sendGetSpinCar();
            return true;
        case cmd::kSpinCar:
            SpinCar::share()->doSpinCar();
            return true;
        case cmd::kGetMyNoelEventInfo:
            NoelEventMgr::shared()->requestGetInfo();
            return true;
        case cmd::kGetDataHorse:
            EventHorse2014::share()->sendGetData();
            return true;
        case cmd::kGetEventAnimalData:
            AnimalManager::share()->sendGetData();
            return true;
        default:
            return false;
    }
}

}  // namespace testsupport
