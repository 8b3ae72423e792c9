#pragma once
// Told which button closed a message box, after the box has hidden itself.
class BaseGUI;

// The id of the button that closed the box.
enum MessageActionId { MESSAGE_ACTION_CONFIRM = 0, MESSAGE_ACTION_YES = 1, MESSAGE_ACTION_NO = 2 };

class MessageBoxListener {
  public:
    virtual void onActionMessageBox(BaseGUI* box, MessageActionId id) = 0;

  protected:
    ~MessageBoxListener() = default;
};
