/*
 * Drives a counting number and a caption, both children of one glow image, so moving or hiding the
 * glow moves or hides all three. init() builds the nodes, play() sets the range and shows them,
 * and updateTime() has to be called once a frame until it hides them again.
 */
#include "Effect/EffChangeTextNum.h"

#include <algorithm>

#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"

namespace {
// Counting stops this many steps past the target.
constexpr int kLinger = 50;
}  // namespace

void EffChangeTextNum::init(eng::Node* parent) {
    current_ = target_ = 0;
    glow_ = new Image("lucky_box/img_eff_box_lucky_item2.png");
    if (parent) parent->addChild(glow_);
    number_ = LabelBM::create(std::to_string(current_).c_str(), FONT_OUTLINE_LARGE);
    caption_ = LabelBM::create("", FONT_OUTLINE_LARGE);
    if (number_) glow_->addChild(number_);
    if (caption_) {
        glow_->addChild(caption_);
        caption_->setPos(0, glow_->getHeight() / 4);
    }
}

void EffChangeTextNum::play(int start, int target, const std::string& caption) {
    if (!number_) return;
    current_ = start;
    target_ = target;
    playing_ = 1;
    glow_->setVisible(true);
    number_->setText(std::to_string(current_).c_str());
    number_->setScale(1.5f);
    if (caption_) {
        caption_->setText(caption.c_str());
        // Above the enlarged number, clear of it.
        const float clear = (1.5f * number_->getHeight() + caption_->getHeight()) / 2;
        // Half the enlarged number plus half the caption: heights of 40 and 20 give (60 + 20) / 2
        // = 40, which wins over a quarter of a glow 120 high, 30.
        caption_->setPos(0, std::max(glow_->getHeight() / 4, clear));
    }
    playActionBgEff();
}

// Counts calls, not seconds. From 0 to 3 the text shows 1, 2, 3 and then stays while current_ runs
// on; at 54, which is 51 past the target, the glow is hidden.
void EffChangeTextNum::updateTime(float) {
    if (!playing_) return;
    ++current_;
    if (current_ <= target_) {
        number_->setText(std::to_string(current_).c_str());
    } else if (current_ - target_ > kLinger) {
        hide();
    }
}

void EffChangeTextNum::hide() {
    if (!glow_) return;
    glow_->stopAllActions();
    glow_->setVisible(false);
    playing_ = 0;
}

void EffChangeTextNum::playActionBgEff() {
    if (!glow_) return;
    glow_->stopAllActions();
    CScaleSprite* sprite = glow_->getSprite();
    if (!sprite) return;
    // Stopped first, so a repeated play() does not stack a second endless turn on the sprite.
    sprite->stopAllActions();
    sprite->runAction(eng::RepeatForever::create(eng::Spawn::create(
        eng::RotateBy::create(4.2f, 180),
        eng::Sequence::create(eng::FadeTo::create(1.5f, 100), eng::FadeTo::create(1.5f, 255)))));
}

void EffChangeTextNum::setPos(float x, float y) {
    if (glow_) glow_->setPos(x, y);
}
