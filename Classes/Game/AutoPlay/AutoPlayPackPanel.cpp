/*
 * Builds and runs the block of widgets that sells service time for one of two helpers, chosen by
 * kind. build() lays out the intro, the pack buttons and the time line once, and stores each pack
 * under its button's index. After that refresh() switches the look between running and run out,
 * updateTime() redraws the countdown, and onTouchPack() turns a button id back into a pack and
 * asks AutoPlayObject to buy it. The visibility of timeLabel links the two time methods:
 * updateTime() does nothing while the label is hidden, and refresh() is what shows it again.
 */
#include "Game/AutoPlay/AutoPlayPackPanel.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, "");
}

// Returns null when the label can't be created, so callers that keep the result check it before
// use. A null parent gives a label that is attached to nothing.
LabelBM* labelOn(eng::Node* parent, const std::string& value, FontType font, const eng::Point& anchor,
                 float x, float y) {
    LabelBM* label = LabelBM::create(value.c_str(), font);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPos(x, y);
    if (parent) parent->addChild(label, 1);
    return label;
}

}  // namespace

const char* AutoPlayPackPanel::pictureOf(int kind) {
    return kind == TYPE_PACK_DOG_CARE ? "guiAuto/icon_dog_care.png" : "guiAuto/icon_ufo.png";
}

const char* AutoPlayPackPanel::titleOf(int kind) {
    return kind == TYPE_PACK_DOG_CARE ? "title_gui_dog_care" : "title_gui_ufos";
}

std::string AutoPlayPackPanel::descriptionOf(int kind) {
    if (kind != TYPE_PACK_DOG_CARE) return text("txt_description_ufos_auto");
    // The first "@" becomes the discount; a text without one stays as it is.
    std::string description = text("txt_description_dog_care_auto");
    if (utility) utility->replace(description, "@", "50%");
    return description;
}

AutoPlayIntroParts AutoPlayPackPanel::buildIntro(eng::Node* parent, int kind, float w, float h) {
    AutoPlayIntroParts parts;
    parts.picture = new Image(parent, pictureOf(kind), -0.25f * w, -0.05f * h);
    parts.quote = new Image(parent, "guiAuto/quote.png", 0.15f * w, 0.1f * h);
    // The third argument limits the text to 80% of the quote picture's width, which is why the
    // quote is created first.
    parts.description = LabelBM::create(descriptionOf(kind).c_str(), FONT_SMALL,
                                        0.8f * parts.quote->getWidth(), eng::TextHAlignment::Center);
    if (parts.description) {
        parts.description->setAnchorPoint(eng::Point(0.5f, 0.5f));
        parts.description->setPos(0, 0.1f * parts.quote->getHeight());
        parts.quote->addChild(parts.description);
    }
    return parts;
}

// Meant to run once per panel: packButtons is appended to and not cleared. The owner is kept as a
// plain pointer and has to outlive the panel, which holds when the panel is a member of its
// screen.
void AutoPlayPackPanel::build(BaseGUI& owner, eng::Node* parent, TYPE_PACK_AUTO_PLAY packKind, float w,
                              float h) {
    screen = &owner;
    kind = packKind;
    buildIntro(parent, kind, w, h);
    AutoPlayConfigObject* settings = AutoPlayConfigObject::share();
    const auto& packs =
        kind == TYPE_PACK_DOG_CARE ? settings->getDogCareConfigList() : settings->getUfosConfiglist();
    float x = -0.315f * w;
    // Shows at most three packs, and fewer when the config list is shorter; an empty list leaves
    // the panel without buttons.
    for (int i = 0; i < 3 && i < static_cast<int>(packs.size()); ++i) {
        BaseButton* button = owner.addButton(kFirstPack + i, "guiAuto/btn_add.png", parent);
        button->addBehavior(new BubbleBehavior());
        button->setPosition(x, -0.39f * h);
        // The next button starts one button width plus 1.9% of the background width further right,
        // so the row follows the size of the artwork.
        x += button->image->getWidth() + 0.019f * w;
        packButtons.push_back(button);
        // The key is the button id minus kFirstPack, so button 101 finds pack 1 in onTouchPack().
        packByIndex[i] = packs[static_cast<size_t>(i)];
        auto* icon = new Image(button->image, "payment_gem/icon_gem_small.png", 0, 0);
        const float iw = icon->getWidth();
        // Offsets are multiples of the gem icon's width. With a 40 wide icon the gem sits at x
        // -40, the price ends at -80 because it is anchored on its right edge, and the duration
        // starts at -16.
        icon->setPos(-iw, 0);
        labelOn(button->image, Utility::convertIntLongToString(packs[static_cast<size_t>(i)].ruby),
                FONT_OUTLINE_SMALL, eng::Point(1, 0.5f), -iw - iw, 0);
        const std::string duration =
            "+" +
            (utility ? utility->convertToStringTime2(packs[static_cast<size_t>(i)].time) : std::string());
        labelOn(button->image, duration, FONT_OUTLINE_SMALL, eng::Point(0, 0.5f), -iw + 0.6f * iw, 0);
    }
    const float captionX = kind == TYPE_PACK_DOG_CARE ? -0.1f * w : -0.05f * w;
    timeCaption = labelOn(parent, text("time_remain_ranking"), FONT_OUTLINE_SMALL, eng::Point(0, 0.5f),
                          captionX, -0.15f * h);
    timeLabel = labelOn(parent, "00:00", FONT_OUTLINE_SMALL, eng::Point(0, 0.5f),
                        captionX + (timeCaption ? timeCaption->getWidth() : 0), -0.15f * h);
}

