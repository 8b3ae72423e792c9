#include "Game/SpinCar/SpinCar.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <memory>

#include "GALogSender.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/SpinCar/CircleSpinWheel.h"
#include "Game/SpinCar/GUISpinCar.h"
#include "Game/SpinCar/SpinCarModel.h"
#include "Game/SpinCar/net/ReceiveBuySpinCar.h"
#include "Game/SpinCar/net/ReceiveGetSpinCar.h"
#include "Game/SpinCar/net/ReceiveSpinCar.h"
#include "Game/SpinCar/net/SendBuySpinCar.h"
#include "Game/SpinCar/net/SendGetSpinCar.h"
#include "Game/SpinCar/net/SendSpinCar.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"

SpinCar* SpinCar::instance = nullptr;

namespace {

const char* const kKeyTimeStart = "SpinCar_TimeStart";
const char* const kKeyShowed = "SpinCar_Showed";

}  // namespace

SpinCar* SpinCar::share() {
    if (!instance) {
        instance = new SpinCar();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

void SpinCar::destroy() {
    delete instance;
    instance = nullptr;
}

SpinCar::~SpinCar() {
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
}

void SpinCar::init() {
    if (game && game->clientListener) game->clientListener->addClientListener(this);
}

void SpinCar::initGui() {
    if (guiSpinCar) return;
    guiSpinCar = std::make_unique<GUISpinCar>();
    guiSpinCar->initWithParent(2, true);
}

BaseGUI* SpinCar::getGui() const {
    return guiSpinCar.get();
}

int SpinCar::localDayOf(long long seconds) {
    const time_t at = static_cast<time_t>(seconds);
    struct tm local {};
    localtime_r(&at, &local);
    return local.tm_mday;
}

bool SpinCar::checkNewDay() {
    if (!game) return false;
    const int today = localDayOf(GameClock::now());
    if (today == game->loadDay) return false;
    game->loadDay = today;
    return true;
}

// --- Requests ---

void SpinCar::doGetDataSpinCar() {
    if (dataMgr && dataMgr->getMyInfo()->getLevel() >= kMinLevel) sendGetSpinCar();
}

void SpinCar::sendGetSpinCar() {
    sendPacket<SendGetSpinCar>();
    dataRequests.sent(cmd::kGetSpinCar);
}

void SpinCar::sendSpinCar(bool flag) {
    sendPacket<SendSpinCar>(flag);
}

void SpinCar::sendBuySpinCar() {
    sendPacket<SendBuySpinCar>();
}

void SpinCar::doOpenSpineCar() {
    if (checkNewDay()) {
        doGetDataSpinCar();
        return;
    }
    if (guiSpinCar) guiSpinCar->show();
}

void SpinCar::doSpinCar() {
    if (checkNewDay()) AchivementMgr::getInstance()->cleanAchivement(kSpinAchievement);
    sendSpinCar(false);
    spinFree = false;
    spinPending = true;
    if (guiSpinCar) guiSpinCar->showSpinningBall(true);
}

bool SpinCar::doBuySpinRuby() {
    if (!dataMgr || !dataMgr->checkUseGem(rubiNeed, true)) return false;
    dataMgr->addXu(-rubiNeed);
    refunds.hold(cmd::kBuySpinCar, "ruby", rubiNeed);
    sendBuySpinCar();
    if (guiSpinCar) guiSpinCar->addEffTextRubi(rubiNeed);
    return true;
}

void SpinCar::doDoneSpin() {
    if (!guiSpinCar) return;
    guiSpinCar->refresh();
    if (itemSpined.isJack()) guiSpinCar->addEffGoldJack(getGoldJack(numCurJack), numCurJack);
}

// --- Replies ---

namespace {
const ListenedCommands& kListened = ListenedCommands::declare(
    "SpinCar", ReplySocket::game, {cmd::kGetSpinCar, cmd::kSpinCar, cmd::kBuySpinCar});
}  // namespace

const ListenedCommands& SpinCar::listenedCommands() const {
    return kListened;
}

bool SpinCar::onListenerNetwork(int command, const char* payload, int length) {
    if (command < cmd::kGetSpinCar || command > cmd::kBuySpinCar) return false;
    const int error = RefundBook::errorOf(payload, length);
    // A spin's or a purchase's answer with none of them in flight would pay a prize or a spin the
    // player never asked for.
    if ((command == cmd::kGetSpinCar && !dataRequests.answered(command)) ||
        (command == cmd::kSpinCar && !spinPending) ||
        (command == cmd::kBuySpinCar && !refunds.isHolding(cmd::kBuySpinCar))) {
        eng::log("spin car reply %d answers no request, dropped", command);
        return true;
    }
    if (error != 0) {
        refused(command, error);
        return true;
    }
    switch (command) {
        case cmd::kGetSpinCar: {
            ReceiveGetSpinCar reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) processGetSpinCar(reply);
            break;
        }
        case cmd::kSpinCar: {
            ReceiveSpinCar reply(payload, length);
            const bool read = readReply(reply, ReplyBody::whole);
            if (read && CStringUtils::isItemId(reply.itemId)) {
                processSpinCar(reply);
            } else {
                if (read) eng::log("spin car prize with an unusable item id, dropped");
                refused(command, -1);
            }
            break;
        }
        default: {
            ReceiveBuySpinCar reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) {
                processReceiveBuySpine(reply);
            } else {
                // Accepted but unreadable: the server took the price; its next state tells the rest.
                refunds.settle(cmd::kBuySpinCar, 0);
                if (guiSpinCar) guiSpinCar->refresh();
            }
            break;
        }
    }
    return true;
}

