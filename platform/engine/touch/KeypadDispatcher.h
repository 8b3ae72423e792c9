#pragma once
// The back key, delivered to every registered delegate in registration order.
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
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    size_t delegateCount() const { return delegates_.size(); }

    // A delegate removed by an earlier one's callback is skipped; one added waits for the next key.
    void dispatchBackClicked();

    // Called by the delegate base destructor.
    void forget(const KeypadDelegate* delegate);

  private:
    std::vector<KeypadDelegate*> delegates_;
};

}  // namespace eng