bool AutoPlayPackPanel::expired() const {
    AutoPlayObject* service = AutoPlayObject::share();
    return kind == TYPE_PACK_DOG_CARE ? service->isExpireDogCareAuto() : service->isExpireUfosAuto();
}

// An absolute moment on the same clock as GameClock::now(), not a length of time; updateTime()
// subtracts the two.
int AutoPlayPackPanel::endTime() const {
    AutoPlayObject* service = AutoPlayObject::share();
    return kind == TYPE_PACK_DOG_CARE ? service->getTimeDogCare() : service->getTimeUfos();
}

void AutoPlayPackPanel::stopPulse() {
    for (BaseButton* button : packButtons) button->image->stopAllActions();
}

bool AutoPlayPackPanel::refresh() {
    const bool runOut = expired();
    if (!runOut) {
        stopPulse();
        if (timeCaption) timeCaption->setText(text("time_remain_ranking").c_str());
    } else {
        for (BaseButton* button : packButtons) button->image->addEffNotifytint();
        if (timeCaption)
            timeCaption->setText(
                text(kind == TYPE_PACK_DOG_CARE ? "txt_exprire_time_dog_care" : "txt_expire_time_ufos")
                    .c_str());
    }
    if (timeLabel) {
        timeLabel->setVisible(!runOut);
        // The caption's text has just changed and with it its width, so the time has to be moved
        // to the caption's new right end.
        if (timeCaption) timeLabel->setPositionX(timeCaption->getPositionX() + timeCaption->getWidth());
    }
    return runOut;
}

void AutoPlayPackPanel::updateTime() {
    // A hidden timeLabel means the service has run out or the countdown has ended, so there is
    // nothing to redraw.
    if (!timeLabel || !screen || !screen->isVisible() || !timeLabel->isVisible()) return;
    const long long remain = endTime() - GameClock::now();
    // Covers a moment already past as well as exactly zero. Hiding the label stops further ticks
    // here, while the caption and the buttons keep their running look until the next refresh().
    if (remain < 1) {
        timeLabel->setText("0s");
        timeLabel->setVisible(false);
        return;
    }
    if (!utility) return;
    const std::string shown = kind == TYPE_PACK_DOG_CARE
                                  ? utility->convertToStringTime2(static_cast<int>(remain))
                                  : utility->convertToStringTime(static_cast<long>(remain));
    timeLabel->setText(shown.c_str());
}

void AutoPlayPackPanel::onTouchPack(int id) {
    if (!screen) return;
    BaseButton* button = screen->getButton(id);
    auto pack = packByIndex.find(id - kFirstPack);
    if (!button) return;
    // The order of the tests matters: the purchase is made before effMgr is looked at, so a
    // missing effect manager costs the effect and not the purchase.
    if (pack != packByIndex.end() && AutoPlayObject::share()->doBuyPack(pack->second, kind) && effMgr) {
        Image* image = button->image;
        // The image's position is given in its parent's space, so the parent does the conversion
        // to world space.
        const eng::Point at = image->getParent()->convertToWorldSpace(image->getPosition());
        // The price is negated to show a spending: a pack of 20 rubies passes -20.
        effMgr->addEffUseItem(eng::Point(at.x - image->getWidth() / 2, at.y), "ruby", -pack->second.ruby, 0,
                              3);
    }
    // Reached for a failed purchase too, so a tap on an existing button ends the pulse until
    // refresh() starts it again.
    stopPulse();
}
