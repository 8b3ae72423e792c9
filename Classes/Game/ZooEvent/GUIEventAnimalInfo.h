#pragma once
// The zoo's key and ticket panel: the animal tickets held, the keys and their clock, and the purchase
// of a key pack. The panel also runs the key clock every frame while the zoo is open: one key grows
// back every 720 s up to 30.
#include <map>

#include "Game/ZooEvent/ItemTicketAnimal.h"
#include "Gui/BaseGUI.h"

class CScaleSprite;
class Image;

class GUIEventAnimalInfo : public BaseGUI {
  public:
    enum { BTN_BUY_KEY = 0, BTN_CLOSE = 100 };

    void initGUI() override;
    void show() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    // Redraws the ticket counts; the key clock shows only while the zoo is open.
    void refresh();
    void updateTime(float dt);
    void addTicket();
    void addItemTicket(const ItemTicketAnimal& ticket, int id, float x, float y);
    void updateTicket();
    void updatePosTime() {}

    LabelBM* getKeyLabel() const { return keyLabel; }
    LabelBM* getTimerLabel() const { return timerLabel; }
    LabelBM* getTicketLabel(int id) const;
    // The inner frame the key row and its buy button stand in.
    CScaleSprite* getInnerFrame() const { return innerFrame; }

  private:
    LabelBM* keyLabel = nullptr;
    LabelBM* timerLabel = nullptr;
    std::map<int, LabelBM*> ticketLabels;
    eng::Point fullKeyIconPos;
    Image* keyIcon = nullptr;
    CScaleSprite* innerFrame = nullptr;
    float popupWidth = 0;
    float popupHeight = 0;
};
