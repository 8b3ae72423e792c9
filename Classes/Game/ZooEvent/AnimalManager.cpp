/*
 * Runs the zoo event: unlocking the gate, keys that grow with time, feeding the event animals, and
 * showing a friend's zoo state. Requests that cost something book it in refunds, and
 * onListenerNetwork settles that booking before it applies a reply or gives the cost back. Answers
 * about the own zoo that land on another farm wait in heldForHome until sendGetData runs at home.
 * unlockState decides what the gate does when it is used, and dealing is up while an unlock
 * request is unanswered.
 */
#include "Game/ZooEvent/AnimalManager.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Context/ContextAnimal.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/ZooGate.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/Production/net/SendRefreshEnqueue.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/ZooEvent/EventAnimal.h"
#include "Game/ZooEvent/GUIEventAnimalInfo.h"
#include "Game/ZooEvent/GUIIntroForest.h"
#include "Game/ZooEvent/net/ReceiveFeedEventAnimal.h"
#include "Game/ZooEvent/net/ReceiveFriendEventAnimal.h"
#include "Game/ZooEvent/net/ReceiveGetEventAnimal.h"
#include "Game/ZooEvent/net/SendBuyKey.h"
#include "Game/ZooEvent/net/SendFeedEventAnimal.h"
#include "Game/ZooEvent/net/SendFinishUnlockAnimal.h"
#include "Game/ZooEvent/net/SendGetAnimalItemList.h"
#include "Game/ZooEvent/net/SendGetEventAnimalData.h"
#include "Game/ZooEvent/net/SendQuickUnlockAnimal.h"
#include "Game/ZooEvent/net/SendRequestFriendEventAnimal.h"
#include "Game/ZooEvent/net/SendUnlockCutAmial.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

AnimalManager* AnimalManager::instance = nullptr;

namespace {
// Gold costs this many ruby-units per ruby in the miss-item dialog.
constexpr int kGoldPerRuby = 15;

// Without player data the level counts as 0.
int myLevel() {
    return dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
}

GameWorld* world() {
    return game ? game->world : nullptr;
}

// A missing model, world or map layer gives a default point, so callers may pass on the null of a
// gate or animal that was not found.
eng::Point screenPointOf(Model* model) {
    GameWorld* w = world();
    if (!model || !w || !w->getMapLayer()) return eng::Point();
    return w->getMapLayer()->logicToScreen(model->getPosLogic());
}

// Null when there is no world or the model found is of another class, so callers test the result
// before use.
EventAnimal* animalOnMap(const std::string& id) {
    GameWorld* w = world();
    return w ? dynamic_cast<EventAnimal*>(w->getModelByType(ModelKind::EventAnimal, id)) : nullptr;
}

void refreshPanels() {
    if (!guiMgr) return;
    if (guiMgr->eventAnimalInfo) guiMgr->eventAnimalInfo->refresh();
    if (guiMgr->goldInfo) guiMgr->goldInfo->updateTicketButtonPostion();
}

// The reply's error byte, read over its header only.
int errorOf(const char* payload, int length) {
    return RefundBook::errorOf(payload, length);
}

}  // namespace

