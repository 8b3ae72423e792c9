#pragma once

namespace eng {

// Receives the host's back key while registered (a layer with keypad enabled).
class KeypadDelegate {
  public:
    virtual ~KeypadDelegate();
    virtual void keyBackClicked() {}
};

}  // namespace eng
