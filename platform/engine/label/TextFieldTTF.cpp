#include "engine/label/TextFieldTTF.h"

#include "engine/label/Utf8.h"

namespace eng {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder,
                                                     const std::string& fontName, float fontSize) {
    auto* field = new TextFieldTTF();
    field->placeholder_ = placeholder;
    if (!field->initWithString("", fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top)) {
        delete field;
        return nullptr;
    }
    field->recolor();
    field->autorelease();
    return field;
}

void TextFieldTTF::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    rebuild();
    recolor();
}

void TextFieldTTF::setColorSpaceHolder(const Color3B& color) {
    placeholderColor_ = color;
    recolor();
}

void TextFieldTTF::setTextColor(const Color3B& color) {
    textColor_ = color;
    recolor();
}

void TextFieldTTF::recolor() {
    setColor(text_.empty() ? placeholderColor_ : textColor_);
}

void TextFieldTTF::setString(const std::string& text) {
    charCount_ = utf8Length(text);
    LabelTTF::setString(text);
    recolor();
}

bool TextFieldTTF::canAttachWithIME() {
    return !(delegate_ && delegate_->onTextFieldAttachWithIME(this));
}

bool TextFieldTTF::canDetachWithIME() {
    return !(delegate_ && delegate_->onTextFieldDetachWithIME(this));
}

void TextFieldTTF::insertText(const char* text, size_t length) {
    std::string typed(text, length);
    size_t newline = typed.find('\n');
    // Only well-formed characters are typed: the field's limit counts characters, and malformed bytes
    // would pass it without end.
    std::string before = utf32ToUtf8(utf8ToUtf32(typed.substr(0, newline)));
    if (!before.empty() &&
        !(delegate_ && delegate_->onTextFieldInsertText(this, before.c_str(), before.size()))) {
        setString(text_ + before);
    }
    if (newline == std::string::npos) return;
    // A line feed ends the entry, unless the delegate refuses it.
    if (delegate_ && delegate_->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    if (text_.empty()) return;
    std::string kept = utf8DropLast(text_);
    std::string deleted = text_.substr(kept.size());
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), deleted.size())) return;
    setString(kept);
}

void TextFieldTTF::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (delegate_ && delegate_->onDraw(this)) return;
    LabelTTF::draw(renderer, nodeToWorld);
}

}  // namespace eng
