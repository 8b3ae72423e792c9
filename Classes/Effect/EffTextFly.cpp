/*
 * Puts a short text on a layer, lets it rise 50 units in 1.5 seconds and fade out in another half
 * second, after which the label takes itself off its parent. The three public entry points differ
 * in font, colour and layer, and all go through fly(). The closing closure captures nothing of
 * this object, so the object itself may be gone long before the text is.
 */
#include "Effect/EffTextFly.h"

#include <algorithm>

#include "LayerMgr.h"
#include "Utility/LabelBM.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"

void EffTextFly::creatEff(const eng::Point& point, const std::string& text, int layer) {
    fly(point, text, layer, FONT_OUTLINE_SMALL, nullptr);
}

// The layer is fixed at 2 and the last argument is ignored, unlike creatEff, which uses the layer
// it is given.
void EffTextFly::creatEffFeedVereDaz(const eng::Point& point, const std::string& text, int) {
    const eng::Color3B green(0, 255, 0);
    fly(point, text, 2, FONT_OUTLINE_LARGE, &green);
}

void EffTextFly::creatEffMissVereDaz(const eng::Point& point, const std::string& text, int) {
    const eng::Color3B red(255, 0, 0);
    fly(point, text, 2, FONT_OUTLINE_LARGE, &red);
}

// A text flown from a point near the frame's edge (a tap on the map's border, a panel's corner)
// is moved in just enough to be read whole all the way up. One from a point off the frame is
// nobody's to read and stays where it was put.
eng::Point EffTextFly::insideFrame(const eng::Point& point) const {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Point origin = director->getVisibleOrigin();
    const eng::Size size = director->getVisibleSize();
    if (point.x < origin.x || point.x > origin.x + size.width || point.y < origin.y ||
        point.y > origin.y + size.height)
        return point;
    const float halfWidth = label_->getWidth() / 2, halfHeight = label_->getHeight() / 2;
    // When the label is larger than the room left for it, low exceeds high and the middle of the
    // two is taken, so that it overhangs both sides alike.
    const auto within = [](float v, float low, float high) {
        return low > high ? (low + high) / 2 : std::min(std::max(v, low), high);
    };
    // The upper limit also leaves room for the rise. In a frame 640 high starting at 0, a label 40
    // high starts at 570 at most, so 50 higher its top edge just meets 640.
    return eng::Point(within(point.x, origin.x + halfWidth, origin.x + size.width - halfWidth),
                      within(point.y, origin.y + halfHeight, origin.y + size.height - kRise - halfHeight));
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
    // insideFrame() measures label_, so the label must exist by now.
    label_->setPosition(insideFrame(point));
    label_->runAction(eng::Sequence::create(eng::MoveBy::create(1.5f, eng::Point(0, kRise)),
                                            eng::FadeTo::create(0.5f, 0),
                                            eng::CallFunc::create([](eng::Node* node) {
                                                if (node) node->removeFromParent();
                                            })));
}

void EffTextFly::callBackFly(eng::Node* node) {
    if (node) node->removeFromParent();
}
