/*
 * Keeps the player's balances, experience and stored goods, and passes changes on to the rest of
 * the game through hooks. Item ids are routed by addItemInventory to a balance, a hook or the
 * inventory, so rewards and purchases share one path. Server replies fill the player records and
 * storage after their error code is checked. Missing-item purchases charge ruby at once and wait
 * in a queue, whose order must match the order of the server's answers.
 */
#include "Utility/DataMgr.h"

#include "Network/SendPacket.h"
#include "Network/packet/CmdReceiveGetPlayerInfo.h"
#include "Network/packet/ReceiveBuyMissItemSuccess.h"
#include "Network/packet/ReceiveGetSocialPlayerInfo.h"
#include "Network/packet/ReceiveStorageData.h"
#include "Network/packet/SendBuyMissItem.h"
#include "Utility/Config.h"
#include "Utility/DataUtility.h"
#include "engine/base/Log.h"

DataMgr* dataMgr = nullptr;

DataMgr::Hooks DataMgr::hooks;

namespace {

// Runs a hook the session may have left unset.
template <typename Hook, typename... Args>
void notify(const Hook& hook, Args&&... args) {
    // An unset hook is skipped, because calling an empty std::function throws.
    if (hook) hook(std::forward<Args>(args)...);
}

void refreshGold() {
    notify(DataMgr::hooks.goldChanged);
}

void refreshExp() {
    notify(DataMgr::hooks.expChanged);
}

void refreshTickets() {
    notify(DataMgr::hooks.ticketsChanged);
}

}  // namespace

DataMgr::DataMgr() = default;

DataMgr::~DataMgr() = default;

// Also true while the own id is still -1 or no visited player is set, so start-up counts as being
// at home.
bool DataMgr::isMyFarm() const {
    return myInfo.getUId() == -1 || !visitedInfo || visitedInfo->getUId() == myInfo.getUId();
}

// Experience counts from the start of the current level, not from the start of the game. At the
// highest level it just accumulates.
void DataMgr::addExp(int n) {
    myInfo.addExp(n);
    int exp = myInfo.getExp();
    int level = myInfo.getLevel();
    if (config && level < MAX_LEVEL && exp >= config->getExpByLevel(level + 1)) {
        int reached = level;
        // One gain can cross several levels. If the next two levels need 100 and 150, 260 points
        // pay for both and leave 10.
        while (reached < MAX_LEVEL) {
            int need = config->getExpByLevel(reached + 1);
            if (exp < need) break;
            exp -= need;
            ++reached;
            // Stops at exactly 0, so that a following level with a need of 0 is not reached
            // without any points left.
            if (exp == 0) break;
        }
        myInfo.setExp(exp);
        myInfo.addLevel(reached - level);
        // Runs after the new level and remainder are stored, so listeners that read the player see
        // the final values.
        notify(hooks.levelUp, level, reached);
    }
    refreshExp();
}

void DataMgr::addGold(int n) {
    myInfo.addGold(n);
    refreshGold();
}

// Ruby has no hook of its own; goldChanged announces both balances.
void DataMgr::addXu(int n) {
    myInfo.addXu(n);
    refreshGold();
}

void DataMgr::updateGold(int value) {
    myInfo.setGold(value);
    refreshGold();
}

void DataMgr::updateGem(int value) {
    myInfo.setXu(value);
    refreshGold();
}

// Only tests the balance and deducts nothing; the caller charges the price itself.
bool DataMgr::checkUseGem(int amount, bool openPayment) {
    if (myInfo.getXu() >= amount) return true;
    if (openPayment) notify(hooks.openPayment);
    return false;
}

void DataMgr::addPickaxe(int n) {
    notify(hooks.addPickaxe, n);
}

int DataMgr::getPickaxeNum() const {
    return hooks.pickaxeCount ? hooks.pickaxeCount() : 0;
}

void DataMgr::addTicket(const std::string& id, int n) {
    myInfo.addTicket(id, n);
    refreshTickets();
}

int DataMgr::getTicket(const std::string& id) const {
    return myInfo.getTicket(id);
}

void DataMgr::addAnimalTicket(const std::string& id, int n) {
    myInfo.addAnimalTicket(id, n);
    notify(hooks.animalTicketsChanged);
}

int DataMgr::getAnimalTicket(const std::string& id) const {
    return myInfo.getAnimalTicket(id);
}

// The result speaks only for goods handed to the inventory: balances, tickets and decorations
// return false even though they were credited. Without a config, ticket and key ids are not
// recognised and fall through to the last two branches.
bool DataMgr::addItemInventory(const std::string& id, int count, bool checkCapacity) {
    if (id == "exp") {
        addExp(count);
    } else if (id == "gold") {
        addGold(count);
    } else if (id == "ruby") {
        addXu(count);
    } else if (id == "tool_pickaxe") {
        addPickaxe(count);
    } else if (config && config->isTicket(id)) {
        addTicket(id, count);
    } else if (config && config->isAnimalTicket(id)) {
        addAnimalTicket(id, count);
    } else if (config && config->isKey(id)) {
        // Keys are never stored.
    } else if (hooks.isDeco && hooks.isDeco(id)) {
        notify(hooks.addDeco, id, count);
    } else {
        return inventory.addItem(id, count, checkCapacity);
    }
    return false;
}

