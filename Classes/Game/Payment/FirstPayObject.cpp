#include "Game/Payment/FirstPayObject.h"

#include <vector>

#include "Game.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/net/ReceivePromoteFirstPay.h"
#include "Game/Payment/net/SendLogFirstPayPopup.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGeneral.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

namespace {

constexpr long long kDaySeconds = 86400;

int stored(const char* key) {
    return DataUtility::sharedUserDefault()->getIntegerForKey(key, 0);
}

void store(const char* key, int value) {
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setIntegerForKey(key, value);
    store->flush();
}

}  // namespace

void FirstPayObject::processInfoData(ReceivePromoteFirstPay* reply) {
    minLevel = reply->minLevel;
    rubyPercent = reply->rubyPercent;
    active = reply->active;
    // The gold bonus is given on the first payment: one below 0 would take gold away.
    goldBonus = reply->goldBonus < 0 ? 0 : reply->goldBonus;
    if (reply->goldBonus < 0) eng::log("first-payment gold bonus %d refused", reply->goldBonus);
    rubyRequire = reply->rubyRequire;
    rewardItems = reply->items;
}

bool FirstPayObject::isNeedShow() {
    if (!active || !isNeverPayed()) return false;
    if (!dataMgr || dataMgr->getMyInfo()->getLevel() < minLevel) return false;
    const long long now = GameClock::now();
    const long long firstShow = stored(kTimeLoginKey);
    if (firstShow == 0) {
        setTimeLogin();
        setTimesLoginInDay();
        sendLogHaveFirstPay();
        return true;
    }
    const long long day = (now - firstShow) / kDaySeconds + 1;
    if (day <= 1) {
        const int checks = sat::add(stored(kTimesInDayKey), 1);  // a stored count is read as a server's
        store(kTimesInDayKey, checks);
        return checks == 3;
    }
    if (stored(kDayKey) == day) return false;
    store(kDayKey, static_cast<int>(day));
    return day == 2 || day == 5 || (day > 6 && day % 7 == 0);
}

// The store holds 32-bit ints; game-clock seconds fit until 2038.
void FirstPayObject::setTimeLogin() {
    store(kTimeLoginKey, static_cast<int>(GameClock::now()));
}

void FirstPayObject::setTimesLoginInDay() {
    store(kTimesInDayKey, sat::add(stored(kTimesInDayKey), 1));
}

void FirstPayObject::setTimeLogPopupFirstPay() {
    store(kShownKey, sat::add(stored(kShownKey), 1));
}

void FirstPayObject::sendLogHaveFirstPay() {
    SendGeneral log;
    log.setCommandId(cmd::kFirstPayShown);
    log.putData();
    sendRequest(log);
}

void FirstPayObject::addGift(int ruby) {
    std::vector<ObjectItemGift> rewards = {{"ruby", ruby}, {"gold", goldBonus}};
    for (const auto& [id, count] : rewardItems) rewards.emplace_back(id, count);
    std::vector<ObjectItemGift*> list;
    for (ObjectItemGift& reward : rewards) list.push_back(&reward);
    if (guiMgr && guiMgr->receiveGift) {
        guiMgr->receiveGift->addItemList(list, this);  // the popup keeps its own copies
        guiMgr->receiveGift->showGui(true);
    }
    const int shown = stored(kShownKey);
    SendLogFirstPayPopup log;
    log.putData(shown == 0 ? 1 : shown);
    sendRequest(log);
}

void FirstPayObject::addItemToInventory() {
    if (!dataMgr) return;
    dataMgr->addGold(goldBonus);
    for (const auto& [id, count] : rewardItems) dataMgr->addItemInventory(id, count, false);
}
