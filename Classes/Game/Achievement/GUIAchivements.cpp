/*
 * Draws the achievements window around a background, a title and a close button, and turns a press
 * on a row's claim button into a claim. initGUI comes first, since createTable takes its sizes
 * from the background. A button's id leads back to its record: fileClaimButton keys it by list
 * position, onButtonRelease subtracts the base, and claim works on that entry of AchivementMgr's
 * list. claim sends the packets, moves the record to its next tier and starts the effects;
 * refreshItem2 then redraws the row of the type kept in lastClaimed.
 */
#include "Game/Achievement/GUIAchivements.h"

#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/CTNItemAchivement.h"
#include "Game/Achievement/TableViewAchivement.h"
#include "Game/Achievement/net/SendGetAchivementDetail.h"
#include "Game/Achievement/net/SendGetRewardAchivement.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/ScreenUtils.h"
#include "engine/director/Director.h"
#include "engine/sprite/ParticleSystem.h"

using namespace eng;

namespace {

// Types whose progress survives a claim: machines bought, pets bought, land expanded.
bool keepsProgress(int type) {
    return type == 14 || type == 20 || type == 23;
}

constexpr int kParticleZ = 10000000;
constexpr int kParticleTag = 123;

}  // namespace

GUIAchivements::~GUIAchivements() {
    // The rows own their claim buttons; the screen deletes only its own.
    for (auto it = buttons.begin(); it != buttons.end();) {
        if (it->first >= kClaimIdBase)
            it = buttons.erase(it);
        else
            ++it;
    }
    background = nullptr;
}

void GUIAchivements::initGUI() {
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("achivements/BG.png", kBackground, 0, 0);
    const float w = background ? background->getWidth() : 0;
    const float h = background ? background->getHeight() : 0;
    if (LabelBM* title = LabelBM::create(CCLocalizedString("title_achivement", "title_achivement").c_str(),
                                         FONT_OUTLINE_LARGE, -1, TextHAlignment::Center)) {
        title->setAnchorPoint(Point(0.5f, 0.5f));
        title->setScale(0.9f);
        title->setPos(0, 0.4f * h);  // an image's children are placed from its centre
        if (background) background->addChild(title);
    }
    if (!closeButton) {
        auto* image = new Image("guiInventory/btnCloseInventory.png");
        surface->addChild(image);
        closeButton = new BaseButton(kClose, image);
        closeButton->addBehavior(new BubbleBehavior());
        // In the window's top right corner, clear of the rows, which span most of its width.
        closeButton->setPosition(0.45f * w, 0.41f * h);
        keepBtnInGUI(kClose, closeButton);
    }
    hide();
}

// Does nothing once a table exists or while there is no surface. The measures are shares of the
// background: at 1000 by 600 the view is 1200 by 450, placed at (-710, -285).
void GUIAchivements::createTable() {
    if (table || !surface) return;
    const float w = background ? background->getWidth() : 0;
    const float h = background ? background->getHeight() : 0;
    table = TableViewAchivement::create();
    if (!table) return;
    CScaleSprite* frame = CScaleSprite::create(CTNItemAchivement::kFrame);
    const Size cell = frame ? Size(frame->getWidth(), frame->getHeight()) : Size();
    table->createWithSize(Size(1.2f * w, 0.75f * h), cell);
    table->setPosition(-0.71f * w, -0.475f * h);
    surface->addChild(table);
}

void GUIAchivements::refresh() {
    if (table) table->refreshList();
}

void GUIAchivements::refreshItem(int type) {
    if (table) table->refreshItem(type);
}

void GUIAchivements::refreshItem2() {
    refreshItem(lastClaimed);
}

// The loop drops older claim entries of this same button before it is filed anew: a row reused
// from position 2 for position 7 loses 1002 and gets 1007. button->id must match the key, because
// the list position is worked out from the id.
void GUIAchivements::fileClaimButton(int id, BaseButton* button) {
    for (auto it = buttons.begin(); it != buttons.end();) {
        if (it->first >= kClaimIdBase && it->second == button && it->first != id)
            it = buttons.erase(it);
        else
            ++it;
    }
    addBtnInGUI(id, button);
    button->id = id;
}