// Follows the routing of addItemInventory for balances and tickets, so a count is read from where
// it was credited. Other ids are looked up in the inventory.
int DataMgr::getNumItemInventory(const std::string& id) {
    if (id == "exp") return myInfo.getExp();
    if (id == "gold") return myInfo.getGold();
    if (id == "ruby") return myInfo.getXu();
    if (id == "tool_pickaxe") return getPickaxeNum();
    if (config && config->isTicket(id)) return getTicket(id);
    if (config && config->isAnimalTicket(id)) return getAnimalTicket(id);
    return inventory.getNumByType(id);
}

bool DataMgr::canAddItemInventory(const std::string& id, int count) const {
    if (id == "ruby") return true;
    if (hooks.hasDecoEffect && hooks.hasDecoEffect(id)) return true;
    return inventory.canAddItem(id, count);
}

void DataMgr::updateObjRelateInv() {
    notify(hooks.storageChanged);
}

void DataMgr::initPlayerInfo(const CmdReceiveGetPlayerInfo* reply) {
    if (!reply || reply->getErrorCode() != 0) return;
    UserInfo* shown = getCurrentInfo();
    shown->setData(reply);
    // The shown record is filled first because the own record is then copied from it.
    if (isMyFarm()) {
        myInfo.copyData(shown);
        notify(hooks.ownInfoApplied, myInfo);
        showOwnFarm();
        refreshExp();
        refreshGold();
    }
    authenShop.init(reply->shopLockState, reply->shopLockWaitEnd);
}

void DataMgr::setCurPlayerInfoSocial(const ReceiveGetSocialPlayerInfo* reply) {
    if (!reply || reply->getErrorCode() != 0) return;
    // A profile that arrives after its farm was left must not rename the farm on screen.
    UserInfo* shown = getCurrentInfo();
    if (reply->userId != shown->getUId()) return;
    shown->setData(reply);
    notify(hooks.shownPlayerChanged, shown);
}

void DataMgr::initInventory(const ReceiveStorageData* reply) {
    if (!reply || reply->getErrorCode() != 0) return;
    inventory.applyStorageJson(reply->data);
}

// True means the request was sent and the ruby taken, not that the goods arrived;
// processBuyItemMissSuccess adds them later.
bool DataMgr::sendBuyItemMiss(const std::string& itemId, int count, int price) {
    // The count and price come from server counts (a need, a stock): a purchase of nothing, or at a
    // price below 0, would pay the player.
    if (count <= 0 || price < 0) {
        eng::log("missing-item purchase of %d at %d rubies refused", count, price);
        return false;
    }
    if (!checkUseGem(price, true)) return false;
    SendBuyMissItem request;
    request.itemId = itemId;
    request.count = count;
    request.putData();
    sendRequest(request);
    // Charging before the answer keeps a second purchase from spending the same ruby: with 10
    // held, a purchase at 7 leaves 3, so one at 5 is refused.
    addXu(-price);
    pendingBuys.push_back({itemId, count, price});
    return true;
}

bool DataMgr::isBuyingItemMiss(const std::string& itemId) const {
    for (const auto& pending : pendingBuys)
        if (pending.itemId == itemId) return true;
    return false;
}

void DataMgr::processBuyItemMissSuccess(const ReceiveBuyMissItemSuccess* reply) {
    if (!reply) return;
    // The server answers the purchases in the order they were sent; an answer to none credits nothing.
    if (pendingBuys.empty()) {
        eng::log("missing-item answer with no purchase asked, dropped");
        return;
    }
    // Copied, not referenced, because pop_front destroys the queue's entry while its values are
    // still needed below.
    const PendingBuy asked = pendingBuys.front();
    pendingBuys.pop_front();
    if (reply->getErrorCode() != 0) {
        // Returns the ruby that sendBuyItemMiss took in advance.
        if (asked.price > 0) addXu(asked.price);
        return;
    }
    // The ruby paid for what was asked: an answer naming another item or count is not what was bought.
    if (reply->itemId != asked.itemId || reply->count != asked.count)
        eng::log("missing-item answer names %d %s for %d %s asked; the asked are added", reply->count,
                 reply->itemId.c_str(), asked.count, asked.itemId.c_str());
    // Passes false for the capacity check, as the ruby has already been spent.
    addItemInventory(asked.itemId, asked.count, false);
    notify(hooks.missingItemsBought);
}

// The unreadable answer still uses up the oldest purchase; leaving it queued would pair each later
// answer with the wrong one.
void DataMgr::dropBuyItemMiss() {
    eng::log("purchase answer unreadable, nothing added");
    if (!pendingBuys.empty()) pendingBuys.pop_front();
}

// Keeps the id and sign in step across the own record, the shown record and the stored "_user" and
// "_user_sign" keys.
void DataMgr::changeGameData(int userId, const std::string& sign) {
    myInfo.setUId(userId);
    getCurrentInfo()->setUId(userId);
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setStringForKey("_user", std::to_string(userId));
    store->flush();
    myInfo.setSign(sign);
    getCurrentInfo()->setSign(sign);
    store->setStringForKey("_user_sign", sign);
    store->flush();
}

// Pays the bonus of each level gained, excluding fromLevel: going from 3 to 5 pays levels 4 and 5.
// An "exp" bonus goes back through addExp and can itself trigger levelUp.
void DataMgr::doUplevel(int fromLevel, int toLevel) {
    if (!config) return;
    for (int level = fromLevel + 1; level <= toLevel; ++level) {
        for (const auto& [id, count] : config->getItemBonusUpLevel(level)) {
            if (id.empty() || id == "null") continue;
            addItemInventory(id, count, false);
        }
    }
}

void DataMgr::clean() {
    if (isMyFarm()) inventory.clean();
}
