/*
 * Runs the lucky box from offer to prize. doGetDataLuckyBox asks for an offer, onListenerNetwork
 * checks the reply, and processGetDataBox stores it and stands the box on the map. A tap leads to
 * doReceiveLuckyBox, directly or through the ruby popup, and the second reply either hands out the
 * prize or restores the offer. The flags canReceive and boxOffered rise and fall together, while
 * item stays filled until the prize is given or a new offer replaces it, which lets a refused
 * opening be restored.
 */
#include "Game/LuckyBox/LuckyBoxObject.h"

#include <memory>

#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/LuckyBox/GUIItemLuckyBox.h"
#include "Game/LuckyBox/GUIReceiveLuckyBox.h"
#include "Game/LuckyBox/LuckyBoxModel.h"
#include "Game/LuckyBox/net/ReceiveLuckyBox.h"
#include "Game/LuckyBox/net/SendCancelLuckyBox.h"
#include "Game/LuckyBox/net/SendGetLuckyBox.h"
#include "Game/LuckyBox/net/SendReceiveLuckyBox.h"
#include "Network/GameClientListener.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"

LuckyBoxObject* LuckyBoxObject::instance = nullptr;

namespace {

bool onVisitedFarm() {
    return !Game::isMyFarm();
}
}  // namespace

// instance is set before init() runs, so a call to share() from inside init() gets this object
// instead of making a second one.
LuckyBoxObject* LuckyBoxObject::share() {
    if (!instance) {
        instance = new LuckyBoxObject();
        instance->init();
        instance->autoDestroy();
    }
    return instance;
}

void LuckyBoxObject::destroy() {
    delete instance;
    instance = nullptr;
}

LuckyBoxObject::~LuckyBoxObject() {
    // Registered in init(); it must be taken out here, or the client would be left with a listener
    // that no longer exists.
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
}

void LuckyBoxObject::init() {
    // The world makes the hidden box now; it stays with the world for every farm.
    if (GameWorld* world = GameWorld::current()) world->getLuckyBox();
    if (game && game->clientListener) game->clientListener->addClientListener(this);
}

LuckyBoxModel* LuckyBoxObject::getBoxModel() const {
    GameWorld* world = GameWorld::current();
    return world ? world->peekLuckyBox() : nullptr;
}

// Builds a screen if it is not there yet, so repeated calls change nothing. Until it has run, a
// tap on a paid box does nothing, as there is no popup to show.
void LuckyBoxObject::initGui() {
    if (!receiveGui) {
        receiveGui = std::make_unique<GUIReceiveLuckyBox>();
        receiveGui->initWithParent(2, true);
    }
    if (!itemGui) {
        itemGui = std::make_unique<GUIItemLuckyBox>();
        itemGui->initWithParent(2, true);
    }
}

void LuckyBoxObject::doGetDataLuckyBox(bool isFriendFarm) {
    sendPacket<SendGetLuckyBox>(isFriendFarm);
    // Without this entry the reply would fail the answered() check in onListenerNetwork and be
    // dropped.
    requests.sent(cmd::kGetLuckyBox);
}

namespace {
const ListenedCommands& kListened = ListenedCommands::declare("LuckyBoxObject", ReplySocket::game,
                                                              {cmd::kGetLuckyBox, cmd::kReceiveLuckyBox});
}  // namespace

const ListenedCommands& LuckyBoxObject::listenedCommands() const {
    return kListened;
}

bool LuckyBoxObject::onListenerNetwork(int command, const char* payload, int length) {
    // An offer or an opening nobody asked for would stand a box or give its prize.
    if ((command == cmd::kGetLuckyBox || command == cmd::kReceiveLuckyBox) && !requests.answered(command))
        return true;
    if (command == cmd::kGetLuckyBox) {
        ReceiveLuckyBox reply(payload, length);
        if (!readReply(reply, ReplyBody::wholeOrRefused)) return true;
        // An empty item passes both range checks because it is the regular answer for no box. With
        // an item, count 1 at price 0 passes and count 0 is dropped; a dropped offer leaves the
        // stored one untouched.
        if (reply.getErrorCode() != 0) {
            eng::log("lucky box offer not usable (error %d, %d bytes)", reply.getErrorCode(), length);
        } else if (!reply.item.empty() && !CStringUtils::isItemId(reply.item)) {
            // The prize goes to storage and names the box's picture.
            eng::log("lucky box offer with an unusable item id, dropped");
        } else if (!reply.item.empty() && (reply.count < 1 || reply.rubyPrice < 0)) {
            // A prize of no items (or fewer) would take from storage, a price below 0 would pay rubies.
            eng::log("lucky box offer of %d for %d rubies out of range, dropped", reply.count,
                     reply.rubyPrice);
        } else {
            processGetDataBox(reply);
        }
        return true;
    }
    if (command == cmd::kReceiveLuckyBox) {
        ReceiveGeneral reply(payload, length);
        // A reply that cannot be read counts as a refusal, so the rubies taken come back.
        if (readReply(reply, ReplyBody::wholeOrRefused) && reply.getErrorCode() == 0) {
            proccessReceiveBox();
        } else {
            processReceiveRefused();
        }
        return true;
    }
    return false;
}

