/*
 * Carries a gift code from the request to the granted items. sendGiftCode notes the request in
 * requests, and the reply handler then calls receiveGift or raiseError. receiveGift opens the
 * popup with this object as its listener, and the items reach the inventory only when the popup
 * reports back through onReceive or onClose.
 */
#include "Game/Hud/GiftCodeMgr.h"

#include <algorithm>

#include "Game/Hud/GUIGiftcode.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Hud/net/ReceiveGift.h"
#include "Game/Hud/net/SendGiftCode.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"

GiftCodeMgr* giftCodeMgr = nullptr;

namespace {

// Null for a code without a text of its own; raiseError then just clears the panel's text.
const char* errorKey(int error) {
    switch (error) {
        case ReceiveGift::ERROR_USED:
            return "text_info_giftcode_has_used";
        case ReceiveGift::ERROR_EXPIRED:
            return "text_info_giftcode_expired";
        case ReceiveGift::ERROR_NOT_EXIST:
            return "text_info_giftcode_not_exist";
        case ReceiveGift::ERROR_WRONG_LEVEL:
            return "text_info_giftcode_wrong_level";
        default:
            return nullptr;
    }
}

}  // namespace

void GiftCodeMgr::sendGiftCode(const std::string& code) {
    SendGiftCode request;
    request.code = code;
    request.putData();
    sendRequest(request);
    // The reply handler drops a gift-code answer unless a request was noted here.
    requests.sent(cmd::kGiftCode);
}

void GiftCodeMgr::raiseError(int error) {
    if (!panel) return;
    if (const char* key = errorKey(error))
        panel->showError(CCLocalizedString(key, key));
    else
        panel->cleanText();
}

void GiftCodeMgr::receiveGift(int count, const std::vector<std::string>& itemIds,
                              const std::vector<int>& amounts) {
    GUIReiceiveGift* popup = guiMgr ? guiMgr->receiveGift : nullptr;
    if (!popup) return;
    // The popup copies the entries.
    const size_t n = std::min({static_cast<size_t>(std::max(count, 0)), itemIds.size(), amounts.size()});
    // The shortest source decides: a count of 5 with 3 ids and 4 amounts gives 3 entries. A
    // negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    std::vector<ObjectItemGift> items;
    items.reserve(n);
    for (size_t i = 0; i < n; ++i) items.emplace_back(itemIds[i], amounts[i]);
    // The addresses are taken only once items is complete, as growing the vector could move its
    // elements.
    std::vector<ObjectItemGift*> list;
    for (ObjectItemGift& item : items) list.push_back(&item);
    popup->addItemList(list, this);
    popup->showGui(true);
    // The popup works without a panel; only the tidying of the code entry depends on it.
    if (!panel) return;
    panel->cleanText();
    if (BaseGUI* holder = panel->getHolder()) holder->hide();
}

void GiftCodeMgr::onReceive() {
    if (guiMgr && guiMgr->receiveGift) addItemToInventory(guiMgr->receiveGift->getItemList());
}

void GiftCodeMgr::onClose() {
    // Closing without pressing receive grants the items just the same.
    onReceive();
}

void GiftCodeMgr::addItemToInventory(const std::vector<ObjectItemGift*>& list) {
    if (dataMgr)
        for (const ObjectItemGift* item : list)
            if (item) dataMgr->addItemInventory(item->getItemId(), item->getCount(), false);
    if (guiMgr && guiMgr->receiveGift) guiMgr->receiveGift->doEffFlyItem();
}
