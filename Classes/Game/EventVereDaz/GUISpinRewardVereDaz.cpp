#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/EventVereDaz/GiftVereDazButton.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/GameWorld.h"
#include "Game/Payment/PaymentLayout.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "ResMgr/ResMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "engine/director/Director.h"
#include "engine/ui/ScrollView.h"

using namespace eng;

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

Point screenCentre() {
    const Size visible = Director::getInstance()->getVisibleSize();
    return Point(visible.width / 2, visible.height / 2);
}

}  // namespace

GUISpinRewardVereDaz::~GUISpinRewardVereDaz() = default;

void GUISpinRewardVereDaz::initGUI() {
    const Point centre = screenCentre();
    setPos(centre.x, centre.y);
    background = addImage("bg_common_popup.png", 0, 0, 0);
    W = background->getWidth();
    H = background->getHeight();
    LabelBM::createCentred(background, text("tittle_spin_reward_gui"), FONT_OUTLINE_LARGE, 0, 0.38f * H);
    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.45f * W, 0.38f * H);
        close->addBehavior(new BubbleBehavior());
    }
    shuffleButton = addButton(BTN_SHUFFLE, "eventVereDaz/button_suffer_reward.png");
    if (shuffleButton) {
        shuffleButton->setPosition(-0.25f * W, kButtonsY * H);
        shuffleButton->addBehavior(new BubbleBehavior());
        LabelBM* caption =
            LabelBM::createCentred(shuffleButton->image, text("btn_suffer_reward"), FONT_OUTLINE_SMALL, 0, 0);
        LabelBM* price = LabelBM::createCentred(shuffleButton->image,
                                                std::to_string(VereDazManager::share()->shufflePrice),
                                                FONT_OUTLINE_SMALL, 0, 0);
        auto* gem = new Image(shuffleButton->image, "payment_gem/icon_gem_small.png", 0, 0);
        // Laid out from the caption's middle, the ruby stood past the button's end.
        PaymentLayout::priceRow(shuffleButton->image->getWidth(), caption, price, gem);
    }
    claimButton = addButton(BTN_CLAIM, "eventVereDaz/button_suffer_reward.png");
    if (claimButton) {
        claimButton->setPosition(0.25f * W, kButtonsY * H);
        claimButton->addBehavior(new BubbleBehavior());
        claimButton->setText(text("text_btn_get_spin_tuan_loc_reward"), FONT_OUTLINE_SMALL);
    }

    packBackground = new Image(background, "eventVereDaz/img_bg.png", 0, -0.07f * H);
    const Size b(packBackground->getWidth(), packBackground->getHeight());
    if (CScaleSprite* slot = ResMgr::getSprite("eventVereDaz/slot_spin.png"))
        slotSize = Size(slot->getWidth(), slot->getHeight());
    scrollSize = Size(0.96f * b.width, 0.99f * b.height);
    packContainer = Node::create();
    packContainer->setContentSize(Size(5 * 0.17f * W + slotSize.width, 0));
    packScroll = ScrollView::create(scrollSize, packContainer);
    if (packScroll) {
        packScroll->setDirection(ScrollView::Direction::Horizontal);
        packScroll->setTouchEnabled(false);
        packScroll->setPosition(-0.47f * b.width, -0.48f * b.height);
        packBackground->addChild(packScroll);
    }
    const float s = slotSize.width;
    const float t = slotSize.height;
    for (int i = 0; i < kPacks; ++i) {
        Node* pack = Node::create();
        pack->setPosition(0.5f * s + 0.17f * W * i, 0.5f * t);
        packContainer->addChild(pack);
        auto* picture = new Image(pack, "eventVereDaz/slot_spin.png", 0, 0.05f * t);
        for (int j = 0; j < kSlotsPerPack; ++j) {
            const int slot = i * kSlotsPerPack + j;
            auto* button =
                new GiftVereDazButton(BTN_FIRST_SLOT + slot, new Image("eventVereDaz/img_normal_slot.png"));
            picture->addChild(button->image);
            button->setPosition(0, 0.31f * t - 0.32f * t * j);
            button->addBehavior(new BubbleBehavior());
            keepBtnInGUI(BTN_FIRST_SLOT + slot, button);
            slotButtons.push_back(button);
        }
        auto* dark = new Image(picture, "eventVereDaz/img_weight_dark_spin.png", -0.27f * s, 0.53f * t);
        auto* lit = new Image(picture, "eventVereDaz/img_weight_light_spin.png", -0.27f * s, 0.53f * t);
        darkMarkers.push_back(dark);
        litMarkers.push_back(lit);
        LabelBM* threshold = LabelBM::createCentred(picture, "1000", FONT_LARGE, 0, 0.53f * t);
        if (threshold)
            threshold->setPos(dark->getPositionX() + 0.6f * dark->getWidth() + 0.5f * threshold->getWidth(),
                              dark->getPositionY());
        weightLabels.push_back(threshold);
    }
    hide();
}

