/*
 * Keeps the friendly-point balance, the wheel's gift list and the last won gift, and trades both
 * wheel requests with the server. Each request sent raises a counter, and an answer is handled
 * only while its counter is above zero, then passed to one of the process methods. Those store the
 * result first and tell the wheel's screen afterwards; without a screen the points and gifts are
 * still booked. A spin's price is taken by the screen, so this code only has to give it back when
 * a spin fails.
 */
#include "Game/Friend/FriendlyManager.h"

#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Friend/GUIFriendlySpin.h"
#include "Game/Friend/GiftObject.h"
#include "Game/Friend/net/ReceiveHelpGiftData.h"
#include "Game/Friend/net/ReceiveSpinHelpGift.h"
#include "Game/Friend/net/SendGetHelpGiftListData.h"
#include "Game/Friend/net/SendSpinHelpGift.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/UserInfo.h"
#include "engine/base/Log.h"

FriendlyManager* FriendlyManager::_instance = nullptr;

namespace {
GUIFriendlySpin* wheel() {
    return guiMgr ? guiMgr->friendlySpin : nullptr;
}

}  // namespace

// Builds the instance on first use. destroy() sets the pointer back to null, so a later call
// starts again with zero points and no gifts.
FriendlyManager* FriendlyManager::share() {
    if (!_instance) {
        _instance = new FriendlyManager();
        _instance->autoDestroy();
    }
    return _instance;
}

FriendlyManager::FriendlyManager() : spinedItem(std::make_unique<GiftObject>()) {
    init();
}

FriendlyManager::~FriendlyManager() {
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
    clear();
}

void FriendlyManager::destroy() {
    delete _instance;
    _instance = nullptr;
}

void FriendlyManager::init() {
    if (game && game->clientListener) game->clientListener->addClientListener(this);
}

// Sets the balance outright and writes it to the label without counting; a negative value keeps
// the old balance, while 0 is accepted.
void FriendlyManager::setFriendlyPoint(int points) {
    if (points < 0) {
        eng::log("friendly points of %d refused, %d kept", points, friendlyPoint);
        return;
    }
    friendlyPoint = points;
    if (GUIFriendlySpin* screen = wheel()) screen->updateFriendlyPointLb();
}

void FriendlyManager::addPoint(int n) {
    sat::addTo(friendlyPoint, n);
    checkSpin();
}

// The screen reads the current balance as the start of its count, so it must be told before the
// sum. With 40 points and n = -25 the label counts from 40 to 15; told afterwards, it would start
// at 15.
void FriendlyManager::addPoint2(int n) {
    if (GUIFriendlySpin* screen = wheel()) screen->doAction(n);
    sat::addTo(friendlyPoint, n);
    checkSpin();
}

void FriendlyManager::checkSpin() {
    if (GUIFriendlySpin* screen = wheel()) screen->checkSpin();
}

void FriendlyManager::getSpinData() {
    // Below level 19, or without player data, nothing is sent and no answer is expected.
    if (!dataMgr || dataMgr->getMyInfo()->getLevel() < kMinLevel) return;
    sendPacket<SendGetHelpGiftListData>();
    ++listsInFlight;
}

void FriendlyManager::sendSpin() {
    ++spinsInFlight;
    sendPacket<SendSpinHelpGift>();
}

// Leaves spinsInFlight as it is, because sendSpin never ran for this spin and no answer will come
// for it.
void FriendlyManager::giveBackUnsentSpin() {
    eng::log("help-gift spin reset before its request, %d points back", kSpinPrice);
    addPoint2(kSpinPrice);
}

// An empty id with a count of 0 is the state for "nothing won". The object itself stays, so
// pointers from getSpinedItem remain valid.
void FriendlyManager::resetItem() {
    spinedItem->itemId.clear();
    spinedItem->count = 0;
}

void FriendlyManager::clear() {
    giftList.clear();
}

namespace {
const ListenedCommands& kListened = ListenedCommands::declare("FriendlyManager", ReplySocket::game,
                                                              {cmd::kGetHelpGiftList, cmd::kSpinHelpGift});
}  // namespace

const ListenedCommands& FriendlyManager::listenedCommands() const {
    return kListened;
}

bool FriendlyManager::onListenerNetwork(int command, const char* payload, int length) {
    if (command == cmd::kGetHelpGiftList) {
        if (listsInFlight == 0) {
            eng::log("help-gift list answer with no list asked, dropped");
            return true;
        }
        // Counted down before the body is read, so an unreadable answer also settles its request.
        --listsInFlight;
        ReceiveHelpGiftData reply(payload, length);
        if (readReply(reply, ReplyBody::whole)) processGetSpinData(reply);
        return true;
    }
    if (command == cmd::kSpinHelpGift) {
        if (spinsInFlight == 0) {
            eng::log("help-gift spin answer with no spin asked, dropped");
            return true;
        }
        --spinsInFlight;
        // A refusal, or an answer too short to read, wins nothing and gives the points back.
        ReceiveSpinHelpGift reply(payload, length);
        if (!readReply(reply, ReplyBody::wholeOrRefused))
            processRefusedSpin(-1);
        else if (reply.getErrorCode() != 0)
            processRefusedSpin(reply.getErrorCode());
        else
            processReceiveSpin(reply);
        return true;
    }
    return false;
}

void FriendlyManager::processGetSpinData(const ReceiveHelpGiftData& reply) {
    // The new list replaces the old one. This frees the gifts, so raw pointers taken earlier from
    // getGiftList must not be used after it.
    clear();
    for (int i = 0; i < reply.count; ++i) {
        auto* gift = new GiftObject();
        gift->itemId = reply.itemIds[i];
        gift->count = reply.counts[i];
        giftList.emplace_back(gift);
    }
    if (GUIFriendlySpin* screen = wheel()) {
        screen->refreshItemList();
        screen->checkSpin();
        // show() also resets a wheel that is still turning and may give points back, so a list
        // arriving during a spin ends that spin.
        screen->show();
    }
}

void FriendlyManager::processRefusedSpin(int error) {
    eng::log("help-gift spin refused (%d): nothing won, %d points back", error, kSpinPrice);
    resetItem();
    addPoint2(kSpinPrice);
    // The wheel comes to rest on no gift and offers the spin again.
    if (GUIFriendlySpin* screen = wheel()) screen->stopSpin();
}

void FriendlyManager::processReceiveSpin(const ReceiveSpinHelpGift& reply) {
    const bool usable = CStringUtils::isItemId(reply.itemId) && reply.count > 0;
    if (!usable) eng::log("help-gift spin won an unusable item id or a count below one, nothing granted");
    // An unusable answer, such as a count of 0, is stored as no gift, and the wheel is still
    // stopped below. Unlike a refusal, it gives no points back.
    spinedItem->itemId = usable ? reply.itemId : "";
    spinedItem->count = usable ? reply.count : 0;
    if (GUIFriendlySpin* screen = wheel()) screen->stopSpin();
    if (spinedItem->itemId.empty()) return;
    // The gift is booked as soon as the answer arrives, before the player taps it away on the
    // screen. Decorations go to their own store, other items to the inventory.
    if (DecoMgr::shared()->isDeco(spinedItem->itemId))
        DecoMgr::shared()->addDecoToStore(spinedItem->itemId, spinedItem->count);
    else if (dataMgr)
        dataMgr->addItemInventory(spinedItem->itemId, spinedItem->count, false);
}
