/*
 * Keeps the state of the shop's password lock, the typed passwords and the end of a
 * forgotten-password wait, and sends the lock's requests. Sending a request leaves the state
 * alone: it changes when processAction or processForgetPass receives a reply without an error. The
 * one exception is the wait, which doCheckDoneTimeForgetPass clears as it reports it and
 * processAction puts back if the server refuses.
 */
#include "Game/RoadShop/AuthenticShopObj.h"

#include "Game.h"
#include "Game/RoadShop/net/ReceiveForgetPassShop.h"
#include "Game/RoadShop/net/SendAnswerForgetPass.h"
#include "Game/RoadShop/net/SendCreatePassLockShop.h"
#include "Game/RoadShop/net/SendDoneTimeForgetPass.h"
#include "Game/RoadShop/net/SendForgetPassShop.h"
#include "Game/RoadShop/net/SendLockPassword.h"
#include "Game/RoadShop/net/SendNewPassLockShop.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CommandId.h"

namespace {

// Overwrites a secret before its memory is let go.
void wipe(std::string& secret) {
    // Writing through volatile keeps the compiler from dropping the zeros as dead stores. For an
    // empty text the pointer is null, but the loop then runs zero times.
    volatile char* p = secret.empty() ? nullptr : &secret[0];
    for (size_t i = 0; i < secret.size(); ++i) p[i] = 0;
    secret.clear();
}

// Wipes the old text first, because an assignment that needs a bigger buffer would free the old
// one with its text still in it. The new text must not be the slot itself, or it would be emptied
// before the copy.
void keep(std::string& slot, const std::string& typed) {
    wipe(slot);
    slot = typed;
}

// A request carries secrets in its buffer: it is wiped once sent.
template <class Request>
void sendAndWipe(Request& request) {
    SocketClientMgr::shared()->getQelClient()->send(&request);
    volatile char* p = request.getData();
    // Covers the whole capacity, so it need not know how many bytes putData wrote.
    for (int i = 0; i < request.getCapacity(); ++i) p[i] = 0;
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

// The lengths are compared first, as the loop covers just the common part: "12" against "123"
// finds no differing byte there, yet diff starts at 1 and the result is false.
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

void AuthenticShopObj::sendCreateLock(const std::string& password, char question, const std::string& answer) {
    SendCreatePassLockShop request;
    request.putData(password, question, answer);
    sendAndWipe(request);
    // Comes last because the password may be a reference to pass; wiping before putData would send
    // an empty text.
    forgetTyped();
}

void AuthenticShopObj::sendUnlockShop(const std::string& password) {
    SendUnlockPassLockShop request;
    request.putData(password);
    sendAndWipe(request);
}

void AuthenticShopObj::sendClearPass(const std::string& password) {
    SendClearLockShop request;
    request.putData(password);
    sendAndWipe(request);
}

void AuthenticShopObj::sendForgetPass() {
    SendForgetPassShop request;
    request.putData();
    SocketClientMgr::shared()->getQelClient()->send(&request);
}

void AuthenticShopObj::sendNewPass(const std::string& newPassword, const std::string& oldPassword) {
    SendNewPassLockShop request;
    request.putData(newPassword, oldPassword);
    sendAndWipe(request);
    forgetTyped();
}

void AuthenticShopObj::sendAnswerForgetPass(int question, const std::string& answer) {
    SendAnswerForgetPass request;
    request.putData(static_cast<char>(question), answer);
    sendAndWipe(request);
}

void AuthenticShopObj::sendDoneTimeForgetPass() {
    SendDoneTimeForgetPass request;
    request.putData();
    SocketClientMgr::shared()->getQelClient()->send(&request);
}

// A waitEnd below 1 means that no wait is running. A wait ending at 100 is still kept at time 100
// and reported from 101 on. Moving the end to reportedWaitEnd stops a second report while the
// reply is due.
void AuthenticShopObj::doCheckDoneTimeForgetPass() {
    if (waitEnd < 1 || !game || waitEnd >= game->getCurrentTime()) return;
    sendDoneTimeForgetPass();
    reportedWaitEnd = waitEnd;
    waitEnd = 0;
}

// Example: a wait ending at 500 is reported, so waitEnd is 0 and reportedWaitEnd 500; an error
// sets waitEnd back to 500. A newer wait that has started meanwhile is left as it is.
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
        // A changed password leaves the state as it was, and the start of a wait goes through
        // processForgetPass, which has the reply with its end.
        default:
            break;
    }
}

void AuthenticShopObj::processForgetPass(const ReceiveForgetPassShop* reply) {
    if (!reply || reply->getErrorCode() != 0) return;
    waitEnd = reply->waitEnd;
    state = LOCK_SHOP_WAITING;
}
