#pragma once
// The lucky box on the map (type code 26, "lucky_box"): hidden until a box is offered, then idle on a
// free tile; a tap opens it while it is ready; its closing movement hides it. The same model serves
// every farm, the own and the visited ones.
#include <string>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class LuckyBoxModel : public Model, public AnimationListener {
  public:
    bool init(int type, std::string typeId) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    void onAnimationEvent(int event, const char* movementName) override;

    // Shown with its idle loop and ready for a tap.
    void refresh();
    void openBox();
    void closeBox();
    bool isReady() const { return ready; }

  private:
    void play(const char* movement);

    bool ready = false;
};
