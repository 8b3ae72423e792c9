#include "Gui/CToast.h"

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
    setPosition(Point(visible.width / 2, visible.height / 5));
    setVisible(false);
    return true;
}

void CToast::showToast(const char* text, int seconds) {
    setVisible(true);
    label->setText(text ? text : "");
    backdrop->setContentSize(Size(label->getWidth() * 1.2f, label->getHeight()));
    // A new notice ends the running one's sequence; otherwise its end would hide this one early.
    stopAllActions();
    setOpacity(0);
    runAction(Sequence::create({FadeTo::fadeIn(0.5f), DelayTime::create(static_cast<float>(seconds)),
                                FadeTo::fadeOut(0.5f), CallFunc::create([this] { finishShow(); })}));
}
