#include "Effect/EffTextFly.h"

#include "LayerMgr.h"
#include "Utility/LabelBM.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"

void EffTextFly::creatEff(const eng::Point& point, const std::string& text, int layer) {
    fly(point, text, layer, FONT_OUTLINE_SMALL, nullptr);
}

void EffTextFly::creatEffFeedVereDaz(const eng::Point& point, const std::string& text, int) {
    const eng::Color3B green(0, 255, 0);
    fly(point, text, 2, FONT_OUTLINE_LARGE, &green);
}

void EffTextFly::creatEffMissVereDaz(const eng::Point& point, const std::string& text, int) {
    const eng::Color3B red(255, 0, 0);
    fly(point, text, 2, FONT_OUTLINE_LARGE, &red);
}

void EffTextFly::fly(const eng::Point& point, const std::string& text, int layer, int fontType,
                     const eng::Color3B* colour) {
    label_ = LabelBM::create(text.c_str(), static_cast<FontType>(fontType), -1, eng::TextHAlignment::Center);
    eng::Node* parent = layerMgr ? layerMgr->getLayerByIndex(layer) : nullptr;
    if (!label_ || !parent) return;
    if (colour) label_->setColor(*colour);
    label_->setVisible(false);
    parent->addChild(label_);
    label_->setVisible(true);
    label_->setPosition(point);
    label_->runAction(eng::Sequence::create(eng::MoveBy::create(1.5f, eng::Point(0, 50)),
                                            eng::FadeTo::create(0.5f, 0),
                                            eng::CallFunc::create([](eng::Node* node) {
                                                if (node) node->removeFromParent();
                                            })));
}

void EffTextFly::callBackFly(eng::Node* node) {
    if (node) node->removeFromParent();
}
