#pragma once
// The full-screen popup that shows the catch of a fishing boat whose trip is over, in a net: a fish in
// each slot of fish fillet and the picture of every other item, seven slots at most. A tap anywhere but
// on the close button sends the boat in and plays the net's harvest; the screen closes when it ends. The
// sail-in reply starts each caught item's flight from its slot here.
#include <map>
#include <vector>

#include "Gui/BaseGUI.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class Image;
class QELAnimation;

class GUINetFish : public BaseGUI, public AnimationListener, public ListenerCompleteLoadedAni {
  public:
    static constexpr int kClose = 1;
    static constexpr int kSlots = 7;

    ~GUINetFish() override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void onAnimationEvent(int type, const char* movementName) override;
    void addEventCompleteLoadAni(QELAnimation*) override {}

    // Shows the catch of the boat; nothing is shown for a boat without one.
    void showGui(int index);
    void playHarvest();
    void harvest();
    // Where a fish slot (1 to 7) sits on the screen; (0, 0) for a slot that does not exist.
    eng::Point getPosIndexFish(int slot);

    int getBoatIndex() const { return boatIndex; }
    QELAnimation* getNet() const { return net; }
    QELAnimation* getFish(int slot) const;
    const std::vector<Image*>& getItemImages() const { return itemImages; }

  private:
    void buildContent();

    QELAnimation* net = nullptr;
    std::map<int, QELAnimation*> fishSlots;
    std::vector<Image*> itemImages;
    int boatIndex = -1;
    bool built = false;
};
