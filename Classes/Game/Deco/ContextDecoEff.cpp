/*
 * Shows one production decoration at a time, and decoShow is both the link to it and the sign that
 * the window is in use. Opening sets the picture, runs one countdown refresh and only then places
 * the window and fills its texts. After that the per-frame update rereads the remaining time until
 * it drops below one second and the window closes. Closing forgets the decoration, so nothing is
 * read from it afterwards.
 */
#include "Game/Deco/ContextDecoEff.h"

#include <algorithm>

#include "Game/Deco/DecoEffect.h"
#include "Game/Deco/DecoEffectObject.h"
#include "Game/Deco/DecoItem.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

namespace {
enum ImageId { kBackground = 0, kProduct = 1, kTooltip = 2 };

std::string localised(const std::string& key) {
    return CCLocalizedString(key.c_str(), key.c_str());
}

// The production effect of a placed decoration, or none.
DecoEffectObject* productionOf(DecoItem* deco) {
    DecoEffectObject* state = deco ? deco->getDecoEffObj() : nullptr;
    const DecoEffect* effect = state ? state->getDecoEffect() : nullptr;
    return effect && effect->isDecoEffProdcut() ? state : nullptr;
}
}  // namespace

// Builds the parts once, hidden. The background's size is kept because the countdown, the info
// button and the later placing are all measured from it.
void ContextDecoEff::initGUI() {
    Image* bg = addImage("context/imageBgProduce.png", kBackground, 0, 0);
    widthBg = bg->getWidth();
    heightBg = bg->getHeight();

    imgProduct = new Image(bg, "product/icon_product_default.png", 0, 0);

    lbTime = LabelBM::create("00:00", FontType(1), -1, eng::TextHAlignment::Center);
    if (lbTime) {
        bg->addChild(lbTime);
        // The label rests on the background's top edge; placeTooltip() counts on this when it
        // works out where the countdown ends.
        lbTime->setPos(0, heightBg / 2 + lbTime->getHeight() / 2);
    }

    btnInfo = addButton(kInfoButton, "context/btn_notify.png");
    btnInfo->setPosition(widthBg, 0);
    btnInfo->addBehavior(new BubbleBehavior());

    imgTooltip = addImage("context/imageBgTooltip.png", kTooltip, 0, 0);
    const float tooltipHeight = imgTooltip->getHeight();
    lbNameDeco = LabelBM::create("name", FontType(1), -1, eng::TextHAlignment::Center);
    if (lbNameDeco) {
        // An anchor above 1 hangs the name below the tooltip's top edge by a fifth of its own
        // height.
        lbNameDeco->setAnchorPoint(eng::Point(0.5f, 1.2f));
        imgTooltip->addChild(lbNameDeco);
        lbNameDeco->setPos(0, tooltipHeight / 2);
    }
    // The description wraps inside the tooltip, as the item tooltip's does.
    lbDetail =
        LabelBM::create("max", FontType(0), 0.9f * imgTooltip->getWidth(), eng::TextHAlignment::Center);
    if (lbDetail) {
        lbDetail->setAnchorPoint(eng::Point(0.5f, 0.7f));
        imgTooltip->addChild(lbDetail);
        lbDetail->setPos(0, 0);
    }
    imgTooltip->setVisible(false);
    setVisible(false);
}

void ContextDecoEff::setVisible(bool visible) {
    BaseGUI::setVisible(visible);
    // Clearing the pointer here covers every way of closing, including the countdown's own.
    if (!visible) decoShow = nullptr;
    // Hidden on opening as well as closing, so a tooltip left up when the window closed under a
    // held button does not come back with the next decoration.
    if (imgTooltip) imgTooltip->setVisible(false);
}

// A decoration without a production effect changes nothing, even when the window is already open
// for another one.
void ContextDecoEff::initWithDecoItem(DecoItem* deco) {
    DecoEffectObject* production = productionOf(deco);
    if (!production || !imgProduct) return;
    const std::string item = production->getIdItemEff();
    // A random product has no icon to announce, so a neutral picture stands in; an id such as
    // "egg" would give "product/egg.png".
    productPicture = item == "random" ? "icon_none.png" : "product/" + item + ".png";
    imgProduct->setImage(productPicture);
    // Set before the refresh, which reads the decoration from this field and not from a parameter.
    decoShow = deco;
    setVisible(true);
    // A product already waiting closes the window again at once.
    refreshTimeCount();
    // The refresh may have closed the window and cleared the field, which leaves nothing to place
    // or label.
    if (!decoShow) return;
    setPosByDeco(deco);
    // The text key is the type id plus a suffix; a missing translation falls back to the key
    // itself.
    if (lbNameDeco) lbNameDeco->setText(localised(deco->getTypeId() + "_name").c_str());
    if (lbDetail) lbDetail->setText(localised(deco->getTypeId() + "_detail_tab").c_str());
}

void ContextDecoEff::updateTime() {
    if (isVisible()) refreshTimeCount();
}

void ContextDecoEff::refreshTimeCount() {
    DecoEffectObject* production = productionOf(decoShow);
    if (!production) return;
    const long long remaining = production->getTimeRemainCanHarvest();
    // Less than a whole second left counts as ready, so the countdown does not show zero.
    if (remaining < 1) {
        setVisible(false);
        return;
    }
    if (lbTime && utility)
        lbTime->setText(utility->convertToStringTime3(static_cast<long>(remaining)).c_str());
}

void ContextDecoEff::setPosByDeco(DecoItem* deco) {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (!deco || !map) return;
    const eng::Point at = map->logicToScreen(deco->getPosLogic());
    // Half a background height below the decoration's screen point, which brings the window's top
    // edge level with that point.
    setPos(at.x, at.y - heightBg / 2);
    placeTooltip();
}

// Above the countdown, clear of it and of the info button being held; below the window where the
// frame's top leaves no room above. Laid on the window's middle it hid both.
void ContextDecoEff::placeTooltip() {
    if (!imgTooltip) return;
    const float gap = 0.05f * heightBg;
    const float half = imgTooltip->getHeight() / 2;
    const float timeTop = heightBg / 2 + (lbTime ? lbTime->getHeight() : 0);
    const eng::Size frame = eng::Director::getInstance()->getVisibleSize();
    const eng::Point at = getPos();
    // The tooltip is placed relative to the window. With a background 100 high, a label of 20 and
    // a tooltip of 80, the gap is 5 and y is 70 + 5 + 40 = 115. For a window at 500 in a frame 640
    // high the top would reach 655, so y becomes -50 - 5 - 40 = -95.
    float y = timeTop + gap + half;
    if (at.y + y + half > frame.height) y = -heightBg / 2 - gap - half;
    // Whole on the frame across too: a decoration near the frame's side keeps its tooltip in view.
    const float halfW = imgTooltip->getWidth() / 2;
    // Clamps the middle in screen terms, then turns it back into an offset: a tooltip 200 wide
    // over a window at x = 30 is moved to 100, an offset of 70. The inner max keeps the upper
    // bound from falling below the lower one in a frame narrower than the tooltip, which
    // std::clamp does not allow.
    const float x = std::clamp(at.x, halfW, std::max(halfW, frame.width - halfW)) - at.x;
    imgTooltip->setPos(x, y);
}

// Touch and release work as a pair: the tooltip stays up just as long as the info button is held.
void ContextDecoEff::onButtonTouched(int id, eng::Touch*) {
    if (id == kInfoButton && imgTooltip) imgTooltip->setVisible(true);
}

void ContextDecoEff::onButtonRelease(int id, eng::Touch*) {
    if (id == kInfoButton && imgTooltip) imgTooltip->setVisible(false);
}
