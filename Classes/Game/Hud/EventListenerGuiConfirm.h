#pragma once
// Told the answer of the confirm popup.

// The button that answered: yes, or either no button.
enum TypeGUIConfirm { GUI_CONFIRM_YES = 1, GUI_CONFIRM_NO = 2 };

class EventListenerGuiConfirm {
  public:
    virtual void onEventListenerConfirm(TypeGUIConfirm answer) = 0;

  protected:
    ~EventListenerGuiConfirm() = default;
};
