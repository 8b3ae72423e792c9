#pragma once
// A one-field text input on a scale-9 background. A touch up inside (or sending it touch-up-inside)
// opens the keyboard: on the device the host's input dialog, here whatever the host or a test does
// with the box that is editing. Confirming stores the entry cut to the maximum length and sends
// text-changed, did-end and return; cancelling keeps the text and sends did-end and return. Text set
// from code is stored as given and sends nothing.
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {

class LabelTTF;
class Scale9Sprite;

class EditBox : public Control {
  public:
    enum class InputMode { Any = 0, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag {
        Password = 0,
        Sensitive,
        InitialCapsWord,
        InitialCapsSentence,
        InitialCapsAllCharacters
    };
    enum class ReturnType { Default = 0, Done, Send, Search, Go };

    static EditBox* create(const Size& size, Scale9Sprite* background);
    ~EditBox() override;
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);

    void setText(const char* text);
    const char* getText() const { return text_.c_str(); }
    void setFontName(const char* name);
    void setFontSize(int size);
    void setFontColor(const Color3B& color);
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return placeholder_.c_str(); }
    void setPlaceholderFontColor(const Color3B& color);
    // In UTF-8 characters; 0 or below: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // The keyboard. Opening sends did-begin; the entry ends with commitEntry or cancelEntry.
    void openKeyboard();
    void commitEntry(const std::string& text);
    void cancelEntry();
    bool isEditing() const { return editing() == this; }
    // The box whose keyboard is open, if any.
    static EditBox* editing();
    // The host shows its input dialog for the box; null leaves it to tests.
    using KeyboardPresenter = std::function<void(EditBox*)>;
    static void setKeyboardPresenter(KeyboardPresenter presenter);

    // What the box shows: the text (masked for passwords) or the placeholder.
    std::string getDisplayedText() const;

    void sendActionsForControlEvents(unsigned events) override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;
    void setContentSize(const Size& size) override;

  private:
    EditBox() = default;
    void refreshLabel();
    void finishEntry();

    std::string text_;
    std::string placeholder_;
    std::string fontName_ = "Arial";
    int fontSize_ = 20;
    Color3B fontColor_ = Color3B::white();
    Color3B placeholderColor_ = Color3B(128, 128, 128);
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::SingleLine;
    InputFlag inputFlag_ = InputFlag::InitialCapsAllCharacters;
    ReturnType returnType_ = ReturnType::Default;
    EditBoxDelegate* delegate_ = nullptr;
    Scale9Sprite* background_ = nullptr;
    LabelTTF* label_ = nullptr;
};

}  // namespace eng
