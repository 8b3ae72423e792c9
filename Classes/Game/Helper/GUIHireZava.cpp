/*
 * Lays out the hire offers and turns button releases into service calls. initGUI creates the
 * slots, refresh fills them from ZavaNpcObject's offers, and onButtonRelease hires through the
 * offer index the slot holds. Declining hides this screen and opens the introduction instead.
 * updateTime drives the bubbling of the guide button and its badge.
 */
#include "Game/Helper/GUIHireZava.h"

#include "Game/Helper/GUIGuideZavaNpc.h"
#include "Game/Helper/GUIIntroZava.h"
#include "Game/Helper/ItemSlotHire.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"

void GUIHireZava::initGUI() {
    initBubble("text_quote_npc_zava_hire", 1.08f, 0.2f);
    const float pw = portrait->getWidth();
    guideButton = addButton(kGuide, "zava/slot_bag.png");
    guideButton->setPosition(0.9f * pw, 0.3f * pw);
    guideButton->addBehavior(new BubbleBehavior());
    Image* bag = guideButton->image;
    guideBadge =
        new Image(bag, "zava/icon_notify_slot.png", 0.158f * bag->getWidth(), 0.365f * bag->getHeight());
    const float bubbleY = bubble->getPositionY();
    for (int i = 0; i < 3; ++i) {
        auto* slot = new ItemSlotHire(kFirstSlot + i);
        addButton(slot, kFirstSlot + i);
        // The order falls from 3 to 1, so that each slot lies above the one after it.
        slot->image->setZOrder(3 - i);
        slots[kFirstSlot + i] = slot;
    }
    const float sw = slots[kFirstSlot]->image->getWidth();
    const float sh = slots[kFirstSlot]->image->getHeight();
    const float x = portrait->getPositionX() + 1.2f * pw;
    const float y = bubbleY - 0.85f * bubble->getHeight();
    // Slots 100 and 101 share the first row, 102 and the decline button the second, in steps of
    // the first slot's size.
    slots[kFirstSlot]->setPosition(x, y);
    slots[kFirstSlot + 1]->setPosition(x + sw, y);
    slots[kFirstSlot + 2]->setPosition(x, y - sh);
    BaseButton* decline = addButton(kDecline, "zava/slot.png");
    decline->setText(CCLocalizedString("text_btn_not_hire", ""), FONT_OUTLINE_SMALL);
    decline->addBehavior(new BubbleBehavior());
    decline->setPosition(x + sw, y - sh);
    hide();
}

ItemSlotHire* GUIHireZava::getSlot(int id) const {
    auto it = slots.find(id);
    return it == slots.end() ? nullptr : it->second;
}

void GUIHireZava::refresh() {
    const auto& offers = ZavaNpcObject::share()->getListHire();
    // Offers beyond the third are ignored; with fewer than three, the remaining slots are left as
    // they were.
    for (size_t i = 0; i < offers.size() && i < 3; ++i)
        if (ItemSlotHire* slot = getSlot(kFirstSlot + 2 - static_cast<int>(i))) slot->refresh(offers[i]);
}

void GUIHireZava::onButtonRelease(int id, eng::Touch*) {
    ZavaNpcObject* service = ZavaNpcObject::share();
    if (id == kGuide) {
        if (GUIGuideZavaNpc* guide = service->getGuiGuideZavaNpc()) guide->show();
    } else if (id == kDecline) {
        hide();
        if (GUIIntroZava* intro = service->getGuiIntroZava()) {
            intro->refresh(true);
            intro->show();
        }
    } else if (ItemSlotHire* slot = getSlot(id); slot && slot->hasObject()) {
        // The slot supplies the index because ids run opposite to offers: slot 102 shows offer 0.
        service->doHireZava(slot->getOfferIndex());
    }
}

void GUIHireZava::updateTime(float dt) {
    if (!isVisible()) return;
    guideTimer += dt;
    badgeTimer += dt;
    // Restarting badgeTimer here too keeps the badge from bubbling together with the picture: the
    // badge goes at about 5 seconds, the picture at about 10, the badge again at about 15.
    if (guideTimer > 10.0f) {
        if (guideBadge) guideBadge->stopAllActions();
        if (guideButton) guideButton->image->addEffectBubbleNotify();
        guideTimer = 0;
        badgeTimer = 0;
    }
    if (badgeTimer > 5.0f) {
        if (guideBadge) guideBadge->addEffectBubbleNotify();
        badgeTimer = 0;
    }
}
