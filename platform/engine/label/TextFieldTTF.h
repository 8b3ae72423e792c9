#pragma once
// A system-font label the keyboard types into. Its delegate may refuse attaching, detaching, each
// insertion and each deletion; an inserted line feed ends the entry (detaches).
#include <string>

#include "engine/label/IMEDelegate.h"
#include "engine/label/LabelTTF.h"

namespace eng {

class TextFieldTTF;

class TextFieldDelegate {
  public:
    virtual ~TextFieldDelegate() = default;
    // Each answers true to refuse.
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* field) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* field) { return false; }
    virtual bool onTextFieldInsertText(TextFieldTTF* field, const char* text, size_t length) { return false; }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* field, const char* deleted, size_t length) {
        return false;
    }
    virtual bool onDraw(TextFieldTTF* field) { return false; }
};

class TextFieldTTF : public LabelTTF, public IMEDelegate {
  public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setColorSpaceHolder(const Color3B& color);
    void setTextColor(const Color3B& color);
    // UTF-8 characters.
    int getCharCount() const { return static_cast<int>(charCount_); }
    void setString(const std::string& text) override;

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, size_t length) override;
    void deleteBackward() override;
    const std::string& getContentText() override { return text_; }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  protected:
    TextFieldTTF() = default;
    std::string displayedText() const override { return text_.empty() ? placeholder_ : text_; }

  private:
    void recolor();

    TextFieldDelegate* delegate_ = nullptr;
    std::string placeholder_;
    Color3B placeholderColor_ = Color3B(127, 127, 127);
    Color3B textColor_ = Color3B::white();
    size_t charCount_ = 0;
};

}  // namespace eng
