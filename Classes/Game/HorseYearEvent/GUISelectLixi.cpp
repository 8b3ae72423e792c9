/*
 * Lets the player pick one of several envelopes and then reveals what they held.
 * showGuiSelectLixi() opens a fresh round, and a press records picked and asks the event to draw.
 * showGuiBonusLixi() takes the resulting list, whose first entry is the prize, and starts a chain:
 * the envelope fades, the prize appears, and after a delay the other entries follow with the
 * confirm button. Closing after that plays the gift effect once. picked has to survive from the
 * press to the end of the chain, and pendingReveal carries the list between the callbacks.
 */
#include "Game/HorseYearEvent/GUISelectLixi.h"

#include <algorithm>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/HorseYearEvent/EventHorse2014Config.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"

namespace {
std::string text(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

void GUISelectLixi::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 1, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    // The box that result icons are scaled into; it also sets how far the count hangs below an
    // icon.
    iconBox = eng::Size(0.12f * w, 0.19f * h);
    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.46f * w, 0.36f * h);
    close->addBehavior(new BubbleBehavior());
    BaseButton* confirm = addButton(BTN_CONFIRM, "guiInventory/btnCheck.png");
    confirm->setPosition(w / 2 - confirm->image->getWidth() / 2, -h / 2 + 0.2f * confirm->image->getHeight());
    confirm->addBehavior(new BubbleBehavior());
    if (LabelBM* title = addLabelBM(1, text("text_title_select_lixi_horse_2014"), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.37f * h);
    detail = addLabelBM(2, text("text_detail_select_lixi_horse_2014"), FONT_SMALL, -1);
    if (detail) detail->setPos(0, 0.24f * h);
    starLeft = addImage("guiLevelUp/star_level.png", 0.34f * w, 0.3f * h);
    starLeft->setFlipX(true);
    starRight = addImage("guiLevelUp/star_level.png", -0.34f * w, 0.3f * h);
    starLeft->setVisible(false);
    starRight->setVisible(false);
    // The highlight is optional: without an animation manager it stays unset, and later uses check
    // for that.
    if (animationMgr) {
        highlight = animationMgr->createGuiAnimation("eff_select_bonus", true);
        if (highlight) {
            surface->addChild(highlight, 1);
            animationMgr->playA(highlight, "play", 1);
            highlight->setVisible(false);
        }
    }
    initItemLixiSelect();
    hide();
}

// Indices 0 to 2 form the upper row at x = -0.27, 0.01 and 0.29 of the width; 3 and 4 form the
// lower row at -0.15 and 0.13. Index 4 sits 0.064 of the height above index 3.
eng::Point GUISelectLixi::envelopePlace(int index) const {
    const float w = background ? background->getWidth() : 0;
    const float h = background ? background->getHeight() : 0;
    if (index < 3) return eng::Point((-0.27f + 0.28f * index) * w, 0.05f * h);
    return eng::Point((index == 3 ? -0.15f : 0.13f) * w, (-0.27f + (index == 4 ? 0.064f : 0.0f)) * h);
}

void GUISelectLixi::initItemLixiSelect() {
    for (int i = 0; i < kEnvelopes; ++i) {
        BaseButton* envelope =
            addButton(BTN_ENVELOPE + i, "event_horse/gift_" + std::to_string(i + 1) + ".png");
        const eng::Point at = envelopePlace(i);
        envelope->setPosition(at.x, at.y);
        envelope->addBehavior(new BubbleBehavior());
    }
}

// Returns the window to closed envelopes with no results, undoing the fade and the hiding of the
// previous reveal. It leaves picked alone, because showGuiBonusLixi() calls it between the pick
// and the reveal.
void GUISelectLixi::clean() {
    for (int i = 0; i < kEnvelopes; ++i) {
        BaseButton* envelope = getButton(BTN_ENVELOPE + i);
        if (!envelope) continue;
        envelope->setVisible(true);
        envelope->image->setVisible(true);
        envelope->image->setNormalOpacity();
        if (CScaleSprite* sprite = envelope->image->getSprite()) sprite->setColor(eng::Color3B::white());
    }
    // Result buttons are hidden and kept, so addButtonItem() can reuse them in the next round.
    for (size_t i = 0; i < resultButtons.size(); ++i) {
        resultButtons[i]->setVisible(false);
        if (LabelBM* count = getLabelBM(BTN_RESULT + static_cast<int>(i))) count->setVisible(false);
    }
    shown.clear();
    if (detail) detail->setVisible(false);
    if (starLeft) starLeft->setVisible(false);
    if (starRight) starRight->setVisible(false);
    setVisibleBtn(BTN_CLOSE, false);
    setVisibleBtn(BTN_CONFIRM, false);
    if (highlight) highlight->setVisible(false);
    giftEffectPending = false;
}

void GUISelectLixi::showGuiSelectLixi() {
    clean();
    if (detail) detail->setVisible(true);
    // Forgets the last pick, so the envelopes accept a press again.
    picked = -1;
    show();
    setVisibleBtn(BTN_CLOSE, true);
}

// Starts the reveal for a drawn list. clean() has hidden both exit buttons, and with a non-empty
// list neither returns until callBackItemReceiveFinish() shows the confirm button.
void GUISelectLixi::showGuiBonusLixi(const std::vector<ItemObject>& list) {
    clean();
    if (!list.empty()) {
        prize = list.front();
        processReceiveBonus(list);
    } else {
        // Nothing to reveal: the player still needs a way out.
        setVisibleBtn(BTN_CLOSE, true);
    }
    show();
}

void GUISelectLixi::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CLOSE || id == BTN_CONFIRM) {
        // The flag is set only once the reveal has finished, so closing earlier plays no effect.
        // It is cleared first, which keeps a second press from repeating the effect.
        if (giftEffectPending) {
            giftEffectPending = false;
            doEffReceiveGift();
        }
        hide();
        return;
    }
    // Only the first envelope press of a round counts. The id's offset becomes the pick:
    // BTN_ENVELOPE + 2 stores 2.
    if (id >= BTN_ENVELOPE && id < BTN_ENVELOPE + kEnvelopes && !isSelected()) {
        EventHorse2014* event = EventHorse2014::share();
        event->selectLixi(event->getLixiToDraw());
        picked = static_cast<short>(id - BTN_ENVELOPE);
    }
}