// The pointer is set before init() registers the manager, so a share() reached from there finds
// this object instead of making a second one.
AnimalManager* AnimalManager::share() {
    if (!instance) {
        instance = new AnimalManager();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

// The destructor takes the manager off its listener lists; a later share() starts again with a
// fresh object, without the held data and bookings of this one.
void AnimalManager::destroy() {
    delete instance;
    instance = nullptr;
}

AnimalManager::AnimalManager() = default;

// Undoes both registrations of init(), so that neither the network listener nor the level-up event
// keeps a pointer to a deleted manager.
AnimalManager::~AnimalManager() {
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
    if (game) game->removeEventListenerUpLevel(this);
}

void AnimalManager::init() {
    if (game && game->clientListener) game->clientListener->addClientListener(this);
    if (game) game->addEventListenerUpLevel(this);
}

// Looked up in the current world at each call, so no stored pointer can outlive its farm. The
// result may be null.
ZooGate* AnimalManager::gate() {
    GameWorld* w = world();
    return w ? dynamic_cast<ZooGate*>(w->getModelByType(ModelKind::Fixed, "zoo_gate")) : nullptr;
}

void AnimalManager::redrawGate() {
    if (ZooGate* g = gate()) g->refresh();
}

// Changes to the key count go through here so that the counter in the HUD follows.
void AnimalManager::setKey(int count) {
    key = count;
    if (guiMgr && guiMgr->goldInfo) guiMgr->goldInfo->updateKey();
}

// The pointer leads into the animals map and is invalid once getInfoAnimal clears it, so it must
// not be kept across new event data.
const EventAnimalObj* AnimalManager::getFoodRequire(const std::string& animalId) const {
    auto found = animals.find(animalId);
    return found == animals.end() ? nullptr : &found->second;
}

// Takes no keys itself; with too few, it opens the purchase dialog as a side effect and the
// feeding has to be started again afterwards.
bool AnimalManager::checkHaveKey() {
    if (key >= kFeedKeys) return true;
    setConfirmBuyKey();
    return false;
}

// As the dialog's listener, the manager gets the player's consent in onDoCorfirmItemListener,
// which sends the purchase.
void AnimalManager::setConfirmBuyKey() {
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (!dialog) return;
    dialog->initWithDataConfirm2({{"key", kKeyPack}});
    dialog->setEventMissItemListener(this);
}

// Adds the keys grown since lastTime to the server's count. Were kKeySeconds 600, a last time of
// 1000 and a clock of 2500 would give 2 more keys and move lastKeyTime to 2200, so the 300 seconds
// already waited still count toward the next key. A clock behind lastTime grows nothing.
void AnimalManager::calculateKey(int keys, int lastTime) {
    const int t = GameClock::now();
    if (keys < kMaxKeys) {
        // In 64 bits: the server's last key time may lie at either end of the int range.
        const long long grown = t > lastTime ? (static_cast<long long>(t) - lastTime) / kKeySeconds : 0;
        // Both casts below fit an int: the sum is under kMaxKeys, and the new time does not pass t
        // when keys have grown.
        if (keys + grown < kMaxKeys) {
            key = static_cast<int>(keys + grown);
            lastKeyTime = static_cast<int>(lastTime + grown * kKeySeconds);
        } else {
            // A full store has no partial wait to carry over, so the growth time restarts at the
            // present.
            key = kMaxKeys;
            lastKeyTime = t;
        }
    } else {
        // A count at or above the cap is kept rather than cut to kMaxKeys, because bought keys may
        // exceed it.
        key = keys;
        lastKeyTime = t;
    }
}

// --- The gate ---

void AnimalManager::openZooGateGUI() {
    // A gate that is still unlocking falls to the default and does nothing here; its progress bar
    // comes from doOpendContext.
    switch (unlockState) {
        case ZooState::kLocked:
            doReadyUnlockAnimal();
            break;
        case ZooState::kUnlocked:
            // While a gate request is unanswered the opening is not started.
            if (!dealing) doOpenBoxZooGate();
            break;
        case ZooState::kOpen:
            if (guiMgr && guiMgr->introForest) guiMgr->introForest->show();
            break;
        default:
            break;
    }
}

void AnimalManager::doOpendContext(Model* target) {
    if (unlockState != ZooState::kUnlocking || !target) return;
    if (guiMgr && guiMgr->contextProgressbar) guiMgr->contextProgressbar->initWithModelAction(target);
}

// Takes nothing yet. Too low a level only shows a floating text; otherwise the dialog offers
// either to cover the missing gold or to confirm the price, and the player's answer comes back
// through the listener methods that call doUnlockAnimal.
void AnimalManager::doReadyUnlockAnimal() {
    ZooGate* g = gate();
    if (myLevel() < kUnlockLevel) {
        std::string text = CCLocalizedString("text_unlock_event_animal", "text_unlock_event_animal");
        CStringUtils::replace(text, "@", kUnlockLevel);
        if (effMgr) effMgr->addEffText(screenPointOf(g), text, 0);
        return;
    }
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (!dialog || !dataMgr) return;
    if (dataMgr->getMyInfo()->getGold() < kUnlockGold) {
        dialog->initWithItem("gold", kUnlockGold);
        dialog->setTextDetail(CCLocalizedString("text_not_enough_money_unlock_event_animal",
                                                "text_not_enough_money_unlock_event_animal"));
    } else {
        dialog->initWithDataItemConfirm("gold", kUnlockGold);
        dialog->setTextDetail(CCLocalizedString("text_confirm_money_do_unlock_event_animal",
                                                "text_confirm_money_do_unlock_event_animal"));
    }
    dialog->setEventMissItemListener(this);
}

// items holds what was bought to fill the gap. Without a gold entry the bought amount is 0, and
// the whole price is booked as the player's own gold.
void AnimalManager::onDoMissItemListener(std::map<std::string, int> items) {
    doUnlockAnimal(true, items.count("gold") ? items["gold"] : 0);
}

// The player's own gold covers the price, so nothing was bought and useGem is false.
void AnimalManager::onDoLassItemListener(std::map<std::string, int>) {
    doUnlockAnimal(false);
}

void AnimalManager::onDoCorfirmItemListener(std::map<std::string, int>) {
    // The confirmation of a key pack: the dialog checked the rubies.
    sendBuyKey();
}

void AnimalManager::doUnlockAnimal(bool useGem, int boughtGold) {
    if (!dataMgr) return;
    // The full price comes off before the server has answered; the booking below is what a refusal
    // returns.
    dataMgr->addGold(-kUnlockGold);
    ZooGate* g = gate();
    GameWorld* w = world();
    if (effMgr && g && w && w->getMapLayer())
        effMgr->addEffUseItem(w->getMapLayer()->locationToScreen(g->getPosition()), "gold", -kUnlockGold, 0,
                              1);
    // A refusal gives back the gold the player had and the rubies of a bought shortfall; the bought
    // gold itself goes with it.
    RefundBook::Items taken{{"gold", kUnlockGold - boughtGold}};
    // Were kUnlockGold 1000 with 100 of it bought, the booking would be 900 gold and 7 rubies.
    if (boughtGold > 0) taken["ruby"] = rubiesForShortfall("gold", boughtGold);
    // Booked before sending, because onListenerNetwork drops an unlock reply for which nothing is
    // held.
    refunds.hold(cmd::kUnlockCuteAnimal, taken);
    sendUnlockEventAnimal(useGem);
    // Stays up until the unlock reply arrives, whether it accepts or refuses.
    dealing = true;
}

// Gold is rounded up to whole rubies at 15 gold each: 30 gold cost 2 rubies, 31 cost 3, and a
// single piece costs 1. Other items take their price from config, or 0 when there is no config.
int AnimalManager::rubiesForShortfall(const std::string& item, int bought) {
    if (bought <= 0) return 0;
    if (item == "gold") return std::max(1, bought / kGoldPerRuby + (bought % kGoldPerRuby > 0 ? 1 : 0));
    return config ? config->calculateGemToBuyItem(item, bought) : 0;
}

void AnimalManager::doOpenBoxZooGate() {
    processFinishUnlock();
}

// Only plays the box animation; unlockState becomes kOpen when the reply to the finish request is
// accepted.
void AnimalManager::processFinishUnlock() {
    if (ZooGate* g = gate()) g->playOpenBox();
}

// Only the look is refreshed when the time runs out. unlockState stays as it was until event data
// or a quick unlock moves it on.
void AnimalManager::doTimeUpUnlocking() {
    redrawGate();
}

// Asks for the event data again at each level-up from kUnlockLevel on, because getInfoAnimal works
// out which animals are unlocked from the player's level at that moment.
void AnimalManager::onListenerUpLevel(int, int newLevel) {
    if (newLevel < kUnlockLevel) return;
    sendGetData();
    if (ZooGate* g = gate()) g->showArrowFirstTime();
}

// --- Requests ---

void AnimalManager::sendGetData() {
    if (!ConfigBuild::checkFeaturesOpen()) return;
    // The own farm is back: what came for it during the visit is drawn until the fresh answer lands.
    if (heldForHome && Game::isMyFarm()) {
        // Moved out and cleared before it is applied, so the held data is used once. A state-only
        // hold carries no keys or animals; applied as full data it would empty both.
        const OwnZoo held = std::move(*heldForHome);
        heldForHome.reset();
        if (held.stateOnly)
            takeOwnState(held.state, held.startUnlockTime);
        else
            applyEventData(held);
    }
    sendPacket<SendGetEventAnimalData>();
    // The empty booking returns nothing on a refusal but marks the request as open; without it the
    // reply would be dropped as unasked.
    refunds.hold(cmd::kGetEventAnimalData, {});
}

// taken lists what the caller has already removed for this feeding. The keys are not part of it:
// the reply handler gives kFeedKeys back separately on a refusal.
void AnimalManager::sendFeedEventAnimal(const std::string& animalId, char boughtWithRuby,
                                        const RefundBook::Items& taken) {
    refunds.hold(cmd::kFeedEventAnimal, taken);
    sendPacket<SendFeedEventAnimal>(boughtWithRuby, animalId);
}

// The offer is filled in locally right away; the server's reply to this request is accepted and
// its content ignored.
void AnimalManager::sendGetAnimalShopData() {
    sendPacket<SendGetAnimalItemList>();
    doReceiveAnimalShopData2();
}

void AnimalManager::sendBuyKey() {
    // Taken at once like every ruby purchase of the event, and given back when refused.
    if (dataMgr) dataMgr->addXu(-kKeyPackRubies);
    refunds.hold(cmd::kBuyKey, "ruby", kKeyPackRubies);
    sendPacket<SendBuyKey>();
}

// Books nothing itself. doUnlockAnimal does so just before, and another caller would have to do
// the same for the reply to be accepted.
void AnimalManager::sendUnlockEventAnimal(bool useGem) {
    sendPacket<SendUnlockCutAmial>(useGem);
}

// Books the rubies for a refund but does not take them; that is left to the caller.
void AnimalManager::sendQuickUnlock(int rubies) {
    refunds.hold(cmd::kQuickUnlockAnimal, "ruby", rubies);
    sendPacket<SendQuickUnlockAnimal>();
}

void AnimalManager::sendFinishUnlockAnimal() {
    refunds.hold(cmd::kFinishUnlockAnimal, {});
    sendPacket<SendFinishUnlockAnimal>();
}

void AnimalManager::sendRequestFriendEventAnimal() {
    const int userId = dataMgr && dataMgr->getCurrentInfo() ? dataMgr->getCurrentInfo()->getUId() : 0;
    sendPacket<SendRequestFriendEventAnimal>(userId);
    // Replies are paired with questions in the order of sending, so each id joins the end of the
    // queue and is taken from its front.
    friendsAsked.push_back(userId);
}

void AnimalManager::sendRefreshEnqueue(int machineAutoId) {
    sendPacket<SendRefreshEnqueue>(machineAutoId);
}

// --- Replies ---

namespace {
// A command added here also needs a case in onListenerNetwork and an id inside that method's range
// check, or it is turned away there.
const ListenedCommands& kListened = ListenedCommands::declare(
    "AnimalManager", ReplySocket::game,
    {cmd::kGetEventAnimalData, cmd::kFeedEventAnimal, cmd::kGetAnimalItemList, cmd::kBuyKey,
     cmd::kUnlockCuteAnimal, cmd::kQuickUnlockAnimal, cmd::kFinishUnlockAnimal, cmd::kFriendEventAnimal});
}  // namespace

const ListenedCommands& AnimalManager::listenedCommands() const {
    return kListened;
}

// Returns true when the reply was consumed, which includes refused and dropped ones, and false for
// commands it does not handle. For the player's own requests the booking is checked first and then
// settled; settle answers true for a refusal, in which case the normal handling is skipped.
bool AnimalManager::onListenerNetwork(int command, const char* payload, int length) {
    if (!ConfigBuild::checkFeaturesOpen() || command < cmd::kGetEventAnimalData ||
        command > cmd::kFriendEventAnimal)
        return false;
    const int error = errorOf(payload, length);
    // These answer the player's own requests, each of which held what it took: an answer to none
    // credits nothing.
    const bool answersRequest = command == cmd::kGetEventAnimalData || command == cmd::kFeedEventAnimal ||
                                command == cmd::kBuyKey || command == cmd::kUnlockCuteAnimal ||
                                command == cmd::kQuickUnlockAnimal || command == cmd::kFinishUnlockAnimal;
    if (answersRequest && !refunds.isHolding(command)) {
        eng::log("zoo reply %d answers no request, dropped", command);
        return true;
    }
    switch (command) {
        case cmd::kGetEventAnimalData: {
            // The result is not tested because the booking was empty; settling closes the request,
            // and the reply's own error code decides below.
            refunds.settle(cmd::kGetEventAnimalData, error);
            ReceiveGetEventAnimal reply(payload, length);
            if (readReply(reply, ReplyBody::whole) && reply.getErrorCode() == 0) takeEventData(reply);
            return true;
        }
        case cmd::kFeedEventAnimal: {
            if (refunds.settle(cmd::kFeedEventAnimal, error)) {
                // The keys of a refused feeding come back here, on top of the items the booking
                // returned.
                setKey(sat::add(key, kFeedKeys));
                if (guiMgr && guiMgr->contextAnimal) guiMgr->contextAnimal->refreshItem("", 0);
                return true;
            }
            ReceiveFeedEventAnimal reply(payload, length);
            if (readReply(reply, ReplyBody::whole)) doReceiveFeedEventAnimal(reply);
            return true;
        }
        case cmd::kGetAnimalItemList:
            return true;
        case cmd::kBuyKey:
            if (!refunds.settle(cmd::kBuyKey, error)) doReceiveBuyKey();
            return true;
        case cmd::kUnlockCuteAnimal:
            if (refunds.settle(cmd::kUnlockCuteAnimal, error)) {
                dealing = false;
                redrawGate();
                return true;
            }
            doReceiveUnlockCuteAnimal();
            return true;
        case cmd::kQuickUnlockAnimal:
            if (refunds.settle(cmd::kQuickUnlockAnimal, error)) {
                dealing = false;
                return true;
            }
            // The answer may land on another farm: the gate is drawn when the own farm is back, but
            // the manager is free again now.
            dealing = false;
            takeOwnState(ZooState::kUnlocked, startUnlockTime);
            return true;
        case cmd::kFinishUnlockAnimal:
            if (refunds.settle(cmd::kFinishUnlockAnimal, error)) {
                // The opening played already: the gate goes back to its built look, to be opened again.
                dealing = false;
                redrawGate();
                return true;
            }
            dealing = false;
            takeOwnState(ZooState::kOpen, startUnlockTime);
            // The zoo has just opened, so its keys and animals are fetched now. On another farm
            // the held state waits for the next sendGetData at home.
            if (Game::isMyFarm()) sendGetData();
            return true;
        case cmd::kFriendEventAnimal: {
            // A friend's zoo is drawn only while that friend's farm, the one asked about, is shown: on
            // the own farm, or another's, it is not this zoo.
            if (friendsAsked.empty()) {
                eng::log("zoo reply %d answers no request, dropped", command);
                return true;
            }
            const int asked = friendsAsked.front();
            // Removed before the checks, so that a dropped reply still uses up its question and
            // the next reply is paired with the right id.
            friendsAsked.pop_front();
            const UserInfo* shown = dataMgr ? dataMgr->getCurrentInfo() : nullptr;
            if (Game::isMyFarm() || !shown || shown->getUId() != asked) {
                eng::log("zoo of %d came after its farm was left, dropped", asked);
                return true;
            }
            ReceiveFriendEventAnimal reply(payload, length);
            if (!readReply(reply, ReplyBody::whole) || reply.getErrorCode() != 0) return true;
            applyFriendState(reply.state);
            return true;
        }
        default:
            return false;
    }
}

// Copies the reply into a value of its own, because the reply object ends with the network call
// while held data may wait for the player's return. At home the fresh answer also discards
// whatever was held.
void AnimalManager::takeEventData(const ReceiveGetEventAnimal& reply) {
    OwnZoo data;
    data.state = reply.state;
    data.startUnlockTime = reply.startUnlockTime;
    data.keyCount = reply.keyCount;
    data.lastKeyTime = reply.lastKeyTime;
    data.animals = reply.animals;
    if (Game::isMyFarm()) {
        heldForHome.reset();
        applyEventData(data);
        return;
    }
    // A visited farm shows its own gate and no animals: the own zoo waits for the way home.
    heldForHome = std::move(data);
}

// Away from home only the state and start time are noted: a new hold is marked state-only, while
// an existing full one keeps its keys and animals.
void AnimalManager::takeOwnState(StateUnlockModel state, int startTime) {
    if (!Game::isMyFarm()) {
        if (!heldForHome) {
            heldForHome = OwnZoo();
            heldForHome->stateOnly = true;
        }
        heldForHome->state = state;
        heldForHome->startUnlockTime = startTime;
        return;
    }
    unlockState = state;
    startUnlockTime = startTime;
    redrawGate();
}

void AnimalManager::applyEventData(const OwnZoo& data) {
    unlockState = data.state;
    startUnlockTime = data.startUnlockTime;
    ZooGate* g = gate();
    // Without a gate only the state and start time are taken over; keys, animals and panels stay
    // as they were.
    if (!g) return;
    // Handed over first, so that the time is in place when the refresh below draws the gate.
    if (unlockState == ZooState::kUnlocking) g->setStartUnlockTime(startUnlockTime);
    g->refresh();
    GameWorld* w = world();
    if (unlockState == ZooState::kLocked && w) w->hideAnimal();
    ShopConfig::share()->upOrderMachineShop();
    // Keys count only in an open zoo. Any other state is left at 0, and an open one gets its grown
    // count just below.
    setKey(0);
    if (unlockState == ZooState::kOpen) {
        calculateKey(data.keyCount, data.lastKeyTime);
        // calculateKey writes key without touching the HUD, so setting key to its own value is
        // what updates the counter.
        setKey(key);
        if (w) w->showAnimal();
    } else if (w) {
        w->hideAnimal();
    }
    refreshPanels();
    getInfoAnimal(data.animals);
}

// Rebuilds the animals map from the server's records and passes each animal's state to its model.
// With an unlock level of 20 in the record, a player of level 19 sees the animal released but not
// unlocked.
void AnimalManager::getInfoAnimal(const std::vector<EventAnimalObj>& records) {
    eng::log("#####  %d", static_cast<int>(records.size()));
    animals.clear();
    // The event's animals are the table's, each standing at its place on every farm: a record of any
    // other id names no animal and is left out.
    int unknown = 0;
    for (const EventAnimalObj& record : records) {
        // Without config there is no table to ask, and the records are taken as they come.
        if (config && !config->getEventAnimalTable().count(record.animalId)) {
            ++unknown;
            continue;
        }
        eng::log("#####Get Animal: %s", record.animalId.c_str());
        if (EventAnimal* animal = animalOnMap(record.animalId)) {
            animal->setHasReleased(true);
            animal->setUnlockLevel(record.unlockLevel);
            animal->setUnlock(myLevel() >= record.unlockLevel);
        }
        // Stored even when no model was found on the map, so getFoodRequire can still answer. Of
        // two records with the same id the later one stays.
        animals[record.animalId] = record;
    }
    if (unknown > 0) eng::log("zoo: %d animals the event animal table does not name left out", unknown);
}

// The rewards are credited even when the animal is not on the current map; only the flight effect
// needs the model. After that the animal's next wish replaces the old one, in the map as well as
// in the open panel.
void AnimalManager::doReceiveFeedEventAnimal(const ReceiveFeedEventAnimal& reply) {
    EventAnimal* animal = animalOnMap(reply.animalId);
    const eng::Point from = screenPointOf(animal);
    for (const RewardObj& reward : reply.rewards) {
        if (dataMgr) dataMgr->addItemInventory(reward.itemId, reward.count, false);
        // Gold, experience and animal tickets get a flight from the animal; other rewards are
        // added without one.
        const bool flies = reward.itemId == "gold" || reward.itemId == "exp" ||
                           (config && config->isAnimalTicket(reward.itemId));
        if (flies && effMgr && animal)
            effMgr->addEffHarvest(from, reward.itemId, reward.count, 0, nullptr, 0);
    }
    // Searched with find rather than the index operator, so a reply for an animal that is not in
    // the map adds no empty record.
    auto known = animals.find(reply.animalId);
    if (known != animals.end()) {
        known->second.itemId = reply.nextItemId;
        known->second.count = reply.nextCount;
    }
    if (guiMgr && guiMgr->contextAnimal)
        guiMgr->contextAnimal->refreshItem(reply.nextItemId, reply.nextCount);
}

// The rubies were taken in sendBuyKey, so only the keys remain to be added. The sum may pass
// kMaxKeys, and sat::add keeps it within the int range.
void AnimalManager::doReceiveBuyKey() {
    setKey(sat::add(key, kKeyPack));
}

// The reply's body is not read here, so the unlocking starts at the local clock's present; later
// event data brings the server's own start time.
void AnimalManager::doReceiveUnlockCuteAnimal() {
    dealing = false;
    if (!Game::isMyFarm()) {
        takeOwnState(ZooState::kUnlocking, GameClock::now());
        return;
    }
    unlockState = ZooState::kUnlocking;
    startUnlockTime = GameClock::now();
    if (ZooGate* g = gate()) {
        // takeOwnState would redraw without passing the time on, so at home the gate is given its
        // start time here before the refresh.
        g->setStartUnlockTime(startUnlockTime);
        g->refresh();
    }
}

// unlockState serves the visited zoo as well as the own one. From here it describes the friend's
// gate, until event data or a held state is applied at home.
void AnimalManager::applyFriendState(StateUnlockModel state) {
    unlockState = state;
    GameWorld* w = world();
    if (unlockState == ZooState::kLocked && w) w->hideAnimal();
    redrawGate();
}

// --- The animal shop ---

void AnimalManager::doReceiveAnimalShopData2() {
    // Cleared first, so that asking again leaves the same single offer: special_machine1 for 102
    // of animalTicket_1.
    shopItems.clear();
    AnimalItemObj item;
    item.itemId = "special_machine1";
    item.ticketPrices["animalTicket_1"] = 102;
    shopItems[item.itemId] = item;
}

// An item that is not offered gives an empty map, which means no price is known and not that the
// item is free.
std::map<std::string, int> AnimalManager::getAnimalTicketPrice(const std::string& item) const {
    auto found = shopItems.find(item);
    return found == shopItems.end() ? std::map<std::string, int>{} : found->second.ticketPrices;
}

// Only tickets already listed in ticketPoints are counted; another id is ignored instead of being
// added. A negative n takes points away.
void AnimalManager::addAnimalTicket(const std::string& item, int n) {
    auto found = ticketPoints.find(item);
    if (found != ticketPoints.end()) found->second += n;
}
