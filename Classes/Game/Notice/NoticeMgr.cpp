/*
 * Keeps the notices and their fetched contents on the client and moves them between the server
 * replies and the two notice screens. A list reply replaces items and a content reply adds to
 * contents; the two are joined by the notice's index, not by its position, because filtering
 * closes gaps in the list. currentIndex remembers which notice was opened last, so that a late
 * content or gift answer for another one updates the data without touching the view. Screens and
 * mailbox are looked up when needed and may be absent.
 */
#include "Game/Notice/NoticeMgr.h"

#include <string>

#include "GALogSender.h"
#include "Game.h"
#include "Game/Deco/MailBoxModel.h"
#include "Game/GameWorld.h"
#include "Game/Notice/GuiListNotice.h"
#include "Game/Notice/GuiNoticeView.h"
#include "Game/Notice/net/CmdRequestGetBonusItem.h"
#include "Game/Notice/net/CmdRequestGetContentNotice.h"
#include "Game/Notice/net/CmdRequestGetListNotice.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/GameConfig.h"
#include "engine/base/Log.h"

NoticeMgr* NoticeMgr::instance = nullptr;

namespace {

void sendMailEvent(const char* name, int type) {
    GALogSender::share()->sendDesignEvent("GAME_MODEL", "mail_box", name, std::to_string(type), 1,
                                          "AREA_LEVEL_", 0, 0);
}

GuiListNotice* listScreen() {
    return guiMgr ? guiMgr->listNotice : nullptr;
}

GuiNoticeView* viewScreen() {
    return guiMgr ? guiMgr->noticeView : nullptr;
}

MailBoxModel* mailBox() {
    return game && game->world ? dynamic_cast<MailBoxModel*>(game->world->getMailBox()) : nullptr;
}

}  // namespace

NoticeMgr* NoticeMgr::shared() {
    if (!instance) {
        instance = new NoticeMgr();
        instance->autoDestroy();
    }
    return instance;
}

// Deletes the singleton this runs on, so nothing after the delete may touch a member that is not
// static. Clearing instance lets shared() build a new manager.
void NoticeMgr::destroy() {
    delete instance;
    instance = nullptr;
    eng::log("notice mgr");
}

NoticeMgr::~NoticeMgr() {
    clearItems();
}

// Frees the notices: pointers handed out earlier by getItems() or getItemDataAt() dangle after
// this. The contents stay cached.
void NoticeMgr::clearItems() {
    items.clear();
}

void NoticeMgr::requestGetListNotice() {
    sendPacket<CmdRequestGetListNotice>(GameConfig::shared()->getStoreType());
    requests.sent(cmd::kGetListNotice);
}

// Dropped kinds leave the kept notices with their server index. With types 1, 5, 2 and no payment
// event, positions 0 and 1 hold indexes 0 and 2, so positionOf(2) is 1.
void NoticeMgr::processListNotice(const std::vector<NoticeData>& list) {
    clearItems();
    const int store = GameConfig::shared()->getStoreType();
    const bool paymentEvent = ExchangePaymentObject::share()->getEvent();
    for (const NoticeData& notice : list) {
        if (notice.type == kAppPromotionNotice && store == kStoreWithoutPromotion) continue;
        if (notice.type == kPaymentEventNotice && !paymentEvent) continue;
        items.emplace_back(new NoticeData(notice));
    }
    // The screen gets new pointers, since the notices of the previous list were freed above.
    if (GuiListNotice* screen = listScreen()) screen->update(rawPointers(items));
    refreshMailBox(true);
}

void NoticeMgr::refreshMailBox(bool notifyNew) {
    MailBoxModel* box = mailBox();
    if (!box) return;
    box->updateMailBox();
    if (notifyNew && hasNewMail()) box->notifyHasNewNotice();
}

int NoticeMgr::positionOf(int index) const {
    int found = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->index == index) found = static_cast<int>(i);
    return found;
}

NoticeData* NoticeMgr::getItemDataAt(int position) const {
    if (position < 0 || position >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(position)].get();
}

NoticeContentData* NoticeMgr::getContent(int index) const {
    auto it = contents.find(index);
    return it == contents.end() ? nullptr : it->second.get();
}

bool NoticeMgr::hasNewMail() const {
    for (const auto& notice : items)
        if (notice->isNew) return true;
    return false;
}

void NoticeMgr::showViewContent(int index) {
    // Set before the request, because processGetContentNotice() compares against it when the
    // answer comes.
    currentIndex = index;
    if (const NoticeData* notice = getItemDataAt(positionOf(index))) sendMailEvent("read_mail", notice->type);
    if (NoticeContentData* content = getContent(index)) {
        if (GuiNoticeView* view = viewScreen()) view->show(content);
        return;
    }
    requestGetContentNotice(index);
}

void NoticeMgr::requestGetContentNotice(int index) {
    const int position = positionOf(index);
    NoticeData* notice = getItemDataAt(position);
    if (!notice) return;
    // The notice counts as read once asked for, without waiting for the answer; the row and the
    // mailbox are updated after the change.
    notice->isNew = false;
    if (GuiListNotice* screen = listScreen()) screen->update(notice, position);
    refreshMailBox(false);
    sendPacket<CmdRequestGetContentNotice>(index);
    requests.sent(cmd::kGetContentNotice);
}

void NoticeMgr::processGetContentNotice(std::unique_ptr<NoticeContentData> content) {
    if (!content) return;
    // Read before the move below empties the pointer.
    const int index = content->index;
    contents.emplace(index, std::move(content));  // a second content of an index is dropped
    GuiListNotice* screen = listScreen();
    if (currentIndex != index || !screen || !screen->isVisible()) return;
    // Shows the stored content, which for a repeated index is the earlier one.
    if (GuiNoticeView* view = viewScreen()) view->show(getContent(index));
}

void NoticeMgr::requestReceiveGift(int index) {
    if (const NoticeData* notice = getItemDataAt(positionOf(index)))
        sendMailEvent("receive_gift_mail", notice->type);
    sendPacket<CmdRequestGetBonusItem>(index);
    requests.sent(cmd::kGetBonusNotice);
}

void NoticeMgr::processGetItemBonus(int index, bool success) {
    // A gift answer for a notice whose content is not kept credits nothing, as the gift list lives
    // in the content.
    NoticeContentData* content = getContent(index);
    if (!content) return;
    // Gifts are credited once: a second success answer (two taps before the first answer) adds nothing.
    if (!success || content->received) {
        if (success) eng::log("notice %d: gifts already received", index);
        return;
    }
    // Marked before the credit, so the next success answer stops at the check above.
    content->received = true;
    if (dataMgr) {
        for (const auto& gift : content->gifts) {
            if (gift->isGold())
                dataMgr->addGold(gift->count);
            else if (gift->isRuby())
                dataMgr->addXu(gift->count);
            else
                dataMgr->addItemInventory(gift->productId, gift->count, false);
        }
    }
    GuiNoticeView* view = viewScreen();
    if (currentIndex == index && view && view->isVisible()) view->processGetItemBonus(success);
}
