/*
 * Keeps the helper's state in step with the server and turns taps into requests. A tap enters
 * through openGui, which picks a screen or collects the tray; the do methods send a command and
 * usually change gold, ruby, items or animation at once, before any answer. onListenerNetwork then
 * passes an accepted reply to its process method, while processRefused rolls the early change
 * back. The waitingResponse flag keeps hire, find, buy and state requests from overlapping;
 * collect and cancel respect it but do not set it. initGui must have run for screens to open, and
 * a state reply must have filled listHire before openGui reacts.
 */
#include "Game/Helper/ZavaNpcObject.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "GALogSender.h"
#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/GameWorld.h"
#include "Game/Helper/GUIGuideZavaNpc.h"
#include "Game/Helper/GUIHireZava.h"
#include "Game/Helper/GUIInfoTimeZava.h"
#include "Game/Helper/GUIIntroZava.h"
#include "Game/Helper/GUISelectItemToBuy.h"
#include "Game/Helper/GUISelectItemToFind.h"
#include "Game/Helper/TrayOrderZaVa.h"
#include "Game/Helper/ZavaNpcModel.h"
#include "Game/Helper/net/ReceiveBuyItemHireZava.h"
#include "Game/Helper/net/ReceiveGetDataZava.h"
#include "Game/Helper/net/ReceiveHireZava.h"
#include "Game/Helper/net/ReceiveRequestItemHireZava.h"
#include "Game/Helper/net/SendBuyItemHireZava.h"
#include "Game/Helper/net/SendCancelItemHireZava.h"
#include "Game/Helper/net/SendCollectItemHireZava.h"
#include "Game/Helper/net/SendGetDataZava.h"
#include "Game/Helper/net/SendHireZava.h"
#include "Game/Helper/net/SendRequestItemHireZava.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

// Stays null until the first share() call and becomes null again in destroy(), after which another
// share() builds a fresh object with default state.
ZavaNpcObject* ZavaNpcObject::instance = nullptr;

namespace {

// Ids excluded from the warehouse tab: the product table drops the fishing tools, both tables drop
// the building and land tools, and the revive tools while the home-market features are closed.
const char* const kFishingTools[] = {"toolfish_fishing_net", "toolfish_mystery_net", "toolfish_lobster_trap"};
// These are left out of both the product and the tool pass of buildFindTables, whatever the
// feature switch says.
const char* const kBuildingTools[] = {"tool_nail",   "tool_screw",     "tool_woodPanel",
                                      "tool_bolt",   "tool_plank",     "tool_ductTape",
                                      "tool_mallet", "tool_land_deed", "tool_marker_stake"};
// Left out only while ConfigBuild::checkFeaturesOpen() is false; the switch is read once, when the
// tables are built.
const char* const kReviveTools[] = {"tool_revive_apple",      "tool_revive_raspberry", "tool_revive_cherry",
                                    "tool_revive_blackberry", "tool_revive_cacao",     "tool_revive_coffee",
                                    "tool_revive_olive",      "tool_revive_lemon"};

// The array is taken by reference so that its length N is deduced and std::end works; a plain
// pointer parameter would lose the length.
template <size_t N>
bool listed(const char* const (&ids)[N], const std::string& id) {
    // Comparing the std::string with the C string compares their text, not their addresses.
    return std::find_if(std::begin(ids), std::end(ids), [&](const char* x) { return id == x; }) !=
           std::end(ids);
}

// Without player data the level counts as 0, which is below kLevelUnlock, so doGetData sends
// nothing and openGui stays shut.
int myLevel() {
    return dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
}

// Whether the items fit where DataMgr keeps them: the counters and the decoration store take any
// count, the silo and the warehouse only what they have room for.
bool hasRoomFor(const std::string& id, int count) {
    // Answering false here also protects doCollectItem, which uses dataMgr without a check of its
    // own once this function has said yes.
    if (!dataMgr) return false;
    if (id == "exp" || id == "gold" || id == "ruby" || id == "tool_pickaxe") return true;
    if (config && (config->isTicket(id) || config->isAnimalTicket(id) || config->isKey(id))) return true;
    if (DecoMgr::shared()->isDeco(id)) return true;
    // Only ids that matched none of the cases above reach the storage check, so a full storage
    // never blocks gold, tickets, keys or decorations.
    return dataMgr->canAddItemInventory(id, count);
}

}  // namespace

