// The farm load sequence: the clean before a load, the own farm's first requests, the placing of each
// reply's records and the completion step that requests every feature's data and hides the loading
// screen.
//
// Placing the records on the map comes with the farm world; until then the loaders count the parts.
#include <ctime>

#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Guild/ChatMgr.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CmdSendGetFarmData.h"
#include "Network/packet/SendGetAchivementData.h"
#include "Network/packet/SendGetDataMine.h"
#include "Network/packet/SendGetEventInfo.h"
#include "Network/packet/SendGetFruitTreeData.h"
#include "Network/packet/SendGetMapItemData.h"
#include "Network/packet/SendGetPosStorage.h"
#include "Network/packet/SendGetShopData.h"
#include "Preloader.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "engine/base/Log.h"

namespace {

constexpr int kLoadParts = 5;

template <class Request, class... Args>
void sendRequest(Args... args) {
    Request request;
    request.putData(args...);
    SocketClientMgr::shared()->getQelClient()->send(&request);
}

}  // namespace

void Game::processContinueLoadGame() {
    if (!isMyFarm()) return;
    continueLoadDone = true;
    sendRequest<CmdSendGetFarmData>();
    const Inventory* inventory = dataMgr->getInventory();
    inventory->sendGetDataWare();
    inventory->sendGetDataSilo();
    sendRequest<SendGetFruitTreeData>();
    sendRequest<SendGetMapItemData>();
    sendRequest<SendGetAchivementData>();
    AchivementMgr::getInstance()->initAchivementDataAfterCmd();
}

void Game::initFieldData(const std::vector<FieldObj>& fields) {
    eng::log("init field data");
    ++loadedPartCount;
}

void Game::initCoopData(const std::vector<CoopObj*>& coops) { ++loadedPartCount; }

void Game::initAnimalData(const std::vector<AnimalObj>& animals) {
    eng::log("animal data");
    eng::log("animal data done");
    ++loadedPartCount;
}

void Game::initFruitTreeData(const std::vector<FruitTreeObject*>& trees) { ++loadedPartCount; }

void Game::initMapItemData(const std::vector<ForestObject*>& items) {
    eng::log("initMapItemData so luong cay %d", static_cast<int>(items.size()));
    ++loadedPartCount;
}

void Game::initMachineData(const std::vector<MachineObj*>& machines) {
    eng::log("init machine");
    ++loadedPartCount;
    initDataComplete();
}

void Game::initPetCoop(ReceiveGetDataPetCoop* reply) {
    eng::log("init coop pet");
    ++loadedPartCount;
}

void Game::initPet(ReceiveGetDataPet* reply) {}

void Game::initDataComplete() {
    const time_t now = static_cast<time_t>(currentTime);
    struct tm local {};
    localtime_r(&now, &local);
    loadDay = local.tm_mday;
    eng::log("load day %d", loadDay);
    eng::log("initDataComplete");
    if (loadedPartCount != kLoadParts) eng::log("couint ninit %d", loadedPartCount);
    if (isMyFarm()) {
        sendRequest<SendGetShopData>(dataMgr->getMyInfo()->getUId());
        sendRequest<SendGetPosStorage>();
        sendUpdateXu();
    }
    sendGetDataMine();
    preloader.hidePreload();
    sendRequest<SendGetEventInfo>();
    farmLoaded = true;
}

void Game::sendGetDataMine() { sendRequest<SendGetDataMine>(); }

void Game::clean() {
    editMap.clearBuffer();
    inBackground = false;
    farmLoaded = false;
    SocketClientMgr::shared()->getQelClient()->clearQueue();
    coopById.clear();
    petCoopById.clear();
    loadedPartCount = 0;
    loadStep = 0;
    // A harvest not yet sent belongs to the farm being left.
    discardPendingActions();
    ChatMgr::shared()->clean();
}
