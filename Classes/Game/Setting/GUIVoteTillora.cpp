/*
 * Prepares the popup hidden, and showGui alone decides whether it appears. The account found by
 * its checks is kept in `email`, which both the request and the cache entry use afterwards, so
 * showGui has to run before an answer is reported. A button press goes through doVote, which
 * remembers the account on the device and then sends the answer, and the popup is hidden after
 * that.
 */
#include "Game/Setting/GUIVoteTillora.h"

#include <algorithm>

#include "DeviceInfo.h"
#include "Game.h"
#include "Game/Friend/SmsMgr.h"
#include "Game/Setting/net/SendRequestVoteTillora.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "engine/director/Director.h"

namespace {

// Level 6 itself passes, since showGui turns away only lower levels.
constexpr int kMinLevel = 6;

}  // namespace

void GUIVoteTillora::initGUI() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    Image* chicken = addImage("NPC/Npc_Chicken.png", 1, 0, 0);
    chicken->setPos(chicken->getWidth() / 2, chicken->getHeight() * 0.4f);
    Image* bubble = addImage("guiOrderNPC/imageTipNPC.png", 2, 0, 0);
    const float bw = bubble->getWidth();
    const float bh = bubble->getHeight();
    // The bubble starts a third of the chicken's width right of the chicken's centre: with a
    // chicken 300 wide and a bubble 400 wide, x is 150 + 100 + 200 = 450. The texts and buttons
    // below are placed from this point.
    const eng::Point b(chicken->getPosition().x + chicken->getWidth() / 3 + bw / 2,
                       visible.height / 2 + bh * 0.35f);
    bubble->setPos(b.x, b.y);
    background = bubble;

    BaseButton* vote = addButton(kVoteButton, "payment_gem/btn_base_gui.png");
    vote->setPosition(b.x, b.y - bh * 0.8f);
    vote->setText(CCLocalizedString("text_btn_vote_tillora"), FontType(1));
    vote->addBehavior(new BubbleBehavior());
    BaseButton* close = addButton(kCloseButton, "guiInventory/btnCloseInventory.png");
    close->setPosition(b.x, b.y - bh * 0.8f - close->image->getHeight() * 1.2f);
    close->addBehavior(new BubbleBehavior());
    close->setVisible(false);

    eng::Point p(b.x, b.y + bh * 0.38f);
    if (LabelBM* title = addLabelBM(1, CCLocalizedString("text_title_vote_tillora"), FontType(3), -1)) {
        title->setZOrder(1);
        title->setPos(p.x, p.y);
        p.y -= 1.2f * title->getHeight();
    }
    // Starts at the detail's own place, so that the gem row still has a position when the detail
    // label could not be made.
    eng::Point q = p;
    if (LabelBM* detail =
            addLabelBM(2, CCLocalizedString("text_detail_vote_tillora"), FontType(2), 0.9f * bw)) {
        // Hung from its top, under the title: Q is its bottom edge.
        detail->setAnchorPoint(eng::Point(0.5f, 1));
        detail->setPos(p.x, p.y);
        q.y = p.y - detail->getHeight();
    }
    if (LabelBM* note =
            addLabelBM(3, "( " + CCLocalizedString("text_note_vote_tillora") + " )", FontType(0), -1)) {
        note->setPos(b.x, b.y - bh * 0.2f);
        note->setVisible(false);
    }
    addImage("payment_gem/slot_bag_money.png", 3, b.x + bw * 0.4f, b.y - bh * 0.15f)->setVisible(false);
    Image* gem = addImage("payment_gem/icon_gem.png", 4, q.x * 1.1f, q.y);
    // The reward row stands under the detail's last line, not across it.
    gem->setPos(gem->getPosition().x, q.y - gem->getHeight() / 2);
    if (LabelBM* reward = addLabelBM(4, "+15", FontType(3), -1)) {
        reward->setAnchorPoint(eng::Point(1, 0.5f));
        reward->setPos(gem->getPosition().x - gem->getWidth(), gem->getPosition().y);
    }
    hide();
}

void GUIVoteTillora::showGui() {
    if (!game || !game->canVoteTillora() || !game->isMyFarm() || !dataMgr) return;
    const UserInfo* me = dataMgr->getMyInfo();
    if (me->getLevel() < kMinLevel || me->getVoted() != 0) return;
    email = getMailAccount();
    // The cache is searched for the address just read, so `email` has to be set before this line.
    if (email.empty() || hasEmailInCache()) return;
    show();
}

void GUIVoteTillora::doVote(bool openStore) {
    if (!game || !game->canVoteTillora()) return;
    SendRequestVoteTillora request;
    request.email = email;
    if (openStore) {
        SmsMgr::CallHttpRequest(std::string("market://details?id=") + ConfigBuild::APP_PACKAGE_ID);
        request.choice = SendRequestVoteTillora::kVoted;
    }
    saveEmailCache();
    // The choice and the account must be set by now, because putData writes them into the packet.
    request.putData();
    sendRequest(request);
}

void GUIVoteTillora::onButtonRelease(int id, eng::Touch*) {
    if (id != kVoteButton && id != kCloseButton) return;
    doVote(id == kVoteButton);
    hide();
}

void GUIVoteTillora::onListenerHide() {
    doVote(false);
}

std::string GUIVoteTillora::getEmailCache() const {
    return DataUtility::sharedUserDefault()->getStringForKey(kCacheKey, "");
}

bool GUIVoteTillora::saveEmailCache() {
    DataUtility* store = DataUtility::sharedUserDefault();
    // Appends and never replaces: after accounts A and B the stored text is ";A;B".
    store->setStringForKey(kCacheKey, getEmailCache() + ";" + email);
    store->flush();
    return true;
}

// The cache is ";" and an account, once per answer; only a whole entry counts, so an account that is a
// part of a longer one is still asked.
bool GUIVoteTillora::hasEmailInCache() const {
    const std::string cache = getEmailCache();
    size_t start = 0;
    while (start <= cache.size()) {
        // For ";A;B" the pieces are "", "A" and "B". The last has no ";" after it, so its end is
        // limited to the cache size; start then becomes 5, past the size of 4, and the loop ends.
        // Without the limit, npos + 1 would wrap to 0 and the search would start over.
        const size_t end = std::min(cache.find(';', start), cache.size());
        if (cache.compare(start, end - start, email) == 0) return true;
        start = end + 1;
    }
    return false;
}
