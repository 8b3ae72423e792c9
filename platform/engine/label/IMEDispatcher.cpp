/*
 * Keeps the list of living delegates and at most one attached delegate, which alone receives typed
 * text and deletions. Keyboard notifications go to the whole list instead. The pointers are not
 * owned: a delegate must be removed before it dies, which its base destructor does.
 */
#include "engine/label/IMEDispatcher.h"

#include <algorithm>

namespace eng {

IMEDispatcher& IMEDispatcher::getInstance() {
    static IMEDispatcher dispatcher;
    return dispatcher;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (delegate && std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end())
        delegates_.push_back(delegate);
}

// Sends no didDetachWithIME: when the base destructor calls this, the derived part of the delegate
// is already gone.
void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
    if (attached_ == delegate) attached_ = nullptr;
}

// Only a registered delegate can attach, and attaching the current one again succeeds without
// callbacks. The old delegate may refuse to let go; once it has gone, a refusal by the new one
// leaves nothing attached.
bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end())
        return false;
    if (attached_ == delegate) return true;
    if (attached_) {
        if (!attached_->canDetachWithIME()) return false;
        IMEDelegate* old = attached_;
        // Cleared before the callback, so that attached() no longer names the old delegate while
        // it is being told.
        attached_ = nullptr;
        old->didDetachWithIME();
    }
    if (!delegate->canAttachWithIME()) return false;
    attached_ = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || attached_ != delegate || !delegate->canDetachWithIME()) return false;
    attached_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t length) {
    if (attached_ && text && length) attached_->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (attached_) attached_->deleteBackward();
}

// Looks each delegate up again just before its call, so one removed during the round is skipped;
// one added during it is not told until the next.
template <class Fn>
void IMEDispatcher::notifyAll(Fn fn) {
    // A copy: a delegate may go away while it is told.
    std::vector<IMEDelegate*> list = delegates_;
    for (IMEDelegate* d : list)
        if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) fn(d);
}

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardDidShow(info); });
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardDidHide(info); });
}

}  // namespace eng