void SpinCar::refused(int command, int error) {
    eng::log("spin car command %d refused (%d)", command, error);
    if (command == cmd::kSpinCar) {
        // The spin is given back; the wheel stops where it stands and can be spun again.
        if (!spinPending) return;
        spinPending = false;
        spinFree = true;
        if (guiSpinCar && guiSpinCar->getCircleSpinWheel()) guiSpinCar->getCircleSpinWheel()->cancelSpin();
        if (guiSpinCar) guiSpinCar->refresh();
    } else if (command == cmd::kBuySpinCar) {
        refunds.settle(cmd::kBuySpinCar, error);
        GALogSender::share()->sendDesignEvent("GAME_MODEL", "spin_car", "buy_spin", 1.0f, "AREA_LEVEL_", 0,
                                              0);
        if (guiSpinCar) guiSpinCar->refresh();
    }
}

void SpinCar::processGetSpinCar(const ReceiveGetSpinCar& reply) {
    spinFree = reply.spinFree;
    // Values out of their sense keep what the car had: a jackpot count below none, a jackpot that
    // would take gold, a spin price that would give rubies. A day may hold more jackpots than the three
    // that pay: the later ones pay nothing here, so the count is taken whatever it is.
    if (reply.numCurJack < 0)
        eng::log("spin car with %d jackpots today, refused", reply.numCurJack);
    else
        numCurJack = reply.numCurJack;
    if (reply.goldJack < 0)
        eng::log("spin car jackpot of %d gold, refused", reply.goldJack);
    else
        goldJack = reply.goldJack;
    if (reply.rubiNeed < 0)
        eng::log("spin car price of %d rubies, refused", reply.rubiNeed);
    else
        rubiNeed = reply.rubiNeed;
    hasData = true;
    stateDay = localDayOf(GameClock::now());
    listItem = reply.items;
    if (listItem.size() >= static_cast<size_t>(kSlotCount)) {
        // The two special prizes have their own pictures at fixed places.
        auto placeLast = [this](const char* id, int slot) {
            for (int i = static_cast<int>(listItem.size()) - 1; i >= 0; --i) {
                if (listItem[i] != id) continue;
                std::swap(listItem[i], listItem[slot]);
                return;
            }
        };
        placeLast("respin", kRespinSlot);
        placeLast("jack", kJackSlot);
    }
    // The wheel shows its slots; ids past them are never shown or won.
    if (listItem.size() > static_cast<size_t>(kSlotCount)) {
        eng::log("spin car: %d prizes past the wheel's %d slots left out",
                 static_cast<int>(listItem.size()) - kSlotCount, kSlotCount);
        listItem.resize(kSlotCount);
    }
    GameWorld* world = game ? game->world : nullptr;
    spinCarModel =
        world && world->getMapLayer() ? dynamic_cast<SpinCarModel*>(world->getNpcById(kCarNpc)) : nullptr;
    if (reply.carArrives) {
        if (spinCarModel) spinCarModel->playGoTo();
        setTimeStartNew();
        return;
    }
    setTimeStartInit();
    if (!spinCarModel) return;
    if (showed) {
        spinCarModel->playIdleCar();
    } else {
        spinCarModel->setVisible(false);
    }
}

void SpinCar::setTimeStartNew() {
    timeStart = GameClock::now();
    showed = true;
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setDoubleForKey(kKeyTimeStart, timeStart);
    store->setBoolForKey(kKeyShowed, true);
    store->flush();
}

