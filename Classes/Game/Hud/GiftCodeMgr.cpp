#include "Game/Hud/GiftCodeMgr.h"

#include "Game/Hud/GUIGiftcode.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/ReceiveGift.h"
#include "Network/packet/SendGiftCode.h"
#include "Utility/CCLocalizedString.h"

GiftCodeMgr* giftCodeMgr = nullptr;

namespace {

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
    if (QelClient* client = SocketClientMgr::shared()->getQelClient()) client->send(&request);
}

void GiftCodeMgr::raiseError(int error) {
    if (!panel) return;
    if (const char* key = errorKey(error))
        panel->showError(CCLocalizedString(key, key));
    else
        panel->cleanText();
}
