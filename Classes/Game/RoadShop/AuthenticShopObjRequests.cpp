// The lock's requests and its forgotten-password reply: they are the road shop's packets, so they
// are written here beside them, while the lock's state lives with the player's data.
#include "Game/RoadShop/net/ReceiveForgetPassShop.h"
#include "Game/RoadShop/net/SendAnswerForgetPass.h"
#include "Game/RoadShop/net/SendCreatePassLockShop.h"
#include "Game/RoadShop/net/SendDoneTimeForgetPass.h"
#include "Game/RoadShop/net/SendForgetPassShop.h"
#include "Game/RoadShop/net/SendLockPassword.h"
#include "Game/RoadShop/net/SendNewPassLockShop.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/AuthenticShopObj.h"

namespace {

// A request carries secrets in its buffer: it is wiped once sent.
template <class Request>
void sendAndWipe(Request& request) {
    // The request must already be filled by putData, and the wipe has to wait until sendRequest is
    // done with the buffer.
    sendRequest(request);
    volatile char* p = request.getData();
    for (int i = 0; i < request.getCapacity(); ++i) p[i] = 0;
}

}  // namespace

void AuthenticShopObj::sendCreateLock(const std::string& password, char question, const std::string& answer) {
    SendCreatePassLockShop request;
    request.putData(password, question, answer);
    sendAndWipe(request);
    requests.sent(cmd::kCreatePassLockShop);
    // Wiping pass and passOld comes after putData has copied the arguments into the packet, since
    // the caller may pass those very strings by reference.
    forgetTyped();
}

// Unlike the creation and the change of a password, unlocking and clearing leave the kept typed
// texts in place.
void AuthenticShopObj::sendUnlockShop(const std::string& password) {
    SendUnlockPassLockShop request;
    request.putData(password);
    sendAndWipe(request);
    requests.sent(cmd::kUnlockPassLockShop);
}

void AuthenticShopObj::sendClearPass(const std::string& password) {
    SendClearLockShop request;
    request.putData(password);
    sendAndWipe(request);
    requests.sent(cmd::kClearLockShop);
}

void AuthenticShopObj::sendForgetPass() {
    SendForgetPassShop request;
    request.putData();
    // This body carries no password or answer, so it is sent without the wipe.
    sendRequest(request);
    requests.sent(cmd::kForgetPassShop);
}

// The new password goes ahead of the old one; swapping the two strings would still compile.
void AuthenticShopObj::sendNewPass(const std::string& newPassword, const std::string& oldPassword) {
    SendNewPassLockShop request;
    request.putData(newPassword, oldPassword);
    sendAndWipe(request);
    requests.sent(cmd::kNewPassLockShop);
    forgetTyped();
}

void AuthenticShopObj::sendAnswerForgetPass(int question, const std::string& answer) {
    SendAnswerForgetPass request;
    // The question number is narrowed to one char, so it must fit in that range.
    request.putData(static_cast<char>(question), answer);
    sendAndWipe(request);
    requests.sent(cmd::kAnswerForgetPass);
}

void AuthenticShopObj::sendDoneTimeForgetPass() {
    SendDoneTimeForgetPass request;
    request.putData();
    sendRequest(request);
    requests.sent(cmd::kDoneTimeForgetPass);
}

// Reports a wait once its end is strictly in the past. waitEnd is cleared so that the next call
// returns at once, and reportedWaitEnd remembers the end that was reported.
void AuthenticShopObj::doCheckDoneTimeForgetPass() {
    if (waitEnd < 1 || waitEnd >= GameClock::now()) return;
    sendDoneTimeForgetPass();
    reportedWaitEnd = waitEnd;
    waitEnd = 0;
}

// Starts the wait from the server's end time. A missing or refused reply changes neither waitEnd
// nor state, so an existing lock stays as it was.
void AuthenticShopObj::processForgetPass(const ReceiveForgetPassShop* reply) {
    if (!reply || reply->getErrorCode() != 0) return;
    waitEnd = reply->waitEnd;
    state = LOCK_SHOP_WAITING;
}
