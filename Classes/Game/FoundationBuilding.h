#pragma once
// A building that the player builds on the game clock, as the order boat's dock, the train gate and the
// mine are: it stands unbuilt, then as its foundation animation while the build time runs, waits for
// its finish once the time is over, and stands built. The subclass draws the unbuilt and built looks
// and owns the requests of its build.
#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class FoundationBuilding : public Model, public AnimationListener {
  public:
    enum BuildStage { kStageUnbuilt = 1, kStageBuilding = 2, kStageBuilt = 3, kStageTimeOver = 4 };

    // `arrowKey`: the user-default key that says the first-time arrow was seen.
    explicit FoundationBuilding(const char* arrowKey) : arrowKey(arrowKey) {}

    // The build clock: a build whose time is over waits for its finish.
    void updateTime(float dt) override;
    // The look of the stage: the still look while unbuilt or built, the foundation while building.
    void refresh();
    void invisibleArrowFirst();

    bool isUnlocking() const { return state == kStageBuilding; }
    bool isDoneBuild() const { return state == kStageBuilt; }
    long long getBuiltime() const { return buildSince; }
    int getUnlockTime() const { return buildDuration; }
    QELAnimation* getFoundation() const { return foundation; }

  protected:
    // The stage a build start gives on the game clock: below 0 unbuilt, 0 built, otherwise building
    // since then.
    int stageSince(long long since) const;
    virtual void hideStill();
    // The still look of kStageUnbuilt or kStageBuilt.
    virtual void showStill(int stage) = 0;
    void setPicture(const char* frame, const eng::Point& anchor);
    // The still picture of an unbuilt or a built building; the foundation goes.
    void showPicture(const char* frame, bool built);
    void makeFoundation(bool listen);
    void removeFoundation();
    void playFoundation(const char* movement);
    // The finger on the shown foundation of a shown building.
    bool isTouchOnFoundation(eng::Touch* touch) const;
    eng::Point screenPosition() const;
    // The first-time arrow over the building, unless it was seen.
    void showArrowFirst() const;

    // The stage is the model's own state, which Model::init starts at kStageUnbuilt.
    long long buildSince = -1;
    int buildDuration = 0;
    QELAnimation* foundation = nullptr;

  private:
    const char* arrowKey;
};
