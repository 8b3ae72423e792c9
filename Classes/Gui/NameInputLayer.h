#pragma once
// The development build's one-line input of the user id the login uses, shown on the loading
// screen. It is compiled out of release builds, so no release build can log in as a typed id.
#ifndef NDEBUG

#include <string>

#include "Gui/KeyboardNotificationLayer.h"
#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/label/TextFieldTTF.h"

class NameInputLayer : public KeyboardNotificationLayer, public eng::TextFieldDelegate {
  public:
    static NameInputLayer* create(const char* backgroundFrame);
    ~NameInputLayer() override;

    static bool isValidName(const char* text) { return text && *text; }
    void callbackRemoveNodeWhenDidAction(eng::Node* node) { removeChild(node, true); }

    void onEnter() override;
    void onExit() override;
    void onClickTrackNode(bool clicked) override;

    bool onTextFieldAttachWithIME(eng::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(eng::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(eng::TextFieldTTF* sender, const char* text, size_t length) override;
    bool onTextFieldDeleteBackward(eng::TextFieldTTF* sender, const char* text, size_t length) override;
    bool onDraw(eng::TextFieldTTF* sender) override { return false; }

    eng::TextFieldTTF* getTextField() const { return textField; }

  private:
    explicit NameInputLayer(const char* frame) : backgroundFrame(frame ? frame : "") {}
    // A red letter that flies in (insertion) or away (deletion) and then removes itself.
    void flyLetter(const std::string& text, bool inserted);

    eng::TextFieldTTF* textField = nullptr;
    eng::RefPtr<eng::Action> blink;
    bool blinking = false;
    int charLimit = 30;
    std::string backgroundFrame;
    std::string savedText;
    float fontSize = 0.0f;
};

#endif
