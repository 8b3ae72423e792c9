/*
 * Keeps the ruby-payment gift boxes: it loads them from a table, learns from the server what was
 * paid and taken, and claims boxes for the player. share creates the one instance, which registers
 * as a network listener and reads the table in init. A claim marks its box as taken at once and
 * joins pendingClaims; each answer settles the oldest claim, granting the gifts or giving the box
 * back. Boxes are indexed from 0 here and numbered from 1 on the wire.
 */
#include "Game/Payment/PayRubiObject.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <memory>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/GUIPayRubiReceiveGift.h"
#include "Game/Payment/ObjectItemBoxGift.h"
#include "Game/Payment/net/ReceiveGetDataPayRubi.h"
#include "Game/Payment/net/ReceiveGiftPayRubi.h"
#include "Game/Payment/net/SendGetDataPayRubi.h"
#include "Game/Payment/net/SendReceiveGiftPayRubi.h"
#include "Network/GameClientListener.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/BoundedJson.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

PayRubiObject* PayRubiObject::_payRubiObject = nullptr;

namespace {

eng::Point screenCentre() {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    return eng::Point(visible.width / 2, visible.height / 2);
}

}  // namespace

PayRubiObject* PayRubiObject::share() {
    if (!_payRubiObject) {
        // The pointer is set before init runs, so a share() call made during init finds this
        // object instead of creating another.
        _payRubiObject = new PayRubiObject();
        _payRubiObject->init();
        _payRubiObject->autoDestroy();
    }
    return _payRubiObject;
}

PayRubiObject::~PayRubiObject() {
    // Unregistered first, so that no answer is delivered while the members below are being torn
    // down.
    if (game && game->clientListener) game->clientListener->removeClientListener(this);
    gui.reset();  // before the boxes its buttons point at
    cleanGiftBoxList();
}

// Clears the shared pointer before deleting, so the next share() builds a new object. The object
// must not be used after this call.
void PayRubiObject::destroy() {
    if (_payRubiObject == this) _payRubiObject = nullptr;
    delete this;
}

void PayRubiObject::init() {
    if (game && game->clientListener) game->clientListener->addClientListener(this);
    initGiftBox();
}

// The claims go with the boxes, because they are indices into them.
void PayRubiObject::cleanGiftBoxList() {
    boxes.clear();
    pendingClaims.clear();
}

// Rebuilds the boxes from the table. An unreadable table leaves none, and then no claim can be
// made.
void PayRubiObject::initGiftBox() {
    cleanGiftBoxList();
    const std::string text = Utility::readFileJsonToString(kTableFile);
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, text) || !doc.IsObject()) {
        eng::log("%s cannot be read: no gift boxes", kTableFile);
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        const int index = std::atoi(it->name.GetString());
        // The first entry with an index wins. A key that is not a number reads as 0 and so
        // competes for box 0.
        if (boxes.count(index) || !it->value.IsObject()) continue;
        const rapidjson::Value& entry = it->value;
        auto box = std::make_unique<ObjectItemBoxGift>();
        box->index = index;
        auto ruby = entry.FindMember("ruby");
        if (ruby != entry.MemberEnd() && ruby->value.IsInt()) box->ruby = ruby->value.GetInt();
        auto icon = entry.FindMember("iconGift");
        if (icon != entry.MemberEnd() && icon->value.IsString()) box->iconGift = icon->value.GetString();
        auto gifts = entry.FindMember("gift");
        // Gifts are pairs of item id and count; one whose count is not an integer is left out
        // while the rest of the box is kept.
        if (gifts != entry.MemberEnd() && gifts->value.IsObject()) {
            for (auto g = gifts->value.MemberBegin(); g != gifts->value.MemberEnd(); ++g)
                if (g->value.IsInt()) box->gifts.emplace_back(g->name.GetString(), g->value.GetInt());
        }
        boxes.emplace(index, std::move(box));
    }
}

void PayRubiObject::initGui() {
    if (gui) return;
    gui = std::make_unique<GUIPayRubiReceiveGift>();
    gui->initWithParent(2, true);
}

// Does nothing until initGui has made the window.
void PayRubiObject::doOpenGui() {
    if (!gui) return;
    gui->show();
    gui->refresh();
}

void PayRubiObject::doGetData() {
    sendGetData();
}

void PayRubiObject::sendGetData() {
    SendGetDataPayRubi request;
    request.putData();
    sendRequest(request);
    // Noted so that onListenerNetwork accepts the answer; an answer without a noted request is
    // dropped there.
    dataRequests.sent(cmd::kGetDataPayRubi);
}

void PayRubiObject::sendReceiveGift(int boxNumber) {
    SendReceiveGiftPayRubi request;
    request.putData(boxNumber);
    sendRequest(request);
}

// Claims a box without waiting for the server.
void PayRubiObject::doReceiveGift(int index) {
    if (!canReceiveGift(index)) return;
    sendReceiveGift(index + 1);
    // Marked at once, so that a second press fails canReceiveGift while the answer is under way.
    // canReceiveGift has also proved that the box exists; operator[] would otherwise insert a null
    // one.
    boxes[index]->received = true;
    pendingClaims.push_back(index);
}

