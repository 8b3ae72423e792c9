#pragma once
// The keyboard's side: which delegate is attached, text typed into it, and keyboard notifications
// to every delegate. The host (or a test) drives it.
#include <string>
#include <vector>

#include "engine/label/IMEDelegate.h"

namespace eng {

class IMEDispatcher {
  public:
    static IMEDispatcher& getInstance();

    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* attached() const { return attached_; }

    void dispatchInsertText(const char* text, size_t length);
    void dispatchDeleteBackward();
    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

  private:
    IMEDispatcher() = default;
    template <class Fn>
    void notifyAll(Fn fn);

    std::vector<IMEDelegate*> delegates_;
    IMEDelegate* attached_ = nullptr;
};

}  // namespace eng