// Returns the result button for a place, creating any that are missing up to it. With one button
// present, index 3 creates 1, 2 and 3, and the ones in between stay hidden. Creating them in order
// keeps the vector index, the button id and the label id in step.
BaseButton* GUISelectLixi::addButtonItem(const std::string& icon, int index) {
    BaseButton* button = index < static_cast<int>(resultButtons.size()) ? resultButtons[index] : nullptr;
    if (button) {
        button->replaceTexture(icon);
    } else {
        while (static_cast<int>(resultButtons.size()) <= index) {
            const int i = static_cast<int>(resultButtons.size());
            BaseButton* made = addButton(BTN_RESULT + i, icon);
            made->addBehavior(new BubbleBehavior());
            made->setVisible(false);
            resultButtons.push_back(made);
            addLabelBM(BTN_RESULT + i, "0", FONT_OUTLINE_SMALL, -1);
        }
        button = resultButtons[index];
    }
    // A reused button still carries the scale fitIcon() gave its last icon, so it is reset before
    // the new one is measured.
    button->image->setScaleRoot(1);
    button->image->setScale(1);
    button->setVisible(true);
    return button;
}

// Scales an icon to fit iconBox with its proportions kept. In a 120 by 95 box, a 240 by 100 icon
// has ratios 0.5 and 0.95; the smaller wins and it is drawn at 120 by 50. Group prizes keep their
// own size, and an empty size returns early because it would be divided by.
void GUISelectLixi::fitIcon(BaseButton* button, const std::string& item) {
    Image* image = button->image;
    const float w = image->getWidth();
    const float h = image->getHeight();
    if (EventHorse2014Config::share()->isItemGroupBonus(item) || w <= 0 || h <= 0) {
        image->setContentSize(eng::Size(w, h));
        return;
    }
    const float scale = std::min(iconBox.width / w, iconBox.height / h);
    image->setScale(scale);
    image->setScaleRoot(scale);
    image->setContentSize(iconBox);
}

void GUISelectLixi::showResult(int index, const ItemObject& entry, const eng::Point& at) {
    BaseButton* button = addButtonItem(GUIReiceiveGift::getIconName(entry.itemId), index);
    button->setPosition(at.x, at.y);
    fitIcon(button, entry.itemId);
    if (LabelBM* count = getLabelBM(BTN_RESULT + index)) {
        count->setText(utility ? utility->pointNumber(entry.count).c_str()
                               : std::to_string(entry.count).c_str());
        count->setPos(at.x, at.y - 0.8f * iconBox.height);
        count->setVisible(true);
    }
    // Growing the list can leave default entries at skipped places; getShown() does not expose
    // them, since their buttons are hidden.
    if (static_cast<int>(shown.size()) <= index) shown.resize(index + 1);
    shown[index] = entry;
}

// Returns nullptr for an index out of range or a hidden icon. The pointer leads into shown, so
// clean() or a later showResult() can invalidate it.
const ItemObject* GUISelectLixi::getShown(int index) const {
    if (index < 0 || index >= static_cast<int>(shown.size()) ||
        index >= static_cast<int>(resultButtons.size()) || !resultButtons[index]->image->isVisible())
        return nullptr;
    return &shown[index];
}