void GUISpinRewardVereDaz::show() {
    refreshWithSpinInfo();
    BaseGUI::show();
}

GiftVereDazButton* GUISpinRewardVereDaz::getSlotButton(int slot) const {
    return slot >= 0 && slot < static_cast<int>(slotButtons.size()) ? slotButtons[slot] : nullptr;
}

LabelBM* GUISpinRewardVereDaz::getWeightLabel(int pack) const {
    return pack >= 0 && pack < static_cast<int>(weightLabels.size()) ? weightLabels[pack] : nullptr;
}

bool GUISpinRewardVereDaz::isPackLit(int pack) const {
    return pack >= 0 && pack < static_cast<int>(litMarkers.size()) && litMarkers[pack]->isVisible();
}

void GUISpinRewardVereDaz::hidePack(int pack) {
    if (pack < 0 || pack >= static_cast<int>(darkMarkers.size())) return;
    darkMarkers[pack]->setVisible(true);
    litMarkers[pack]->setVisible(false);
}

void GUISpinRewardVereDaz::unhidePack(int pack) {
    if (pack < 0 || pack >= static_cast<int>(darkMarkers.size())) return;
    darkMarkers[pack]->setVisible(false);
    litMarkers[pack]->setVisible(true);
}

void GUISpinRewardVereDaz::refreshWithSpinInfo() {
    // The ranking cup beside the goat shows from the event's level.
    if (game && game->world) game->world->getGiftBoxVereDaz();
    VereDazManager* event = VereDazManager::share();
    const std::vector<RewardInfoItem>& packs = event->getPackList();
    const std::vector<int>& points = event->getWeightPoints();
    for (int i = 0; i < kPacks; ++i) {
        const bool listed = i < static_cast<int>(packs.size());
        const bool locked = !event->isPackOpen(i);
        if (LabelBM* threshold = getWeightLabel(i))
            threshold->setText(i < static_cast<int>(points.size()) ? std::to_string(points[i]).c_str() : "");
        if (locked) {
            hidePack(i);
        } else {
            unhidePack(i);
        }
        const int prizes = listed ? static_cast<int>(packs[i].products.size()) : 0;
        for (int j = 0; j < kSlotsPerPack; ++j) {
            GiftVereDazButton* button = getSlotButton(i * kSlotsPerPack + j);
            if (!button) continue;
            // A slot without a prize (a pack the list no longer has) shows covered and takes no tap.
            if (j >= prizes) {
                button->setLocked(true);
                button->hideProduct(true);
                button->changeToNormal();
                button->setEnable(false);
                continue;
            }
            const ProductObject& prize = packs[i].products[j];
            button->addGift(prize.id, prize.num);
            button->setLocked(locked);
            button->hideProduct(locked);
            button->setEnable(!event->isPackReceived(i));
            if (event->getPackChoice(i) == j) {
                button->changeToSelected();
            } else {
                button->changeToNormal();
            }
        }
    }
    const bool claimable = event->checkHasGift();
    if (shuffleButton) shuffleButton->setEnable(claimable);
    if (claimButton) claimButton->setEnable(claimable);
    refreshButtonReceive();
}

