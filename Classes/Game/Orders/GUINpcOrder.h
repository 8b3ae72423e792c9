#pragma once
// The visitor order dialog: the visitor's portrait and a line of talk, the wanted item and count, the
// gold it pays, how many the player has, and the deliver, delete and later buttons.
#include <map>
#include <string>

#include "Gui/BaseGUI.h"

class HumanOrderNPC;
class OrderSlot;

class GUINpcOrder : public BaseGUI {
  public:
    enum {
        BTN_DELIVER = 1,
        BTN_DELETE = 2,
        BTN_LATER = 3,
        BTN_ITEM = 100,
        BTN_REWARD = 101,
        BTN_HELD = 200,
        IMG_TIP = 1,
        IMG_PORTRAIT = 2000,
        LABEL_TALK = 10,
        LABEL_COUNT = 100,
        LABEL_REWARD = 101,
        LABEL_HELD = 1000,
        LABEL_YOU_HAVE = 1001,
    };

    GUINpcOrder() = default;
    ~GUINpcOrder() override;

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    // Opens the dialog for a visitor's order; a missing or emptied order shows nothing.
    void showWithOrder(OrderSlot* order, const std::string& typeId);
    void updateContent();
    void doDeliveOrder(char bought, bool askLastCrop);
    void doDeleteOrder();
    void doLater();
    void setTutorial(bool on);
    void addImgNpc();
    void addContentOrder();
    void invisibleAllNpc();
    void refreshTip(Image*) {}
    // The shown order, read from its slot, or null.
    OrderSlot* getOrder() const;
    Image* getPortrait(const std::string& typeId) const;

  private:
    static HumanOrderNPC* visitorOf(OrderSlot* order);

    // The shown order's slot number; -1 none.
    int orderSlot = -1;
    LabelBM* talkLabel = nullptr;
    bool tutorial = false;
    std::map<std::string, Image*> portraits;
    BaseButton* laterButton = nullptr;
    BaseButton* deliverButton = nullptr;
    BaseButton* deleteButton = nullptr;
    Image* tip = nullptr;
};