void GUISelectLixi::processReceiveBonus(const std::vector<ItemObject>& list) {
    if (list.empty()) return;
    // A copy is kept because the fade callback runs after the caller's list may be gone.
    pendingReveal = std::make_unique<std::vector<ItemObject>>(list);
    // Without a pick, picked is -1 and the first envelope is used for the fade.
    BaseButton* envelope = getButton(BTN_ENVELOPE + std::max<short>(picked, 0));
    if (!envelope) return;
    envelope->image->addEffFadeOut(0.3f, 0, [this](eng::Node* node) { callBackItemReceive(node); });
}

void GUISelectLixi::callBackItemReceive(eng::Node*) {
    if (!pendingReveal || pendingReveal->empty()) return;
    const int k = std::max<short>(picked, 0);
    setVisibleBtn(BTN_ENVELOPE + k, false);
    eng::Point at = envelopePlace(k);
    // Envelope 4 is drawn higher than its neighbour, so its result is lowered: -0.206 less 0.07
    // gives -0.276 of the height, close to the -0.27 of place 3. addItemReceive() applies the same
    // shift.
    if (k == 4) at.y -= 0.07f * background->getHeight();
    // The prize borrows result button 0 at the picked place for now; addItemReceive() moves it to
    // the button that belongs to that place.
    showResult(0, pendingReveal->front(), at);
    if (highlight) {
        highlight->setPosition(at);
        highlight->setVisible(true);
    }
    resultButtons[0]->image->runAction(eng::Sequence::create(
        eng::DelayTime::create(kRevealDelay),
        eng::CallFunc::create([this](eng::Node* node) { callBackItemReceiveFinish(node); })));
}

void GUISelectLixi::callBackItemReceiveFinish(eng::Node*) {
    // The list is passed by reference, so pendingReveal may be released only after this call.
    if (pendingReveal) addItemReceive(*pendingReveal);
    setVisibleBtn(BTN_CONFIRM, true);
    giftEffectPending = true;
    pendingReveal.reset();
}

// Fills the places in list order, then swaps the prize into the picked one. With entries A B C D E
// and pick 3, the first pass gives that order and the swap turns it into D B C A E. Without a pick
// nothing is rearranged, and the prize stays where callBackItemReceive() put it.
void GUISelectLixi::addItemReceive(const std::vector<ItemObject>& list) {
    if (!isSelected() || list.empty()) return;
    // One entry per envelope: entries beyond the five are not shown.
    const int n = std::min<int>(static_cast<int>(list.size()), kEnvelopes);
    const int k = picked;
    auto place = [&](int index) {
        eng::Point at = envelopePlace(index);
        if (index == 4) at.y -= 0.07f * background->getHeight();
        return at;
    };
    for (int i = 0; i < n; ++i) {
        showResult(i, list[i], place(i));
        if (BaseButton* envelope = getButton(BTN_ENVELOPE + i)) envelope->image->setVisible(false);
    }
    // With the first place picked, the prize is already where it belongs.
    if (k == 0) return;
    // The prize stands where the player picked; what that envelope held goes to the first place.
    showResult(k, list[0], place(k));
    if (BaseButton* envelope = getButton(BTN_ENVELOPE + k)) envelope->image->setVisible(false);
    // With entries A and B and pick 3, A moves to place 3, B stays at place 1, and there is no
    // entry to put in place 0.
    if (k < n) {
        showResult(0, list[k], place(0));
    } else {
        // Fewer entries than the picked place: the first envelope stays closed.
        resultButtons[0]->setVisible(false);
        if (LabelBM* count = getLabelBM(BTN_RESULT)) count->setVisible(false);
        if (BaseButton* envelope = getButton(BTN_ENVELOPE)) {
            envelope->setVisible(true);
            envelope->image->setVisible(true);
        }
    }
}

// Plays the harvest effect from the picked envelope's place, which can still be computed although
// its image is hidden by now. It needs a pick, a positive prize count and an effect manager.
void GUISelectLixi::doEffReceiveGift() {
    if (!isSelected() || prize.count <= 0 || !effMgr) return;
    BaseButton* envelope = getButton(BTN_ENVELOPE + picked);
    if (!envelope || !envelope->image->getParent()) return;
    const eng::Point at = envelope->image->getParent()->convertToWorldSpace(envelope->image->getPosition());
    EventHorse2014Config* table = EventHorse2014Config::share();
    // A group prize is unpacked into its items, with the counts taken from the table; prize.count
    // is only checked for being positive. The fourth argument rises by 0.1 per item: 0, 0.1, 0.2.
    if (table->isItemGroupBonus(prize.itemId)) {
        int k = 0;
        for (const auto& [item, count] : table->getItemBonusFromGroup(prize.itemId)) {
            effMgr->addEffHarvest(at, item, count, 0.1f * static_cast<float>(k++), nullptr, 0);
            effMgr->playEffTicketShow(at, 3);
        }
        return;
    }
    effMgr->addEffHarvest(at, prize.itemId, prize.count, 0, nullptr, 0);
    effMgr->playEffTicketShow(at, 3);
}