void SpinCar::setTimeStartInit() {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    showed = store->getBoolForKey(kKeyShowed, true);
    const int current = GameClock::now();
    // The stored start is held to what a server's would be: one outside the int range (a damaged
    // file), not a number, or after the clock counts as none.
    const double stored = store->getDoubleForKey(kKeyTimeStart, current);
    const bool usable = stored >= INT_MIN && stored <= current;  // false for a value not a number
    timeStart = usable ? static_cast<int>(stored) : current;
    if (!usable) eng::log("spin car: stored visit start %.0f out of range, the visit starts now", stored);
    if (timeStart == current) {
        store->setDoubleForKey(kKeyTimeStart, timeStart);
        store->flush();
    }
}

void SpinCar::checkSpinCarShowed() {
    // In 64 bits: a start from long ago is more than an int of seconds before the clock.
    if (!showed || GameClock::now() - timeStart <= kVisitSeconds) return;
    showed = false;
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setBoolForKey(kKeyShowed, false);
    store->flush();
    if (spinCarModel) spinCarModel->playGoBack();
}

void SpinCar::processSpinCar(const ReceiveSpinCar& reply) {
    spinPending = false;
    AchivementMgr::getInstance()->updateAchivement(kSpinAchievement, 1, -1);
    if (reply.itemId == "jack") {
        spinFree = true;
        if (numCurJack < SCHAR_MAX) numCurJack = static_cast<signed char>(numCurJack + 1);
        if (numCurJack <= kLitJackpots && dataMgr) dataMgr->addGold(getGoldJack(numCurJack));
    } else if (reply.itemId == "respin") {
        spinFree = true;
    } else if (reply.count < 0) {
        eng::log("spin car prize %s with a count of %d, not credited", reply.itemId.c_str(), reply.count);
    } else if (DecoMgr::shared()->isDeco(reply.itemId)) {
        DecoMgr::shared()->addDecoToStore(reply.itemId, reply.count);
    } else if (dataMgr) {
        dataMgr->addItemInventory(reply.itemId, reply.count, false);
    }
    itemSpined.itemId = reply.itemId;
    itemSpined.count = reply.count;
    if (guiSpinCar && guiSpinCar->getCircleSpinWheel()) guiSpinCar->getCircleSpinWheel()->startLanding();
}

void SpinCar::processReceiveBuySpine(const ReceiveBuySpinCar& reply) {
    GALogSender::share()->sendDesignEvent("GAME_MODEL", "spin_car", "buy_spin", 1.0f, "AREA_LEVEL_", 0, 0);
    // The price was taken when the purchase went out; the server's answer settles it.
    refunds.settle(cmd::kBuySpinCar, 0);
    if (reply.pricePaid != rubiNeed) {
        if (guiMgr && guiMgr->disconnect)
            guiMgr->disconnect->showWithError(kPriceMismatchError, cmd::kBuySpinCar);
        return;
    }
    spinFree = true;
    if (reply.nextPrice < 0)
        eng::log("spin car price of %d rubies, refused", reply.nextPrice);
    else
        rubiNeed = reply.nextPrice;
    if (guiSpinCar) guiSpinCar->refresh();
}

// --- The farm ---

void SpinCar::update(float) {
    if (hasData) checkSpinCarShowed();
    if (guiSpinCar && guiSpinCar->isVisible() && checkNewDay()) {
        guiSpinCar->hide();
        doGetDataSpinCar();
    }
}

void SpinCar::clean() {
    if (guiSpinCar) guiSpinCar->hide();
    itemSpined.reset();
    spinCarModel = nullptr;
    // Requests of the farm left behind are not answered: a spin waiting for its result is forgotten
    // (the next state tells whether one is available) and a purchase's rubies come back with the
    // server's balance.
    if (spinPending && guiSpinCar && guiSpinCar->getCircleSpinWheel())
        guiSpinCar->getCircleSpinWheel()->cancelSpin();
    spinPending = false;
    refunds.clear();
}

void SpinCar::refreshAfterReload() {
    if (hasData && localDayOf(GameClock::now()) != stateDay) doGetDataSpinCar();
}

void SpinCar::showCarOnFarm() {
    GameWorld* world = game ? game->world : nullptr;
    if (!hasData || !world || !world->getMapLayer()) return;
    checkSpinCarShowed();
    spinCarModel = dynamic_cast<SpinCarModel*>(world->getNpcById(kCarNpc));
    if (!spinCarModel) return;
    if (showed) {
        spinCarModel->playIdleCar();
    } else {
        spinCarModel->setVisible(false);
    }
}
