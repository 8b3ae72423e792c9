/*
 * Shows a spent item as an icon with its signed count, which after a delay sinks, shrinks and half
 * fades for 0.75 seconds and is then removed. The static helpers pick the picture, build the icon
 * and update the HUD counter without touching any object state, so EffUseItemList uses two of them
 * for its own sequence.
 */
#include "Effect/EffUseItem.h"

#include <cstdlib>

#include "Game/Hud/GUIExpInfo.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "ResMgr/ResMgr.h"
#include "Utility/Config.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"

std::string EffUseItem::iconOf(const std::string& itemId, bool toolRule) {
    if (itemId == "gold") return "guiInfo/iconGold.png";
    if (itemId == "ruby") return "payment_gem/icon_gem.png";
    const size_t underscore = itemId.find('_');
    // With the tool rule, an id such as "mineMap/tool_3" is already the name of its picture and is
    // returned as it stands. Without the rule it would become "product/mineMap/tool_3.png".
    if (toolRule && underscore != std::string::npos && itemId.substr(0, underscore) == "mineMap/tool")
        return itemId;
    return "product/" + itemId + ".png";
}

eng::Node* EffUseItem::makeIcon(const eng::Point& point, const std::string& itemId, int count, bool toolRule,
                                eng::Node* parent) {
    CScaleSprite* sprite = ResMgr::getSprite(iconOf(itemId, toolRule).c_str());
    if (!sprite) return nullptr;
    if (parent) parent->addChild(sprite);
    sprite->setPosition(eng::Point(point.x, point.y + sprite->getHeight()));
    // The magnitude is formatted first and the minus put in front afterwards, so pointNumber() is
    // not handed a negative number.
    std::string text = utility ? utility->pointNumber(std::labs(count)) : std::to_string(std::labs(count));
    if (count < 0) text = "-" + text;
    if (LabelBM* label = LabelBM::create(text.c_str(), FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center)) {
        // Anchored at its left middle and placed at the icon's right edge, the count follows the
        // icon as its child through every move and scaling.
        label->setAnchorPoint(eng::Point(0, 0.5f));
        label->setPos(sprite->getContentSize().width, sprite->getContentSize().height / 2);
        sprite->addChild(label);
    }
    return sprite;
}

void EffUseItem::countDown(const std::string& itemId, int count) {
    GUIExpInfo* exp = guiMgr ? guiMgr->expInfo : nullptr;
    if (!exp || itemId == "gold" || itemId == "ruby") return;
    // Stores 3 and 7 go to the silo text and any other number to the warehouse text, including the
    // 0 used when there is no config. The count is passed on with its sign.
    const int store = config ? config->getIdStoreByType(itemId) : 0;
    if (store == 3 || store == 7) {
        exp->updateTextSilo(count);
    } else {
        exp->updateTextWare(count);
    }
}

void EffUseItem::creatEff(const eng::Point& point, const std::string& itemId, int count, float delay,
                          int layer) {
    eng::Node* icon =
        makeIcon(point, itemId, count, true, layerMgr ? layerMgr->getLayerByIndex(layer) : nullptr);
    if (icon) {
        // Three quarters of the height as drawn: a picture 80 high at scale 0.5 sinks by 30.
        const float sink = -0.75f * icon->getContentSize().height * icon->getScaleY();
        icon->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay),
            eng::Spawn::create(eng::MoveBy::create(0.75f, eng::Point(0, sink)),
                               eng::ScaleTo::create(0.75f, 0.5f), eng::FadeTo::create(0.75f, 127)),
            eng::CallFunc::create([](eng::Node* node) {
                if (node) node->removeFromParent();
            })));
    }
    // This stands outside the delay and the icon check, so the counter changes immediately and
    // also when the picture is missing.
    countDown(itemId, count);
}

void EffUseItem::callBackFly(eng::Node* node) {
    if (node) node->removeFromParent();
}
