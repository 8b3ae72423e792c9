#pragma once
// The load-error box: a farm load could not be completed. Retry loads the farm again over a new
// connection; the other answer ends the game.
#include "Gui/CMessageBox.h"
#include "Gui/MessageBoxListener.h"

class GUIErrorLoadGame : public CMessageBox, public MessageBoxListener {
  public:
    void initGUI() override;
    // The box waits for one of its buttons: a tap outside it neither closes it nor answers it.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onActionMessageBox(BaseGUI* box, MessageActionId id) override;
    // Shows the box with the localised text of the key.
    void showError(const char* key);
};
