#ifndef NDEBUG

#include "Gui/NameInputLayer.h"

#include <cstdlib>

#include "Gui/CScaleSprite.h"
#include "Utility/DataUtility.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/label/LabelTTF.h"

using namespace eng;

namespace {
const char* const kUserKey = "_user";
const char* const kFont = "aria";
}  // namespace

NameInputLayer* NameInputLayer::create(const char* backgroundFrame) {
    auto* layer = new NameInputLayer(backgroundFrame);
    layer->autorelease();
    return layer;
}

NameInputLayer::~NameInputLayer() = default;

void NameInputLayer::onEnter() {
    KeyboardNotificationLayer::onEnter();
    float visibleH = Director::getInstance()->getVisibleSize().height;
    CScaleSprite* background = CScaleSprite::create(backgroundFrame.c_str());
    float w = background ? background->getWidth() : 0.0f;
    float h = background ? background->getHeight() : 0.0f;
    Point at(h / 5, visibleH - h / 5);
    if (background) {
        addChild(background);
        background->setAnchorPoint(Point(0.0f, 1.0f));
        background->setPosition(at);
    }
    inputRect = Rect(at.x, at.y - h, w, h);

    charLimit = 30;
    fontSize = h * 0.75f;
    blink = RepeatForever::create(Sequence::create({FadeTo::fadeOut(0.25f), FadeTo::fadeIn(0.25f)}));
    blinking = false;

    textField = TextFieldTTF::textFieldWithPlaceHolder("<Player name>", kFont, fontSize);
    addChild(textField);
    textField->setColor(Color3B(255, 255, 255));
    textField->setDelegate(this);
    textField->setAnchorPoint(Point(0.5f, 0.5f));
    textField->setPosition(at + Point(w / 2, -h / 2));

    std::string text = DataUtility::sharedUserDefault()->getStringForKey(kUserKey, "-1");
    if (text.empty()) {
        text = "-1";
        DataUtility::sharedUserDefault()->setStringForKey(kUserKey, text);
    }
    textField->setString(text.c_str());
    trackNode = textField;
}

void NameInputLayer::onExit() {
    KeyboardNotificationLayer::onExit();
    blink = nullptr;
}

void NameInputLayer::onClickTrackNode(bool clicked) {
    if (!textField) return;
    if (clicked) {
        textField->attachWithIME();
    } else {
        textField->detachWithIME();
    }
}

bool NameInputLayer::onTextFieldAttachWithIME(TextFieldTTF* sender) {
    if (!blinking && blink) {
        textField->runAction(blink);
        blinking = true;
    }
    savedText = textField->getString();
    return false;
}

bool NameInputLayer::onTextFieldDetachWithIME(TextFieldTTF* sender) {
    if (blinking) {
        textField->stopAction(blink);
        textField->setOpacity(255);
        blinking = false;
    }
    std::string text = textField->getString();
    log("onTextFieldDetachWithIME: '%s',%d", text.c_str(), static_cast<int>(text.size()));
    if (isValidName(text.c_str())) {
        DataUtility::sharedUserDefault()->setStringForKey(kUserKey, text);
    } else {
        textField->setString(savedText);
    }
    return false;
}

bool NameInputLayer::onTextFieldInsertText(TextFieldTTF* sender, const char* text, size_t length) {
    if (!text || length == 0) return false;
    if (text[0] == '\n') return false;
    if (text[0] == '"' || text[0] == ';' || text[0] == '?') return true;
    if (textField->getCharCount() >= charLimit) return true;
    flyLetter(std::string(text, length), true);
    return false;
}

bool NameInputLayer::onTextFieldDeleteBackward(TextFieldTTF* sender, const char* text, size_t length) {
    if (text && length > 0) flyLetter(std::string(text, length), false);
    return false;
}

void NameInputLayer::flyLetter(const std::string& text, bool inserted) {
    LabelTTF* letter = LabelTTF::create(text, kFont, fontSize);
    if (!letter) return;
    addChild(letter);
    letter->setColor(Color3B(255, 0, 0));
    Size visible = Director::getInstance()->getVisibleSize();
    Point fieldAt = textField->getPosition();
    float fieldW = textField->getContentSize().width;
    FiniteTimeAction* motion;
    if (inserted) {
        Point end = fieldAt;
        if (textField->getCharCount() > 0) end.x += fieldW / 2;
        letter->setPosition(Point(end.x, visible.height - 2 * letter->getContentSize().height));
        letter->setScale(8);
        motion = Spawn::create({MoveTo::create(0.5f, end), ScaleTo::create(0.5f, 1), FadeTo::fadeOut(0.5f)});
    } else {
        letter->setPosition(Point(fieldAt.x + (fieldW - letter->getContentSize().width) / 2, fieldAt.y));
        Point end(0, visible.height * (0.5f - static_cast<float>(std::rand()) / 4294967296.0f));
        float turn = std::rand() % 2 ? 360.0f : -360.0f;
        motion = Spawn::create(
            {MoveTo::create(1, end), Repeat::create(RotateBy::create(0.2f, turn), 5), FadeTo::fadeOut(1)});
    }
    letter->runAction(Sequence::create(
        {motion, CallFunc::create([this, letter] { callbackRemoveNodeWhenDidAction(letter); })}));
}

#endif
