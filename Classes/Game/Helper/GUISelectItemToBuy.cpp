/*
 * Offers items in three slots and passes the player's choice to ZavaNpcObject. initGUI places the
 * slots, the cancel button and the expiry line; refresh fills the slots and shows the expiry only
 * when the free hire is not open. The remaining time is left to the service, to which updateTime
 * hands this screen and its time label.
 */
#include "Game/Helper/GUISelectItemToBuy.h"

#include "Game/Helper/ItemSlotBuy.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"

void GUISelectItemToBuy::initGUI() {
    initBubble("text_quote_select_item_buy_zava", 1.08f, 0.2f);
    const float pw = portrait->getWidth();
    const float bubbleX = bubble->getPositionX();
    const float bubbleY = bubble->getPositionY();
    const float bubbleH = bubble->getHeight();
    float slotH = 0;
    for (int i = 0; i < 3; ++i) {
        auto* slot = new ItemSlotBuy(kFirstSlot + i);
        addButton(slot, kFirstSlot + i);
        slots[kFirstSlot + i] = slot;
        const float sw = slot->image->getWidth();
        slotH = slot->image->getHeight();
        // Each slot sits 0.9 of its width after the previous one: slots 100 wide get offsets of 0,
        // 90 and 180, so neighbours overlap by 10.
        slot->setPosition(portrait->getPositionX() + 0.8f * pw + i * 0.9f * sw,
                          bubbleY - 0.4f * bubbleH - slotH / 2);
    }
    BaseButton* cancel = addButton(kCancel, "guiSetting/btn_base_setting.png");
    cancel->setText(CCLocalizedString("text_btn_not_hire", ""), FONT_OUTLINE_SMALL);
    cancel->addBehavior(new BubbleBehavior());
    const float cw = cancel->image->getWidth();
    const float ch = cancel->image->getHeight();
    // The slots' lower edge lies one slotH below the same base, so 1.25 puts this button a quarter
    // of a slot height beneath it.
    cancel->setPosition(bubbleX + 0.2f * cw, bubbleY - 0.4f * bubbleH - 1.25f * slotH);
    // Read after the button is placed, because the expiry line is laid out from this position.
    const eng::Point at = cancel->image->getPosition();
    expiryLabel = addLabelBM(1, CCLocalizedString("text_time_expire_zava_hire", ""), FONT_OUTLINE_SMALL, -1);
    if (expiryLabel) expiryLabel->setPos(at.x - expiryLabel->getWidth() / 2, at.y - 0.9f * ch);
    timeLabel = addLabelBM(2, "00:00", FONT_OUTLINE_SMALL, -1);
    if (timeLabel && expiryLabel) {
        timeLabel->setAnchorPoint(eng::Point(0, 0.5f));
        timeLabel->setPos(expiryLabel->getPositionX() + expiryLabel->getWidth() / 2,
                          expiryLabel->getPositionY());
    }
    hide();
}

ItemSlotBuy* GUISelectItemToBuy::getSlot(int id) const {
    // An id without a slot gives null, which lets refresh skip surplus offers and onButtonRelease
    // ignore other ids.
    auto it = slots.find(id);
    return it == slots.end() ? nullptr : it->second;
}

void GUISelectItemToBuy::refresh() {
    ZavaNpcObject* service = ZavaNpcObject::share();
    const auto& offers = service->getListItemHire();
    for (size_t i = 0; i < offers.size(); ++i)
        if (ItemSlotBuy* slot = getSlot(kFirstSlot + static_cast<int>(i))) slot->refresh(offers[i]);
    const bool timed = !service->canHireFree();
    if (timeLabel) timeLabel->setVisible(timed);
    if (expiryLabel) expiryLabel->setVisible(timed);
}

void GUISelectItemToBuy::onButtonRelease(int id, eng::Touch*) {
    ZavaNpcObject* service = ZavaNpcObject::share();
    if (id == kCancel) {
        service->doCancelItem();
    } else if (ItemSlotBuy* slot = getSlot(id); slot && slot->hasObject()) {
        // Reached only when the slot holds an object, so releasing an empty slot does nothing.
        service->doBuyItem(slot->getOfferIndex(), false);
    }
}

void GUISelectItemToBuy::updateTime(float) {
    ZavaNpcObject::share()->showHireTimeLeft(*this, timeLabel);
}