// The instance is assigned before init() runs, so a share() call made during init() gets this same
// object instead of building a second one.
ZavaNpcObject* ZavaNpcObject::share() {
    if (!instance) {
        instance = new ZavaNpcObject();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

void ZavaNpcObject::destroy() {
    delete instance;
    instance = nullptr;
}

// Undoes the two registrations made in init(); otherwise the game would go on calling a deleted
// object. Each pointer is checked because the game or its client listener may be absent.
ZavaNpcObject::~ZavaNpcObject() {
    if (game) {
        if (game->clientListener) game->clientListener->removeClientListener(this);
        auto& listeners = game->upLevelListeners;
        listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
    }
}

void ZavaNpcObject::init() {
    if (game) {
        if (game->clientListener) game->clientListener->addClientListener(this);
        game->addEventListenerUpLevel(this);
    }
    buildFindTables();
}

// Maps each findable item id to the level that opens it. The keys go in with emplace, which keeps
// an existing entry: an id present in both the product and the tool table keeps the product's
// level. Without config both tables stay empty, and randItemFind then returns the empty id.
void ZavaNpcObject::buildFindTables() {
    mapFindSilo.clear();
    mapFindWarehouse.clear();
    if (!config) return;
    for (const auto& row : config->getCropTable())
        mapFindSilo.emplace(row.first, config->getLevelUnlockCrop(row.first));
    for (const auto& row : config->getFruitTreeTable())
        mapFindSilo.emplace(row.first, config->getLevelUnlockFruiTree(row.first));
    // Read once before the loops, so both tables are filtered by the same answer.
    const bool reviveOpen = ConfigBuild::checkFeaturesOpen();
    auto excludedTool = [&](const std::string& id) {
        return listed(kBuildingTools, id) || (!reviveOpen && listed(kReviveTools, id));
    };
    for (const auto& row : config->getProductTable()) {
        // The fishing tools are filtered in this pass only; the tool pass below checks just
        // excludedTool.
        if (listed(kFishingTools, row.first) || excludedTool(row.first)) continue;
        mapFindWarehouse.emplace(row.first, config->getlevelUnlockProduct(row.first));
    }
    for (const auto& row : config->getToolTable()) {
        if (excludedTool(row.first)) continue;
        mapFindWarehouse.emplace(row.first, config->getlevelUnlockTool(row.first));
    }
    // The entry's key is what the coop yields, while its level is the coop's own unlock level. A
    // coop with no good is skipped, since an empty id would become a findable item.
    for (const auto& row : config->getCoopTable()) {
        const std::string good = config->getGoodCoop(row.first);
        if (!good.empty()) mapFindWarehouse.emplace(good, config->getLevelUlockCoop(row.first));
    }
    // Comes from none of the tables above, so it is added by itself, with the level at which
    // fishing opens.
    mapFindWarehouse.emplace("seafood_fish_fillet", FishingConfig::share()->getLevelUnlock());
}

void ZavaNpcObject::initGui() {
    // Works for each of the six screen pointers by taking the class to build from the unique_ptr
    // itself. A screen that exists is left alone, so calling initGui again neither rebuilds nor
    // loses one.
    auto make = [](auto& screen) {
        using Screen = typename std::decay_t<decltype(screen)>::element_type;
        if (screen) return;
        screen = std::make_unique<Screen>();
        screen->initWithParent(2, true);
    };
    make(selectItemToBuy);
    make(selectItemToFind);
    make(hireZava);
    make(guideZava);
    make(infoTimeZava);
    make(introZava);
}

// --- Derived states ---

bool ZavaNpcObject::isHiredZava() const {
    return timeExpire > 0 && GameClock::now() < timeExpire;
}

// The comparison is strict: with timeWaitAction 100 the helper is still busy at clock 100 and
// ready at 101. A value of 0 means ready at once.
bool ZavaNpcObject::canUseZavaToFind() const {
    return timeWaitAction < GameClock::now();
}

// The result drops below 1 once the hire has ended, which is the test showHireTimeLeft uses.
int ZavaNpcObject::getTimeExpireRemain() const {
    return sat::toInt(timeExpire - GameClock::now());
}

int ZavaNpcObject::getTimeWaitZavaAction() const {
    return sat::toInt(timeWaitAction - GameClock::now());
}

// --- Requests ---

void ZavaNpcObject::doGetData() {
    // The flag check keeps a second state request from going out while any flagged request is
    // unanswered; its reply would overwrite what that request is changing.
    if (myLevel() < kLevelUnlock || waitingResponse) return;
    waitingResponse = true;
    sendPacket<SendGetDataZava>();
    requests.sent(cmd::kGetDataZava);
}

// Below this level doGetData returns without sending, so reaching it is the moment when the state
// can first be asked for during play.
void ZavaNpcObject::onListenerUpLevel(int, int newLevel) {
    if (newLevel == kLevelUnlock) doGetData();
}

// Only the four screens that take the time are served here; each may still be null if initGui has
// not run.
void ZavaNpcObject::update(float dt) {
    if (infoTimeZava) infoTimeZava->onUpdateTime(dt);
    if (selectItemToBuy) selectItemToBuy->updateTime(dt);
    if (selectItemToFind) selectItemToFind->updateTime(dt);
    if (hireZava) hireZava->updateTime(dt);
}

void ZavaNpcObject::clean() {
    // The farm's helper and tray go back to the pool with the world; the intro's closing, which may
    // lead on to the find screen, runs before the other screens close.
    zavaModel = nullptr;
    // Both world pointers are dropped before the screens are hidden, so whatever a closing screen
    // triggers here finds no model to animate.
    trayOrder = nullptr;
    for (BaseGUI* screen :
         std::initializer_list<BaseGUI*>{introZava.get(), selectItemToBuy.get(), hireZava.get(),
                                         infoTimeZava.get(), selectItemToFind.get(), guideZava.get()})
        if (screen && screen->isVisible()) screen->hide();
    waitingResponse = false;
    // The amounts taken are forgotten, not given back. With the request list emptied as well, a
    // late answer is dropped in onListenerNetwork and cannot refund or apply anything.
    rubyTaken = goldTaken = 0;
    goldBought = MissPurchase();
    buying = false;
    requests.clear();
}

// --- Replies ---

namespace {
const ListenedCommands& kListened =
    ListenedCommands::declare("ZavaNpcObject", ReplySocket::game,
                              {cmd::kGetDataZava, cmd::kHireZava, cmd::kRequestItemHireZava,
                               cmd::kBuyItemHireZava, cmd::kCollectItemHireZava, cmd::kCancelItemHireZava});
}  // namespace

const ListenedCommands& ZavaNpcObject::listenedCommands() const {
    return kListened;
}

// Returns true for the helper's own commands, whether applied, refused or dropped, and false for
// commands it does not handle. Every accepted case clears waitingResponse before processing,
// except collect and cancel, which never set it.
bool ZavaNpcObject::onListenerNetwork(int command, const char* payload, int length) {
    // An answer to no request of the helper's would hire it, set what it looks for or fill its tray.
    if (kListened.takes(command) && !requests.answered(command)) return true;
    switch (command) {
        case cmd::kGetDataZava: {
            ReceiveGetDataZava reply(payload, length);
            if (accepted(reply, command)) {
                waitingResponse = false;
                processGetData(reply);
            }
            return true;
        }
        case cmd::kHireZava: {
            ReceiveHireZava reply(payload, length);
            if (accepted(reply, command)) {
                waitingResponse = false;
                // Accepted means paid: the amount is zeroed so that no later refusal can return
                // it.
                rubyTaken = 0;
                processHireZava(reply);
            }
            return true;
        }
        case cmd::kRequestItemHireZava: {
            ReceiveRequestItemHireZava reply(payload, length);
            if (accepted(reply, command)) {
                waitingResponse = false;
                processRequestItem(reply);
            }
            return true;
        }
        case cmd::kBuyItemHireZava: {
            if (!buying) {
                // The tray takes only the item of a purchase of ours.
                eng::log("helper purchase answer with no purchase in flight, dropped");
                return true;
            }
            ReceiveBuyItemHireZava reply(payload, length);
            if (accepted(reply, command)) {
                waitingResponse = false;
                // The purchase is final from here on. Clearing its records before processBuyItem
                // means nothing of it can be refunded afterwards.
                goldTaken = 0;
                goldBought = MissPurchase();
                buying = false;
                processBuyItem(reply);
            }
            return true;
        }
        case cmd::kCollectItemHireZava:
        case cmd::kCancelItemHireZava: {
            ReceiveGeneral reply(payload, length);
            // An accepted collection only forgets the copy kept for a rollback, as the items were
            // added when the player tapped. An accepted cancel needs no work at all.
            if (accepted(reply, command) && command == cmd::kCollectItemHireZava) {
                collectedItem.clear();
                collectedCount = 0;
            }
            return true;
        }
        default:
            return false;
    }
}

// The error code counts only after the body was read, hence the order of the two tests. On failure
// the rollback has already run when this returns, so callers handle just the true case.
template <class Reply>
bool ZavaNpcObject::accepted(Reply& reply, int command) {
    // A refusal, or a reply whose body its reading dropped, gives back what the request took.
    if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0) return true;
    eng::log("helper request %d refused (%d)", command, reply.getErrorCode());
    processRefused(command);
    return false;
}

// Each case reverses what its do method did before the answer. For example, a hire at 20 rubies
// takes a balance of 100 to 80, and its refusal brings back 100. Cases that break clear
// waitingResponse; those that return leave it alone.
void ZavaNpcObject::processRefused(int command) {
    switch (command) {
        case cmd::kHireZava:
            if (dataMgr && rubyTaken > 0) dataMgr->addXu(rubyTaken);
            rubyTaken = 0;
            break;
        case cmd::kBuyItemHireZava:
            // Refunds once only: buying is cleared below, so a second refusal finds nothing to
            // return.
            if (!buying) break;
            if (dataMgr && goldTaken > 0) dataMgr->addGold(goldTaken);
            goldBought.undo();
            goldTaken = 0;
            goldBought = MissPurchase();
            // doBuyItem used up the free hire when it sent the request, so the value saved there
            // is put back.
            hireFree = hireFreeBeforeBuy;
            buying = false;
            break;
        case cmd::kCollectItemHireZava:
            // The items go back onto the tray unless something else was bought since.
            if (!collectedItem.empty() && itemStore.empty()) {
                // The negative count takes out what doCollectItem added: 3 items collected become
                // -3 here, and the tray holds 3 again.
                if (dataMgr) dataMgr->addItemInventory(collectedItem, -collectedCount, false);
                itemStore = collectedItem;
                numItemStore = collectedCount;
                showItemStore();
            }
            collectedItem.clear();
            collectedCount = 0;
            // Leaves waitingResponse as it is, because a collection does not set it and the flag
            // may belong to another request sent meanwhile.
            return;
        case cmd::kCancelItemHireZava:
            return;
        default:
            break;
    }
    waitingResponse = false;
}

// Reads exactly three entries from both arrays. The list position must match the server's order,
// since doBuyItem sends that position as the choice. An empty id means nothing was requested and
// leaves the list empty.
void ZavaNpcObject::setOffers(const std::string& itemId, const short* nums, const short* prices) {
    listItemHire.clear();
    if (itemId.empty()) return;
    for (short i = 0; i < 3; ++i) listItemHire.push_back({nums[i], prices[i], itemId, i});
}

// The casts yield null when there is no world or the object found is of another class, so every
// user of the two pointers checks them first.
void ZavaNpcObject::takeWorldObjects() {
    GameWorld* world = GameWorld::current();
    zavaModel = world ? dynamic_cast<ZavaNpcModel*>(world->getNpcById(kNpcId)) : nullptr;
    trayOrder =
        world ? dynamic_cast<TrayOrderZaVa*>(world->getModelByType(ModelKind::Fixed, TrayOrderZaVa::kTypeId))
              : nullptr;
}

// Replaces the whole state. The times are settled before isHiredZava is asked, and the world
// objects are looked up before the tray and the helper are drawn.
void ZavaNpcObject::processGetData(const ReceiveGetDataZava& reply) {
    itemStore = reply.itemStore;
    numItemStore = reply.numItemStore;
    if (!itemStore.empty() && numItemStore < 1) {
        // Collecting it would take items out of storage.
        eng::log("helper's found item %s with the count %d, left out", itemStore.c_str(), numItemStore);
        itemStore.clear();
        numItemStore = 0;
    }
    timeExpire = reply.timeExpire;
    timeWaitAction = reply.timeWaitAction;
    itemRequest = reply.itemRequest;
    hireFree = reply.hireFree != 0;
    checkTimeRequestWithTimeExpire();
    clearListItem();
    for (short i = 0; i < 3; ++i) {
        // An offer out of range is still stored, to keep the later offers at the positions the
        // server knows; doHireZava refuses it by its isSound check.
        listHire.push_back({reply.priceRuby[i], reply.hours[i], reply.discount[i], i});
        if (!listHire.back().isSound())
            eng::log("helper's hire offer %d out of range (%d rubies, %d hours, %d%% off), not offered", i,
                     reply.priceRuby[i], reply.hours[i], reply.discount[i]);
    }
    setOffers(itemRequest, reply.nums, reply.prices);
    takeWorldObjects();
    // Idle is the starting pose. Sleep replaces it below only if the helper is hired, still
    // waiting for its next search, and has neither a bought item nor a request open.
    if (zavaModel) zavaModel->playIdleZava();
    if (!itemStore.empty() && trayOrder) trayOrder->addItemBuy(itemStore);
    if (!zavaModel) return;
    zavaModel->showQuote();
    if (isHiredZava() && !canUseZavaToFind() && !hadItemBoughtToStore() && !hadItemRequested())
        zavaModel->playSleep();
    if (isHiredZava() && hadItemRequested()) zavaModel->setVisibleQuote(true);
}

// The find screen opens straight after hiring, but only if the new end time still lies ahead on
// the game clock.
void ZavaNpcObject::processHireZava(const ReceiveHireZava& reply) {
    timeExpire = reply.timeExpire;
    if (isHiredZava() && selectItemToFind) {
        selectItemToFind->show();
        selectItemToFind->refresh(0);
    }
}

// From here hadItemRequested is true for a named item and openGui leads to its offers;
// timeWaitAction sets when the next search may start.
void ZavaNpcObject::processRequestItem(const ReceiveRequestItemHireZava& reply) {
    timeWaitAction = reply.timeWaitAction;
    setOffers(reply.itemId, reply.nums, reply.prices);
    itemRequest = reply.itemId;
}

void ZavaNpcObject::processBuyItem(const ReceiveBuyItemHireZava& reply) {
    // The tray holds the offer bought, whatever item or count the answer names.
    if (reply.itemId != offerBought.itemId || reply.count != offerBought.num)
        eng::log("helper purchase answer names %d %s for %d %s bought", reply.count, reply.itemId.c_str(),
                 offerBought.num, offerBought.itemId.c_str());
    // Only the stored state changes here; putting the item on the tray's model is left to
    // showItemStore.
    itemStore = offerBought.itemId;
    numItemStore = offerBought.num;
    listItemHire.clear();
    itemRequest.clear();
    hireFree = false;
    checkTimeRequestWithTimeExpire();
}

// A hire that ends before the next search is ready can find nothing more, so it is ended early.
// With an end of 1000 and a ready time of 1500 both become 0, and isHiredZava turns false at once.
void ZavaNpcObject::checkTimeRequestWithTimeExpire() {
    if (timeExpire < timeWaitAction) timeExpire = timeWaitAction = 0;
}

void ZavaNpcObject::clearListItem() {
    listItemHire.clear();
    listHire.clear();
}

// --- The player's actions ---

void ZavaNpcObject::openGui() {
    if (waitingResponse || myLevel() < getLevelUnlock() || listHire.empty()) return;
    if (zavaModel && zavaModel->isMovingRelatingItem()) return;
    // While the free hire is open getLevelUnlock asks for level 15, so a player at level 12 is
    // stopped above. Once it is used up, level 10 is enough.
    if (hireFree) {
        if (!hadItemRequested()) {
            if (introZava) {
                introZava->refresh(true);
                introZava->show();
            }
        } else if (!listItemHire.empty() && selectItemToBuy) {
            selectItemToBuy->show();
            selectItemToBuy->refresh();
        }
        return;
    }
    // Comes before the hire check, so an item already paid for can be collected after the hire has
    // run out.
    if (hadItemBoughtToStore()) {
        doCollectItem();
        return;
    }
    if (isHiredZava()) {
        // Within a hire, open offers come first, then a new search if the helper is ready, and
        // otherwise the screen with the time left.
        if (!listItemHire.empty()) {
            if (selectItemToBuy) {
                selectItemToBuy->show();
                selectItemToBuy->refresh();
            }
        } else if (canUseZavaToFind()) {
            if (selectItemToFind) {
                selectItemToFind->show();
                selectItemToFind->refresh(0);
            }
        } else if (infoTimeZava) {
            infoTimeZava->show();
        }
        return;
    }
    // The hire is over, so its request and offers are dropped before a new hire is proposed.
    itemRequest.clear();
    listItemHire.clear();
    if (hireZava) {
        hireZava->show();
        hireZava->refresh();
    }
    if (zavaModel && zavaModel->isSleep()) {
        zavaModel->setVisibleQuote(false);
        zavaModel->playMovingWakeUp();
    }
}

// The index is both the place in listHire and the choice sent to the server, so it must not be
// remapped.
void ZavaNpcObject::doHireZava(int index) {
    if (index < 0 || index >= static_cast<int>(listHire.size())) return;
    if (!listHire[static_cast<size_t>(index)].isSound()) {
        eng::log("helper's hire offer %d out of range, not hired", index);
        return;
    }
    const int price = listHire[static_cast<size_t>(index)].getPriceHire();
    if (!dataMgr || !dataMgr->checkUseGem(price, true)) return;
    if (waitingResponse) return;
    waitingResponse = true;
    sendPacket<SendHireZava>(index);
    requests.sent(cmd::kHireZava);
    // The ruby is taken now rather than on the answer, and rubyTaken remembers the amount for
    // processRefused.
    dataMgr->addXu(-price);
    rubyTaken = price;
    if (hireZava) hireZava->hide();
    GALogSender::share()->sendBusinessEvent("GAME_MODEL", "hire_zava", "event_hire_zava", price, "ruby",
                                            "AREA_LEVEL_");
}

// Takes nothing from the player, so a refusal only has to clear waitingResponse. The run to the
// item spot starts without waiting for the answer.
void ZavaNpcObject::doRequestItem(const std::string& itemId) {
    if (waitingResponse) return;
    waitingResponse = true;
    sendPacket<SendRequestItemHireZava>(itemId);
    requests.sent(cmd::kRequestItemHireZava);
    if (zavaModel) zavaModel->playGetItem();
}

void ZavaNpcObject::doBuyItem(int index, bool withRuby) {
    if (index < 0 || index >= static_cast<int>(listItemHire.size()) || !dataMgr) return;
    // Remembered before the gold check, because the missing-item dialog returns through
    // onDoMissItemListener, which repeats the purchase with this index.
    indexItemBuy = index;
    // A copy, so the offer stays whole even if listItemHire is cleared or refilled while it is in
    // use.
    const ObjectItemHireZava offer = listItemHire[static_cast<size_t>(index)];
    if (!offer.isSound()) {
        eng::log("helper's buy offer %d out of range (%d for %d gold), not bought", index, offer.num,
                 offer.priceGold);
        return;
    }
    if (dataMgr->getMyInfo()->getGold() < offer.priceGold) {
        if (guiMgr && guiMgr->infoItemMiss) {
            guiMgr->infoItemMiss->initWithDataMiss({{"gold", offer.priceGold}});
            guiMgr->infoItemMiss->setEventMissItemListener(this);
        }
        return;
    }
    if (waitingResponse) return;
    waitingResponse = true;
    sendPacket<SendBuyItemHireZava>(index, withRuby);
    requests.sent(cmd::kBuyItemHireZava);
    // processBuyItem fills the tray from this copy, not from the answer.
    offerBought = offer;
    if (selectItemToBuy) selectItemToBuy->hide();
    dataMgr->addGold(-offer.priceGold);
    goldTaken = offer.priceGold;
    goldBought = MissPurchase::underWay();
    // Saved before hireFree is cleared at the end of this method; a refusal needs the earlier
    // value.
    hireFreeBeforeBuy = hireFree;
    buying = true;
    if (zavaModel) {
        zavaModel->playGetItem();
        zavaModel->setVisibleQuote(false);
        zavaModel->addEffUseGold(offer.priceGold);
    }
    hireFree = false;
}

// The map is not read. The repeated call goes through every check again, so if gold is still short
// the dialog is set up once more.
void ZavaNpcObject::onDoMissItemListener(std::map<std::string, int>) {
    doBuyItem(indexItemBuy, true);
}

// The offers go at once and the helper walks off to sleep. waitingResponse is not set, as a
// refused cancel restores nothing.
void ZavaNpcObject::doCancelItem() {
    if (waitingResponse) return;
    sendPacket<SendCancelItemHireZava>();
    requests.sent(cmd::kCancelItemHireZava);
    if (selectItemToBuy) selectItemToBuy->hide();
    listItemHire.clear();
    if (zavaModel) {
        zavaModel->setVisibleQuote(false);
        zavaModel->playMovingToSleep();
    }
    hireFree = false;
    checkTimeRequestWithTimeExpire();
}

void ZavaNpcObject::doCollectItem() {
    if (waitingResponse || itemStore.empty()) return;
    // Room is decided before anything is added, so that a full storage leaves the tray as it is and
    // a second tap cannot add the items again.
    if (!hasRoomFor(itemStore, numItemStore)) {
        if (guiMgr && guiMgr->fullInventory)
            guiMgr->fullInventory->showWithType(config && config->isItemInSilo(itemStore));
        return;
    }
    // Both values are copied because the tray's fields are emptied before the items are added; an
    // empty itemStore is what stops a second tap.
    const std::string item = itemStore;
    const short count = numItemStore;
    if (trayOrder) trayOrder->addEffFlyItem();
    itemStore.clear();
    numItemStore = 0;
    dataMgr->addItemInventory(item, count, false);
    // Kept until the answer arrives, so that a refusal can take the items out of storage and put
    // them back on the tray.
    collectedItem = item;
    collectedCount = count;
    sendPacket<SendCollectItemHireZava>();
    requests.sent(cmd::kCollectItemHireZava);
    if (zavaModel) zavaModel->playHappy();
}

// A helper already asleep is left there instead of being sent to its sleep spot again.
void ZavaNpcObject::doIntro() {
    if (zavaModel && !zavaModel->isSleep()) zavaModel->playMovingToSleep();
}

void ZavaNpcObject::showItemStore() {
    if (trayOrder && !itemStore.empty()) trayOrder->addItemBuy(itemStore);
}

// With 0 seconds left the screen hides itself, unless the free hire is still open: then no hire
// has to be running, so the screen stays and only its label is emptied.
void ZavaNpcObject::showHireTimeLeft(BaseGUI& screen, LabelBM* label) const {
    if (!screen.isVisible()) return;
    const int remain = getTimeExpireRemain();
    if (remain < 1) {
        if (!hireFree) {
            screen.hide();
        } else if (label) {
            label->setText("");
        }
        return;
    }
    if (label && utility) label->setText(utility->convertToStringTime2(remain).c_str());
}

// --- Find tables ---

std::vector<ItemToFindObject> ZavaNpcObject::getObjectListItemToFind(int tab) const {
    // Any tab other than 0 reads the warehouse table.
    const std::map<std::string, int>& table = tab == 0 ? mapFindSilo : mapFindWarehouse;
    const int level = myLevel();
    std::vector<ItemToFindObject> list;
    for (const auto& entry : table) {
        if (entry.second > level) continue;
        list.push_back({entry.first, dataMgr ? dataMgr->getNumItemInventory(entry.first) : 0});
    }
    // Items held in equal numbers have no fixed order among themselves, since std::sort does not
    // keep the table's order for ties.
    std::sort(list.begin(), list.end(),
              [](const ItemToFindObject& a, const ItemToFindObject& b) { return a.num < b.num; });
    return list;
}

std::string ZavaNpcObject::randItemFind() const {
    if (!utility) return "";
    // Relies on the upper bound being left out: 0 and 1 choose the warehouse, 2 the silo. The draw
    // below needs the same, because an advance by the full table size would land on end().
    const int r = utility->randomBetween(0, 3);
    const std::map<std::string, int>& table = r < 2 ? mapFindWarehouse : mapFindSilo;
    if (table.empty()) return "";
    auto it = table.begin();
    std::advance(it, utility->randomBetween(0, static_cast<int>(table.size())));
    return it->first;
}