// The threshold itself is enough: a box at 500 is refused at 499 paid and open at 500.
bool PayRubiObject::canReceiveGift(int index) const {
    const ObjectItemBoxGift* box = getObjectItemBoxGift(index);
    return box && !box->received && totalRubiPayed >= box->ruby;
}

// An index without a box counts as received, so callers see nothing left to take there.
bool PayRubiObject::isReceiveGiftByIndex(int index) const {
    const ObjectItemBoxGift* box = getObjectItemBoxGift(index);
    return !box || box->received;
}

ObjectItemBoxGift* PayRubiObject::getObjectItemBoxGift(int index) const {
    auto it = boxes.find(index);
    return it == boxes.end() ? nullptr : it->second.get();
}

namespace {
// These are the two commands that onListenerNetwork handles; a change to one list belongs in the
// other too.
const ListenedCommands& kListened = ListenedCommands::declare(
    "PayRubiObject", ReplySocket::game, {cmd::kGetDataPayRubi, cmd::kReceiveGiftPayRubi});
}  // namespace

const ListenedCommands& PayRubiObject::listenedCommands() const {
    return kListened;
}

// Returns true for its own two commands, even when the answer is dropped or unreadable, and false
// for others.
bool PayRubiObject::onListenerNetwork(int command, const char* payload, int length) {
    if (command == cmd::kGetDataPayRubi) {
        // A total nobody asked for would open or close boxes on what the player paid.
        if (!dataRequests.answered(command)) return true;
        ReceiveGetDataPayRubi reply(payload, length);
        if (readReply(reply, ReplyBody::whole)) processGetData(&reply);
        return true;
    }
    if (command == cmd::kReceiveGiftPayRubi) {
        ReceiveGiftPayRubi reply(payload, length);
        if (readReply(reply, ReplyBody::wholeOrRefused)) {
            processReceiveGift(&reply);
        } else if (!pendingClaims.empty()) {
            // The server took the claim; its gifts come with the next storage data.
            eng::log("gift box %d answer unreadable, settled as taken", pendingClaims.front() + 1);
            // The claim must leave the queue here, or the next answer would be matched to this
            // one. The box stays marked as taken, and nothing is granted locally.
            pendingClaims.pop_front();
        }
        return true;
    }
    return false;
}

// Replaces the total and adds taken marks. Marks are not cleared for boxes missing from the
// answer, so a box whose claim is in flight stays closed.
void PayRubiObject::processGetData(ReceiveGetDataPayRubi* reply) {
    totalRubiPayed = reply->totalRubiPayed;
    for (int number : reply->boxesTaken) {
        // Box number 3 is index 2. The saturating subtraction keeps the lowest int from
        // overflowing, and the range test below then rejects it.
        const int index = sat::sub(number, 1);
        if (index < 0 || index >= static_cast<int>(boxes.size())) continue;
        if (ObjectItemBoxGift* box = getObjectItemBoxGift(index)) box->received = true;
    }
    // A hidden window needs no redraw, as doOpenGui refreshes it on showing.
    if (gui && gui->isVisible()) gui->refresh();
}

// A box is granted once, for a claim of ours that the server accepted: the oldest claim in flight,
// whatever box the answer names. A refused claim gives the box back, so that it can be claimed again.
void PayRubiObject::processReceiveGift(ReceiveGiftPayRubi* reply) {
    if (pendingClaims.empty()) {
        eng::log("gift box answer with no claim in flight, dropped");
        return;
    }
    const int index = pendingClaims.front();
    // Removed before the error code is looked at, since a refusal settles the claim just as a
    // success does.
    pendingClaims.pop_front();
    ObjectItemBoxGift* box = getObjectItemBoxGift(index);
    if (reply->getErrorCode() != 0) {
        eng::log("gift box claim refused (error %d)", reply->getErrorCode());
        if (box) box->received = false;
        if (gui && gui->isVisible()) gui->refresh();
        return;
    }
    // A refusal without its body reads box 0; a success names the box it grants.
    if (sat::sub(reply->boxNumber, 1) != index)
        eng::log("gift box answer names box %d for box %d claimed", reply->boxNumber, index + 1);
    if (!box) return;
    box->received = true;
    grant(box);
}

// Adds each gift to the inventory and starts its effect from the screen centre, 0.15 later per
// gift, so the third starts at 0.3 and they do not overlap at the start.
void PayRubiObject::grant(ObjectItemBoxGift* box) {
    const eng::Point centre = screenCentre();
    for (size_t k = 0; k < box->gifts.size(); ++k) {
        const ObjectItemGift& gift = box->gifts[k];
        if (dataMgr) dataMgr->addItemInventory(gift.getItemId(), gift.getCount(), false);
        if (effMgr) effMgr->addEffHarvest(centre, gift.getItemId(), gift.getCount(), 0.15f * k, nullptr, 0);
    }
    if (effMgr) effMgr->playEffTicketShow(centre, 3);
}
