/*
 * Delivers the back key to the registered delegates, or only to the newest front one while there
 * is one. A delegate sits at most once in the two lists together. Those that derive from Ref are
 * retained from registration to removal; others are held as plain pointers, and the delegate's
 * base destructor takes them out through forget on the dispatcher that current() returns.
 */
#include "engine/touch/KeypadDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/touch/KeypadDelegate.h"

namespace eng {
namespace {
KeypadDispatcher* g_current = nullptr;
}  // namespace

KeypadDelegate::~KeypadDelegate() {
    if (KeypadDispatcher* d = KeypadDispatcher::current()) d->forget(this);
}

KeypadDispatcher::KeypadDispatcher() {
    g_current = this;
}

KeypadDispatcher::~KeypadDispatcher() {
    removeAllDelegates();
    if (g_current == this) g_current = nullptr;
}

KeypadDispatcher* KeypadDispatcher::current() {
    return g_current;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    if (Ref* ref = dynamic_cast<Ref*>(delegate)) ref->retain();
    delegates_.push_back(delegate);
}

void KeypadDispatcher::addFrontDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    if (Ref* ref = dynamic_cast<Ref*>(delegate)) ref->retain();
    front_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (std::vector<KeypadDelegate*>* list : {&front_, &delegates_}) {
        auto it = std::find(list->begin(), list->end(), delegate);
        if (it == list->end()) continue;
        // Erased before the release, which can destroy the delegate and so run forget on these
        // same lists.
        list->erase(it);
        if (Ref* ref = dynamic_cast<Ref*>(delegate)) ref->release();
        return;
    }
}

void KeypadDispatcher::removeAllDelegates() {
    while (!front_.empty()) removeDelegate(front_.back());
    while (!delegates_.empty()) removeDelegate(delegates_.back());
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end() ||
           std::find(front_.begin(), front_.end(), delegate) != front_.end();
}

void KeypadDispatcher::dispatchBackClicked() {
    std::vector<KeypadDelegate*> snapshot =
        front_.empty() ? delegates_ : std::vector<KeypadDelegate*>{front_.back()};
    // References for the length of the loop, so a delegate unregistered by a callback is not
    // destroyed while its own method runs.
    std::vector<Ref*> held;
    for (KeypadDelegate* d : snapshot) {
        if (Ref* ref = dynamic_cast<Ref*>(d)) {
            ref->retain();
            held.push_back(ref);
        }
    }
    for (KeypadDelegate* d : snapshot) {
        // An earlier callback may have removed this delegate. The check only compares addresses,
        // so it also works for an unretained delegate that has since been destroyed.
        if (isRegistered(d)) d->keyBackClicked();
    }
    for (Ref* ref : held) ref->release();
}

void KeypadDispatcher::forget(const KeypadDelegate* delegate) {
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
    front_.erase(std::remove(front_.begin(), front_.end(), delegate), front_.end());
}

}  // namespace eng
