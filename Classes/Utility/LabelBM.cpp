/*
 * Builds bitmap-font labels whose font file and colour are chosen together by font type, and
 * animates them. Counting and blinking are scheduled callbacks that keep their progress in fields,
 * so starting one again restarts it from the beginning; pulses are one-off engine actions.
 * Blinking, pulsing and fitInto all write the same scale, so the last to run decides the size.
 */
#include "Utility/LabelBM.h"

#include "Utility/Utility.h"
#include "engine/action/DelayTime.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"

LabelBM* LabelBM::create(const char* text, FontType type, float width, eng::TextHAlignment alignment) {
    FontItem item = getFontItem(type);
    LabelBM* label = new LabelBM();
    // A null text becomes an empty label. On failure the label still holds its creation reference
    // and is released by hand; on success autorelease gives that reference up, so a caller who
    // keeps the label has to retain it or add it to a parent.
    if (!label->initWithString(text ? text : "", item.fontFile, width, alignment)) {
        eng::log("LabelBM::create: %s, %d", item.fontFile.c_str(), static_cast<int>(type));
        label->release();
        return nullptr;
    }
    label->setColor(item.color);
    label->autorelease();
    return label;
}

LabelBM::~LabelBM() = default;

FontItem LabelBM::getFontItem(FontType type) {
    const eng::Color3B brown(72, 38, 0), white(255, 255, 255);
    switch (type) {
        case FONT_SMALL:
            return {"font/small.fnt", brown};
        case FONT_OUTLINE_SMALL:
            return {"font/outline_small.fnt", white};
        case FONT_LARGE:
            return {"font/large.fnt", brown};
        case FONT_OUTLINE_LARGE:
            return {"font/outline_large.fnt", white};
        case FONT_NUMBER:
            return {"font/num_font.fnt", white};
    }
    return {"", white};
}

void LabelBM::setFontType(FontType type) {
    FontItem item = getFontItem(type);
    setFntFile(item.fontFile);
    setColor(item.color);
}

void LabelBM::doAction(int start, int end, int steps, std::string prefix, std::string suffix) {
    countStart = start;
    countEnd = end;
    countSteps = steps > 0 ? steps : 1;  // a count needs at least one step
    countPrefix = std::move(prefix);
    countSuffix = std::move(suffix);
    countValue = static_cast<float>(start);
    schedule(&LabelBM::onUpdateActionJump);
}

void LabelBM::showCount(long number) {
    setString(countPrefix + Utility::convertIntLongToString(number) + countSuffix);
}

// The first call already moves one step on: 0 to 10 in 4 steps adds 2.5 a call and shows 2, 5, 7
// and 10, then a clamped 10, and the next call settles on the end and unschedules. Equal start and
// end settle on the first call.
void LabelBM::onUpdateActionJump(float dt) {
    bool counting = (countStart < countEnd && countValue <= countEnd) ||
                    (countStart > countEnd && countValue >= countEnd);
    if (!counting) {
        countValue = static_cast<float>(countEnd);
        showCount(countEnd);
        unschedule(&LabelBM::onUpdateActionJump);
        return;
    }
    countValue = static_cast<float>(countValue + static_cast<double>(countEnd - countStart) / countSteps);
    long shown = static_cast<long>(countValue);
    if ((countStart < countEnd && shown > countEnd) || (countStart > countEnd && shown < countEnd))
        shown = countEnd;
    showCount(shown);
}

void LabelBM::pulse(float scale, float hold) {
    // Ends at scale 1, whatever the scale was before the pulse.
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, scale), eng::DelayTime::create(hold),
                                    eng::ScaleTo::create(0.2f, 1.0f)));
}

void LabelBM::doActionUp() {
    pulse(1.25f, 0.1f);
}

void LabelBM::doUpEff() {
    pulse(1.5f, 0.12f);
}

void LabelBM::doActionTwink() {
    blinkTimer = 0;
    blinkPhase = 0;
    schedule(&LabelBM::onUpdateActionTwink);
}

void LabelBM::cancelActionTwink() {
    unschedule(&LabelBM::onUpdateActionTwink);
    setScale(1.0f);
}

void LabelBM::onUpdateActionTwink(float dt) {
    blinkTimer += dt;
    // A phase lasts just over half a second; the first change is to green, the next to red and
    // larger.
    if (blinkTimer <= 0.5f) return;
    blinkPhase = (blinkPhase + 1) % 2;
    blinkTimer = 0;
    if (blinkPhase == 1) {
        setColor(eng::Color3B(0, 255, 0));
        setScale(1.0f);
    } else {
        setColor(eng::Color3B(255, 0, 0));
        setScale(1.1f);
    }
}

void LabelBM::fitInto(float width, float height, float largest) {
    const eng::Size size = getContentSize();
    float scale = largest;
    // Height is tested with the scale that width has already set, so it can only lower it further:
    // 200x50 in a 100x20 box goes to 0.5, then to 0.4. The tests against zero guard the divisions.
    if (size.width * scale > width && size.width > 0) scale = width / size.width;
    if (size.height * scale > height && size.height > 0) scale = height / size.height;
    setScale(scale);
}

LabelBM* LabelBM::createCentred(eng::Node* parent, const std::string& text, FontType font, float x, float y,
                                int z, float width) {
    LabelBM* made = create(text.c_str(), font, width, eng::TextHAlignment::Center);
    if (!made) return nullptr;
    made->setAnchorPoint(eng::Point(0.5f, 0.5f));
    made->setPos(x, y);
    if (parent) parent->addChild(made, z);
    return made;
}
