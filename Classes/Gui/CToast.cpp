#include "Gui/CToast.h"

#include <algorithm>

#include "Utility/LabelBM.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"

using namespace eng;

CToast* CToast::create() {
    auto* toast = new CToast();
    if (!toast->init()) {
        delete toast;
        return nullptr;
    }
    toast->autorelease();
    return toast;
}

bool CToast::init() {
    if (!ColorNode::init()) return false;
    Size visible = Director::getInstance()->getVisibleSize();
    label = LabelBM::create("tillora", FontType(1), visible.width, eng::TextHAlignment::Center);
    backdrop = LayerColor::create(Color4B(0, 0, 0, 150));
    if (!label || !backdrop) return false;
    label->setAnchorPoint(Point(0.5f, 0.5f));
    backdrop->setAnchorPoint(Point(0.5f, 0.5f));
    backdrop->setIgnoreAnchorPointForPosition(false);
    addChild(backdrop);
    addChild(label);
    // The fade of the toast reaches the strip and the text through the cascade.
    setCascadeOpacityEnabled(true);
    // In the band below a popup's background, near the frame's bottom edge: a fifth of the way up it
    // covered what a popup shows there, the prices of the second row of packs among them.
    setPosition(Point(visible.width / 2, kLineLift * label->getHeight()));
    setVisible(false);
    return true;
}

void CToast::showToast(const char* text, int seconds) {
    setVisible(true);
    label->setText(text ? text : "");
    backdrop->setContentSize(Size(textWidth() * 1.2f, label->getHeight()));
    // A new notice ends the running one's sequence; otherwise its end would hide this one early.
    stopAllActions();
    setOpacity(0);
    runAction(Sequence::create({FadeTo::fadeIn(0.5f), DelayTime::create(static_cast<float>(seconds)),
                                FadeTo::fadeOut(0.5f), CallFunc::create([this] { finishShow(); })}));
}

float CToast::textWidth() const {
    // The label wraps at the frame's width; its glyphs say how wide the text is.
    float left = 0, right = 0;
    bool any = false;
    for (const LabelBMFont::Glyph& glyph : label->glyphs()) {
        left = any ? std::min(left, glyph.quad.bl.x) : glyph.quad.bl.x;
        right = any ? std::max(right, glyph.quad.br.x) : glyph.quad.br.x;
        any = true;
    }
    return any ? (right - left) * label->getScaleX() : 0;
}
