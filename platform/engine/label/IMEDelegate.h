#pragma once
// Receives keyboard notifications and, while attached, the keyboard's text.
#include <string>

#include "engine/base/Rect.h"

namespace eng {

struct IMEKeyboardNotificationInfo {
    Rect begin;  // where the keyboard was
    Rect end;    // where it ends up
    float duration = 0;
};

class IMEDelegate {
  public:
    IMEDelegate();
    virtual ~IMEDelegate();

    virtual bool attachWithIME();
    virtual bool detachWithIME();

    // Asked before attaching or detaching; false refuses.
    virtual bool canAttachWithIME() { return false; }
    virtual bool canDetachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, size_t length) {}
    virtual void deleteBackward() {}
    virtual const std::string& getContentText();

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) {}
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) {}
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) {}
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) {}
};

}  // namespace eng
