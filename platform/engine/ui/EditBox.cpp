#include "engine/ui/EditBox.h"

#include "engine/label/LabelTTF.h"
#include "engine/label/Utf8.h"
#include "engine/ui/Scale9Sprite.h"

namespace eng {
namespace {

EditBox*& editingBox() {
    static EditBox* box = nullptr;
    return box;
}

EditBox::KeyboardPresenter& presenter() {
    static EditBox::KeyboardPresenter p;
    return p;
}

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* box = new EditBox();
    if (box->initWithSizeAndBackgroundSprite(size, background)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

EditBox::~EditBox() {
    if (editingBox() == this) editingBox() = nullptr;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
    if (!Control::init()) return false;
    background_ = background;
    if (background_) {
        background_->setAnchorPoint(Point());
        addChild(background_, -1);
    }
    label_ = LabelTTF::create("", fontName_, static_cast<float>(fontSize_));
    label_->setAnchorPoint(Point(0, 0.5f));
    addChild(label_);
    setContentSize(size);
    refreshLabel();
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Control::setContentSize(size);
    if (background_) background_->setPreferredSize(size);
    if (label_) label_->setPosition(Point(size.height * 0.2f, size.height / 2));
}

EditBox* EditBox::editing() {
    return editingBox();
}

void EditBox::setKeyboardPresenter(KeyboardPresenter p) {
    presenter() = std::move(p);
}

void EditBox::setText(const char* text) {
    text_ = text ? text : "";
    refreshLabel();
}

void EditBox::setFontName(const char* name) {
    fontName_ = name ? name : "";
    if (label_) label_->setFontName(fontName_);
}

void EditBox::setFontSize(int size) {
    fontSize_ = size;
    if (label_) label_->setFontSize(static_cast<float>(size));
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    refreshLabel();
}

void EditBox::setPlaceHolder(const char* text) {
    placeholder_ = text ? text : "";
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderColor_ = color;
    refreshLabel();
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refreshLabel();
}

std::string EditBox::getDisplayedText() const {
    if (text_.empty()) return placeholder_;
    if (inputFlag_ == InputFlag::Password) return std::string(utf8Length(text_), '*');
    return text_;
}

void EditBox::refreshLabel() {
    if (!label_) return;
    label_->setString(getDisplayedText());
    label_->setColor(text_.empty() ? placeholderColor_ : fontColor_);
}

void EditBox::openKeyboard() {
    if (editingBox() == this) return;
    // Another box that was editing ends as if cancelled.
    if (editingBox()) editingBox()->cancelEntry();
    editingBox() = this;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
    if (presenter()) presenter()(this);
}

void EditBox::commitEntry(const std::string& text) {
    if (editingBox() != this) return;
    editingBox() = nullptr;
    retain();
    text_ = maxLength_ > 0 ? utf8Truncate(text, static_cast<size_t>(maxLength_)) : text;
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
    finishEntry();
    release();
}

void EditBox::cancelEntry() {
    if (editingBox() != this) return;
    editingBox() = nullptr;
    retain();
    finishEntry();
    release();
}

void EditBox::finishEntry() {
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::sendActionsForControlEvents(unsigned events) {
    Control::sendActionsForControlEvents(events);
    if (events & EventTouchUpInside) openKeyboard();
}

bool EditBox::ccTouchBegan(Touch* touch, Event* event) {
    if (!isEnabled() || !hasVisibleParents() || !isTouchInside(touch)) return false;
    setHighlighted(true);
    sendActionsForControlEvents(EventTouchDown);
    return true;
}

void EditBox::ccTouchMoved(Touch* touch, Event* event) {}

void EditBox::ccTouchEnded(Touch* touch, Event* event) {
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventTouchUpInside : EventTouchUpOutside);
}

void EditBox::ccTouchCancelled(Touch* touch, Event* event) {
    setHighlighted(false);
    sendActionsForControlEvents(EventTouchCancel);
}

void EditBox::onExit() {
    // A box leaving the screen takes its open keyboard with it.
    if (editingBox() == this) cancelEntry();
    Control::onExit();
}

}  // namespace eng
