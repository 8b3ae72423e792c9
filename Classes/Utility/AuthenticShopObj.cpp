#include "Utility/AuthenticShopObj.h"

#include "Network/packet/CommandId.h"

namespace {

// Overwrites a secret before its memory is let go.
void wipe(std::string& secret) {
    volatile char* p = secret.empty() ? nullptr : &secret[0];
    for (size_t i = 0; i < secret.size(); ++i) p[i] = 0;
    secret.clear();
}

void keep(std::string& slot, const std::string& typed) {
    wipe(slot);
    slot = typed;
}

}  // namespace

AuthenticShopObj::~AuthenticShopObj() {
    forgetTyped();
}

void AuthenticShopObj::init(int lockState, long long end) {
    state = lockState;
    waitEnd = end;
    reportedWaitEnd = 0;
}

void AuthenticShopObj::setPass(const std::string& typed) {
    keep(pass, typed);
}

void AuthenticShopObj::setPassOld(const std::string& typed) {
    keep(passOld, typed);
}

bool AuthenticShopObj::compareHashPass(const std::string& typed) const {
    // Compared without an early exit so that the time taken says nothing about the typed text.
    unsigned char diff = typed.size() == pass.size() ? 0 : 1;
    const size_t n = typed.size() < pass.size() ? typed.size() : pass.size();
    for (size_t i = 0; i < n; ++i) diff |= static_cast<unsigned char>(typed[i] ^ pass[i]);
    return diff == 0;
}

void AuthenticShopObj::forgetTyped() {
    wipe(pass);
    wipe(passOld);
}

void AuthenticShopObj::processAction(int command, int error) {
    if (command == cmd::kDoneTimeForgetPass) {
        // A refused end of the wait keeps the wait, so that the next opening asks again.
        if (error != 0 && reportedWaitEnd > 0 && waitEnd < 1) waitEnd = reportedWaitEnd;
        reportedWaitEnd = 0;
    }
    if (error != 0) return;
    switch (command) {
        case cmd::kCreatePassLockShop:
            state = LOCK_SHOP_LOCKED;
            break;
        case cmd::kUnlockPassLockShop:
            state = LOCK_SHOP_OPENED;
            break;
        case cmd::kClearLockShop:
            state = LOCK_SHOP_NONE;
            break;
        case cmd::kAnswerForgetPass:
        case cmd::kDoneTimeForgetPass:
            state = LOCK_SHOP_NONE;
            waitEnd = 0;
            break;
        default:
            break;
    }
}
