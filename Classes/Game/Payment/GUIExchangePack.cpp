#include "Game/Payment/GUIExchangePack.h"

#include <string>

#include "CDialog.h"
#include "Game/Payment/AddGoldSlot.h"
#include "Game/Payment/AddRubySlot.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PaymentLayout.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

using namespace eng;

void GUIExchangePack::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    background = addImage("payment_gem/bg_exchange_rubi.png", 0, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    setPos(0.55f * visible.width, 0.5f * visible.height);

    BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png");
    if (close) {
        close->setPosition(0.324f * w, 0.433f * h);
        close->addBehavior(new BubbleBehavior());
    }
    const char* titleKey = gold ? "text_get_more_golds" : "text_get_more_rubies";
    if (LabelBM* title = LabelBM::create(CCLocalizedString(titleKey, titleKey).c_str(), FONT_OUTLINE_LARGE,
                                         -1, TextHAlignment::Center)) {
        title->setAnchorPoint(Point(0.5f, 0.5f));
        title->setPos(0, 0.41f * h);
        if (close) PaymentLayout::fitTitleBeforeClose(title, 0.324f * w, close->image->getWidth());
        background->addChild(title, 1);
    }
    for (int i = 0; i < AddPackSlot::kPacks; ++i) {
        AddPackSlot* slot = gold ? static_cast<AddPackSlot*>(new AddGoldSlot(i)) : new AddRubySlot(i);
        addButton(slot, i);
        const float cw = slot->image->getWidth();
        const float ch = slot->image->getHeight() * 1.05f;
        slot->setPosition(-0.3f * w + (i % 3) * cw, 0.15f * h - (i / 3) * ch);
        slot->addBehavior(new BubbleBehavior());
        slots[i] = slot;
    }
    badge = new Image(background, "payment_gem/img_discount_100_2.png", -0.3f * w, 0.45f * h);
    badgeLabel = LabelBM::create("00", FONT_OUTLINE_LARGE, -1, TextHAlignment::Center);
    if (badgeLabel) {
        badgeLabel->setAnchorPoint(Point(0.5f, 0.5f));
        badge->addChild(badgeLabel, 1);
    }
    hide();
}

AddPackSlot* GUIExchangePack::getSlot(int index) const {
    return index >= 0 && index < AddPackSlot::kPacks ? slots[index] : nullptr;
}

void GUIExchangePack::show() {
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    const int percent = gold ? hub->getParamEventGold() : hub->getParamEventRubi();
    if (badge) badge->setVisible(false);
    if (badgeLabel) badgeLabel->setText((std::to_string(percent) + "%").c_str());
    for (AddPackSlot* slot : slots)
        if (slot) slot->refresh();
    if (badge) badge->setVisible(hub->getEvent() && percent > 0);
    BaseGUI::show();
}

void GUIExchangePack::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) {
        setVisible(false);
        return;
    }
    if (id < 0 || id >= AddPackSlot::kPacks) return;
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    if (hub->getSetupNotSuccess()) {
        CDialog::shared()->showToastWithShortTime(kNoStoreToast);
        return;
    }
    if (hub->isDealingGoogle()) return;
    buyPack(id);
}

void GUIExchangePack::buyPack(int packIndex) {
    const int skuIndex = gold ? packIndex : packIndex + AddPackSlot::kPacks;
    const std::string productId = ExchangePaymentObject::share()->getIdIAPItem(skuIndex);
    if (productId.empty()) return;
    CDialog::shared()->sendBuyItemGooglePlay(productId.c_str());
}