void GUISpinRewardVereDaz::refreshButtonReceive() {
    VereDazManager* event = VereDazManager::share();
    const int chosen = event->numGiftReceive();
    const int open = event->numGiftCanReceive();
    std::string caption = text("text_btn_get_spin_tuan_loc_reward");
    if (open > 0) caption = "(" + std::to_string(chosen) + "/" + std::to_string(open) + ") " + caption;
    if (claimButton) claimButton->setText(caption, FONT_OUTLINE_SMALL);
}

void GUISpinRewardVereDaz::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) {
        hide();
    } else if (id == BTN_SHUFFLE) {
        onActionSuffer();
    } else if (id == BTN_CLAIM) {
        onClaimSpinReward();
    } else if (id >= BTN_FIRST_SLOT) {
        onSelected(id - BTN_FIRST_SLOT);
    }
}

void GUISpinRewardVereDaz::onSelected(int slot) {
    if (dealing) return;
    GiftVereDazButton* button = getSlotButton(slot);
    if (!button) return;
    if (button->isLocked()) {
        if (effMgr) effMgr->addEffText(screenCentre(), text("text_goat_not_enough_weight"), 3);
        return;
    }
    VereDazManager* event = VereDazManager::share();
    std::vector<int>& choices = event->getChoosedArray();
    const int pack = slot / kSlotsPerPack;
    const int item = slot % kSlotsPerPack;
    if (pack >= static_cast<int>(choices.size())) return;
    const int previous = choices[pack];
    if (previous == item) {
        button->changeToNormal();
        choices[pack] = -1;
        event->sendChoosePackSpinVereDaz(pack, -1, previous);
    } else {
        button->changeToSelected();
        if (previous >= 0)
            if (GiftVereDazButton* old = getSlotButton(pack * kSlotsPerPack + previous))
                old->changeToNormal();
        choices[pack] = item;
        event->sendChoosePackSpinVereDaz(pack, item, previous);
    }
    refreshButtonReceive();
    dealing = true;
}

void GUISpinRewardVereDaz::onActionSuffer() {
    if (dealing || !dataMgr) return;
    VereDazManager* event = VereDazManager::share();
    const int price = event->shufflePrice;
    if (!dataMgr->checkUseGem(price, true)) return;
    dealing = true;
    dataMgr->addXu(-price);
    if (price > 0 && effMgr) effMgr->addEffUseItem(Point(-0.3f * W, -0.5f * H), "ruby", -price, 0, 3);
    event->sendSufferSpinVereDaz(price);
}

void GUISpinRewardVereDaz::onClaimSpinReward() {
    if (dealing) return;
    VereDazManager* event = VereDazManager::share();
    if (!event->checkHasChoosed()) {
        if (effMgr) effMgr->addEffText(screenCentre(), text("text_please_choose_gift"), 3);
        return;
    }
    dealing = true;
    event->calRewardList();
    event->sendClaimmSpinVereDaz();
}

void GUISpinRewardVereDaz::receiveGift() {
    VereDazManager* event = VereDazManager::share();
    const std::vector<RewardInfoItem>& packs = event->getPackList();
    const Point origin = Director::getInstance()->getVisibleOrigin();
    for (int index : event->getMyGiftIndex()) {
        const int pack = index / kSlotsPerPack;
        const int item = index % kSlotsPerPack;
        if (pack < 0 || pack >= static_cast<int>(packs.size()) ||
            item >= static_cast<int>(packs[pack].products.size()))
            continue;
        const ProductObject& prize = packs[pack].products[item];
        GiftVereDazButton* button = getSlotButton(index);
        const Point at =
            button && button->image ? button->image->convertToWorldSpace(Point()) - origin : screenCentre();
        if (!effMgr) continue;
        effMgr->addEffHarvest(at, prize.id, prize.num, 0.15f * pack, nullptr, 2);
        effMgr->playEffTicketShow(at, 3);
    }
    hide();
}

bool GUISpinRewardVereDaz::onTouchBegan(Touch* touch, Event* event) {
    if (packScroll && packScroll->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUISpinRewardVereDaz::onTouchMoved(Touch* touch, Event* event) {
    if (packScroll) packScroll->ccTouchMoved(touch, event);
}

void GUISpinRewardVereDaz::onTouchEnded(Touch* touch, Event* event) {
    if (packScroll) packScroll->ccTouchEnded(touch, event);
}
