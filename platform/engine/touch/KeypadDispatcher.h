#pragma once
// The back key, delivered to every registered delegate in registration order; while a window stands
// in front of the app (the store's purchase sheet), only the frontmost such window gets it, as a phone
// gives the key to the window on top.
#include <cstddef>
#include <vector>

namespace eng {

class KeypadDelegate;

class KeypadDispatcher {
  public:
    KeypadDispatcher();
    ~KeypadDispatcher();
    static KeypadDispatcher* current();

    void addDelegate(KeypadDelegate* delegate);
    // A window in front of the app; the last one added is the frontmost.
    void addFrontDelegate(KeypadDelegate* delegate);
    // Either kind.
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    size_t delegateCount() const { return delegates_.size() + front_.size(); }

    // A delegate removed by an earlier one's callback is skipped; one added waits for the next key.
    void dispatchBackClicked();

    // Called by the delegate base destructor.
    void forget(const KeypadDelegate* delegate);

  private:
    std::vector<KeypadDelegate*> delegates_;
    std::vector<KeypadDelegate*> front_;
};

}  // namespace eng
