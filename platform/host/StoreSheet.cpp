#include "host/StoreSheet.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/Touch.h"

namespace host {

namespace {

constexpr const char* kFont = "Helvetica";

// A label whose width is held inside `maxWidth` by a smaller font, never by cutting the text.
eng::LabelTTF* fittedLabel(const std::string& text, float size, float maxWidth, const eng::Color3B& colour) {
    eng::LabelTTF* label = eng::LabelTTF::create(text, kFont, size);
    if (!label) return nullptr;
    while (label->getContentSize().width > maxWidth && size > 10) {
        size -= 2;
        label->setFontSize(size);
    }
    label->setColor(colour);
    label->setAnchorPoint(eng::Point(0.5f, 0.5f));
    return label;
}

eng::Rect worldBox(const eng::Node* node) {
    if (!node) return eng::Rect();
    const eng::Point origin = node->convertToWorldSpace(eng::Point(0, 0));
    const eng::Point corner =
        node->convertToWorldSpace(eng::Point(node->getContentSize().width, node->getContentSize().height));
    return eng::Rect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
}

}  // namespace

StoreSheet* StoreSheet::create(const std::string& title, const std::string& price, Answer answer) {
    StoreSheet* sheet = new StoreSheet();
    if (!sheet->initSheet(title, price, std::move(answer))) {
        delete sheet;
        return nullptr;
    }
    sheet->autorelease();
    return sheet;
}

bool StoreSheet::initSheet(const std::string& title, const std::string& price, Answer answer) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 150), visible.width, visible.height)) return false;
    setPosition(director->getVisibleOrigin());
    answer_ = std::move(answer);

    // The sheet rises from the bottom edge, as the phone's store sheet does.
    const float w = std::min(visible.width * 0.6f, 600.0f);
    const float h = visible.height * 0.42f;
    eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(250, 250, 250, 255), w, h);
    if (!panel) return false;
    panel->setPosition(eng::Point((visible.width - w) / 2, 0));
    addChild(panel);

    const eng::Color3B ink(32, 32, 32);
    const eng::Color3B grey(96, 96, 96);
    if (eng::LabelTTF* store = fittedLabel("Stand-in store", 18, w * 0.9f, grey)) {
        store->setPosition(eng::Point(w / 2, h * 0.88f));
        panel->addChild(store);
    }
    if (eng::LabelTTF* name = fittedLabel(title, 28, w * 0.9f, ink)) {
        name->setPosition(eng::Point(w / 2, h * 0.68f));
        panel->addChild(name);
    }
    if (eng::LabelTTF* cost = fittedLabel(price, 26, w * 0.9f, ink)) {
        cost->setPosition(eng::Point(w / 2, h * 0.5f));
        panel->addChild(cost);
    }
    const float bw = w * 0.36f;
    const float bh = h * 0.22f;
    cancel_ = addButton("Cancel", eng::Color4B(200, 200, 200, 255), w * 0.27f, h * 0.2f, bw, bh);
    buy_ = addButton("Buy", eng::Color4B(40, 150, 70, 255), w * 0.73f, h * 0.2f, bw, bh);
    if (cancel_) panel->addChild(cancel_);
    if (buy_) panel->addChild(buy_);

    setTouchMode(eng::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

eng::LayerColor* StoreSheet::addButton(const char* text, const eng::Color4B& colour, float x, float y,
                                       float w, float h) {
    eng::LayerColor* button = eng::LayerColor::create(colour, w, h);
    if (!button) return nullptr;
    button->setPosition(eng::Point(x - w / 2, y - h / 2));
    const bool dark = colour.r + colour.g + colour.b < 384;
    if (eng::LabelTTF* label =
            fittedLabel(text, 24, w * 0.9f, dark ? eng::Color3B(255, 255, 255) : eng::Color3B(32, 32, 32))) {
        label->setPosition(eng::Point(w / 2, h / 2));
        button->addChild(label);
    }
    return button;
}

eng::Rect StoreSheet::buyBox() const {
    return worldBox(buy_);
}

eng::Rect StoreSheet::cancelBox() const {
    return worldBox(cancel_);
}

bool StoreSheet::ccTouchBegan(eng::Touch* touch, eng::Event*) {
    pressedOnBuy_ = buyBox().containsPoint(touch->getLocation());
    pressedOnCancel_ = cancelBox().containsPoint(touch->getLocation());
    return true;  // the sheet is modal: every touch is its own
}

void StoreSheet::ccTouchEnded(eng::Touch* touch, eng::Event*) {
    // A press counts where it began and ended on the same button, as a button's tap does.
    if (pressedOnBuy_ && buyBox().containsPoint(touch->getLocation())) {
        finish(true);
    } else if (pressedOnCancel_ && cancelBox().containsPoint(touch->getLocation())) {
        finish(false);
    }
    pressedOnBuy_ = pressedOnCancel_ = false;
}

void StoreSheet::keyBackClicked() {
    finish(false);
}

void StoreSheet::onEnter() {
    eng::LayerColor::onEnter();
    // In front of the game: the back key is the sheet's, not the game's.
    eng::Director::getInstance()->getKeypadDispatcher()->addFrontDelegate(this);
}

void StoreSheet::onExit() {
    eng::Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    if (answer_) {
        Answer answer = std::move(answer_);
        answer_ = nullptr;
        answer(false);
    }
    eng::LayerColor::onExit();
}

void StoreSheet::finish(bool buy) {
    if (!answer_) return;
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    setTouchEnabled(false);
    // The answer may free whoever holds the sheet; the sheet leaves the scene after it.
    retain();
    answer(buy);
    removeFromParent();
    release();
}

}  // namespace host