void LuckyBoxObject::processGetDataBox(const ReceiveLuckyBox& reply) {
    item.needRuby = reply.needRuby;
    item.count = reply.count;
    item.rubyPrice = reply.rubyPrice;
    item.item = reply.item;
    GameWorld* world = GameWorld::current();
    // Asking the world for its box also brings it back among the updated objects after a farm change.
    LuckyBoxModel* box = world ? world->getLuckyBox() : nullptr;
    if (!box) return;
    if (!item.hasItem()) {
        box->setVisible(false);
        return;
    }
    box->refresh();
    const eng::Point tile = world->getPosCellEmpty();
    box->setPosLogic(tile);
    box->setPostionFromLogicPos(tile);
    box->updateVertexZ();
    canReceive = true;
    boxOffered = true;
}

void LuckyBoxObject::doOpenBoxLucky() {
    if (!item.hasItem()) return;
    // A paid box sends nothing yet: the popup's button goes on to doOpenBoxByRubi, and the offer
    // stays open meanwhile.
    if (item.needRuby) {
        if (receiveGui) {
            receiveGui->refresh(item.rubyPrice);
            receiveGui->show();
        }
        return;
    }
    if (!canReceive) return;
    doReceiveLuckyBox(onVisitedFarm());
    if (LuckyBoxModel* box = getBoxModel()) box->openBox();
}

void LuckyBoxObject::doReceiveLuckyBox(bool isFriendFarm) {
    // Dropping both flags before the reply arrives makes a second tap or a cancel send nothing;
    // processReceiveRefused raises them again.
    if (!boxOffered) return;
    canReceive = false;
    boxOffered = false;
    sendPacket<SendReceiveLuckyBox>(isFriendFarm);
    requests.sent(cmd::kReceiveLuckyBox);
}

void LuckyBoxObject::doCancelLuckyBox(bool isFriendFarm) {
    if (!boxOffered) return;
    boxOffered = false;
    canReceive = false;
    sendPacket<SendCancelLuckyBox>(isFriendFarm);
    if (LuckyBoxModel* box = getBoxModel()) box->closeBox();
}

void LuckyBoxObject::doCloseBox() {
    if (LuckyBoxModel* box = getBoxModel()) box->closeBox();
}

void LuckyBoxObject::doOpenBoxByRubi() {
    if (!receiveGui) return;
    if (!canReceive || item.rubyPrice <= 0 || !dataMgr) {
        receiveGui->hide();
        return;
    }
    if (!dataMgr->checkUseGem(item.rubyPrice, true)) return;
    dataMgr->addXu(-item.rubyPrice);
    // Kept for a refusal: at price 5 the balance drops by 5 now, and processReceiveRefused adds
    // the same 5 back.
    rubyTaken = item.rubyPrice;
    receiveGui->addEffTextRubi();
    doReceiveLuckyBox(onVisitedFarm());
    receiveGui->hideGui();
}

void LuckyBoxObject::proccessReceiveBox() {
    // The payment is settled, so a later refusal finds nothing to give back.
    rubyTaken = 0;
    if (!item.hasItem()) return;
    if (itemGui) {
        itemGui->refresh();
        itemGui->show();
        itemGui->setItemToFly(item.item, item.count);
    }
    // Storage is filled even without a reward screen; item is cleared last because both steps read
    // it.
    if (dataMgr) dataMgr->addItemInventory(item.item, item.count, false);
    item.clear();
}

void LuckyBoxObject::processReceiveRefused() {
    eng::log("lucky box opening refused; the offer stands again");
    if (dataMgr && rubyTaken > 0) dataMgr->addXu(rubyTaken);
    rubyTaken = 0;
    if (!item.hasItem()) return;
    canReceive = true;
    boxOffered = true;
    LuckyBoxModel* box = getBoxModel();
    if (box && box->isVisible()) box->refresh();
}
