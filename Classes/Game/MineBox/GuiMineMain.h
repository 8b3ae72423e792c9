#pragma once
// The screen over the mine map while the player is in the mine: the way back, the train (once every
// chest is open), the gift box with the chests opened over the map's chest total, the departure clock
// and the tray of the four tools with the count of each. A tool is chosen by pressing it (a tap on a
// cell then digs with it) or dragged out of the tray onto the map, where the cells it would dig light
// up under the finger and the release digs there.
#include <string>
#include <vector>

#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

class CScaleSprite;

class GuiMineMain : public BaseGUI {
  public:
    enum ButtonId { BTN_BACK = 1, BTN_TOOL_FIRST = 2, BTN_TOOL_LAST = 5, BTN_TRAIN = 6, BTN_GIFT_BOX = 10 };
    static constexpr int kTools = 4;

    ~GuiMineMain() override;
    void onButtonTouched(int id, eng::Touch* touch) override;
    void onButtonDrag(int id, eng::Touch* touch) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;

    void refresh();
    void refreshGiftBox();
    void playGiftBoxHightLight();
    void hightLightButton(int index);
    void updateTime();
    void checkHasCurrentMap();
    void addButtonFlying() {}

    static std::string toolItemId(int slot);
    BaseButton* getToolButton(int slot) const;
    Image* getSlot(int slot) const;
    const std::string& getSlotFrame(int slot) const;
    LabelBM* getToolCountLabel(int slot) const;
    const eng::Point& getToolHome(int slot) const;
    BaseButton* getTrainButton() const { return btnTrain; }
    Image* getGiftBox() const { return imgGiftBox; }
    LabelBM* getGiftLabel() const { return lbGift; }
    LabelBM* getTimeLabel() const { return lbTime; }
    CScaleSprite* getTray() const { return sprTray; }

  private:
    // The cell under a finger on the map.
    eng::Point cellUnder(eng::Touch* touch) const;
    // Whether the tool of that button has been pulled out of the tray.
    bool pulledOut(int id) const;
    void setSlotFrame(int slot, const std::string& frame);

    std::vector<BaseButton*> btnTools;
    std::vector<Image*> imgSlots;
    std::vector<std::string> slotFrames;
    std::vector<LabelBM*> lbNumTools;
    std::vector<eng::Point> posTools;
    BaseButton* btnBack = nullptr;
    BaseButton* btnTrain = nullptr;
    Image* imgGiftBox = nullptr;
    LabelBM* lbGift = nullptr;
    CScaleSprite* sprTray = nullptr;
    Image* imgClock = nullptr;
    LabelBM* lbTime = nullptr;
};
