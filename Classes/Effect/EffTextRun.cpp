/*
 * Runs one line of text again and again across a band two thirds of the screen wide and a quarter
 * high. initEff() builds band and label and starts the endless action, and callBackTextRun() sets
 * the label back to its start after each pass. Before initEff() the setters find null pointers and
 * do nothing.
 */
#include "Effect/EffTextRun.h"

#include "Effect/RectNode.h"
#include "LayerMgr.h"
#include "Utility/LabelBM.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"

EffTextRun::~EffTextRun() = default;

void EffTextRun::initEff(const std::string& text) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    band_ = eng::RefPtr<RectNode>::adopt(new RectNode());
    band_->initRect(eng::Point(0, 0), eng::Rect(0, 0, visible.width * 2 / 3, visible.height / 4));
    label_ = LabelBM::create(text.c_str(), FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    if (label_) {
        band_->addChild(label_);
        label_->setAnchorPoint(eng::Point(0, 0.5f));
        label_->setPosition(eng::Point(-label_->getWidth(), visible.height / 8));
        // The distance covers the band and the label itself: with a band of 640 and a label of 100
        // the text goes from -100 to 640, from wholly outside on the left to wholly outside on the
        // right.
        const float run = band_->getRect().size.width + label_->getWidth();
        label_->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveBy::create(7.5f, eng::Point(run, 0)),
                                  eng::CallFunc::create(this, &EffTextRun::callBackTextRun, nullptr))));
    }
    band_->setParent(layerMgr ? layerMgr->getLayerByIndex(3) : nullptr);
}

void EffTextRun::setPos(const eng::Point& point) {
    if (band_) band_->setPosition(point);
}

void EffTextRun::setText(const std::string& text) {
    if (label_) label_->setText(text.c_str());
}

// MoveBy is relative, so without this reset each repeat would carry the text further right. The
// width is read afresh because setText() may have changed it.
void EffTextRun::callBackTextRun(eng::Node*, void*) {
    if (!label_) return;
    label_->setPosition(
        eng::Point(-label_->getWidth(), eng::Director::getInstance()->getVisibleSize().height / 8));
}