// The server numbers types from 1, so type 5 goes out as 6, after its local progress is cleaned;
// type 14 goes out as 15 with its progress kept.
void GUIAchivements::doSendGetReward(int type, int tier) {
    if (!keepsProgress(type)) AchivementMgr::getInstance()->cleanAchivement(type);
    sendPacket<SendGetRewardAchivement>(type + 1, tier);
}

void GUIAchivements::doSendGetDetail(int type, int tier) {
    sendPacket<SendGetAchivementDetail>(type + 1, tier);
}

void GUIAchivements::onButtonRelease(int id, Touch*) {
    if (id == kClose) {
        hide();
        return;
    }
    AchivementMgr* mgr = AchivementMgr::getInstance();
    // Id 1004 gives position 4; ids below the base turn negative and are dropped, as is a position
    // past the list's end.
    const int position = id - kClaimIdBase;
    if (position < 0 || position >= static_cast<int>(mgr->list().size()) || !getButton(id)) return;
    claim(position);
}

// position must be a valid index, which onButtonRelease checks. With t = 0 the packet, the record
// and the detail request carry tier 1, and one ruby is added; with t = 2 the tier becomes 3, three
// rubies are added and no detail is asked for, as no further tier follows.
void GUIAchivements::claim(int position) {
    AchivementMgr* mgr = AchivementMgr::getInstance();
    ItemAchivement& record = mgr->list()[static_cast<size_t>(position)];
    // Only a reached tier can be claimed, and only three tiers exist.
    if (record.tier >= AchivementMgr::kTiers || record.goal <= 0 || record.count < record.goal) return;
    const int type = record.type;
    // Copied before the record's tier is raised: below, t still means the tier before the claim.
    const int t = record.tier;
    doSendGetReward(type, t + 1);
    mgr->noteClaim(type, t + 1);
    mgr->setNeedSort(true);
    record.tier = t + 1;
    if (t <= 1) doSendGetDetail(type, t + 1);
    mgr->initAchivementAtIndex(type, t + 1);
    CTNItemAchivement* row = table ? table->getCtnItemAchivement(type) : nullptr;
    if (row && row->getClaimCopy()) {
        if (ParticleSystem* particles = ParticleSystem::create(ScreenUtils::fileFull(kParticleFile))) {
            particles->setAutoRemoveOnFinish(true);
            particles->setBlendAdditive(false);
            row->getClaimCopy()->addChild(particles, kParticleZ, kParticleTag);
        }
    }
    const float w = background ? background->getWidth() : 0;
    const float h = background ? background->getHeight() : 0;
    if (effMgr) effMgr->addEffHarvest(Point(w / 2, h / 2), "ruby", t + 1, 0, nullptr, 0);
    CSound::shared()->playEffectById(kClaimSound, false);
    // Set before the fade starts, as refreshItem2 reads it to find the row to redraw.
    lastClaimed = type;
    if (BaseButton* button = getButton(kClaimIdBase + position)) button->setVisible(false);
    // The row is redrawn when the copy's fade is over; without a copy to fade, the redraw is asked
    // for at once.
    if (row && row->getClaimCopy()) {
        Image* copy = row->getClaimCopy();
        copy->setNormalOpacity();
        copy->setVisible(true);
        copy->addEffFadeOut2(
            0.5f, 0,
            [this](Node* node, void* data) {
                if (node && data) refreshItem2();
            },
            this);
    } else {
        refreshItem2();
    }
    mgr->checkNotify();
    if (dataMgr) dataMgr->addXu(t + 1);
}

// The table is asked first; a touch it takes does not reach BaseGUI here.
bool GUIAchivements::onTouchBegan(Touch* touch, Event* event) {
    if (table && table->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUIAchivements::onTouchMoved(Touch* touch, Event* event) {
    if (table) table->ccTouchMoved(touch, event);
}

void GUIAchivements::onTouchEnded(Touch* touch, Event* event) {
    if (table) table->ccTouchEnded(touch, event);
}
