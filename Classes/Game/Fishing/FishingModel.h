#pragma once
// One berth of the fishing dock on the map: the empty berth, the idle boat (a submarine) or the net of
// the current trip with its catch, the sail-out and return sequences, and taps passed to the controller.
#include <string>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class QELAnimation;
class ZSprite;

class FishingModel : public Model, public AnimationListener, public ListenerCompleteLoadedAni {
  public:
    FishingModel(int typeCode, const std::string& typeId);
    ~FishingModel() override;

    void setIndex(int value);
    int getIndex();
    // Takes the fixed tile of its berth.
    void setPosFromIndexConfig();

    bool isTouched(eng::Touch* touch) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    // Drops only the catch picture; the boat and the net stay until the next refresh.
    void clean() override;
    void onAnimationEvent(int type, const char* movementName) override;
    void addEventCompleteLoadAni(QELAnimation* node) override;

    // Shows the berth as its boat record says.
    void refresh();
    void doFishing() {}
    void playStartFishing();
    void playAniHarvest();
    void addProduct(const std::string& item);
    void playStartHarvest();
    void playStartSubMarine();

    QELAnimation* getSubmarine() const { return submarine; }
    QELAnimation* getNet() const { return net; }
    QELAnimation* getCatchPicture() const { return catchPicture; }
    ZSprite* getBerthSprite() const { return berth; }

  private:
    // The net look of a tool.
    static const char* netName(const std::string& tool);
    void makeNet(const std::string& tool);
    void removeNet();
    void makeSubmarine();
    void hideNetBone();
    static bool shown(QELAnimation* node);

    ZSprite* berth = nullptr;
    QELAnimation* submarine = nullptr;
    QELAnimation* net = nullptr;
    QELAnimation* catchPicture = nullptr;
    int index = 0;
};
