#pragma once
// Told which button closed the received-gifts popup. The giving side adds the items itself.
class ListenerGiftReceive {
  public:
    // The receive button was pressed.
    virtual void onReceive() = 0;
    // The close button was pressed, or the popup was hidden with the listener still set.
    virtual void onClose() = 0;

  protected:
    ~ListenerGiftReceive() = default;
};
