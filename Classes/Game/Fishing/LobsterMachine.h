#pragma once
// The lobster pool on the map: a construction site while the pool is built, then the machine with one
// lobster figure per queue slot that has held a lobster. Every decision comes from the pool.
#include <map>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class QELAnimation;

class LobsterMachine : public Model,
                       public AnimationListener,
                       public EventMissItemListener,
                       public ListenerCompleteLoadedAni {
  public:
    LobsterMachine(int typeCode, const std::string& typeId);
    ~LobsterMachine() override;

    void onPlaceOnMap() override {}
    bool isTouched(eng::Touch* touch) override;
    void doSelected(eng::Touch* touch) override;
    void onCreatWhenBuy() override;
    // Drops the lobster figures; the machine and the positions stay.
    void clean() override;
    void onAnimationEvent(int type, const char* movementName) override;
    void addEventCompleteLoadAni(QELAnimation* node) override;

    // Redraws by the pool's state.
    void refresh();
    void playOpenBox();
    void addLobster(int slot);
    void doWaitHarvest(int slot);
    // Plays the slot's harvest; the map point of its figure, or (0, 0) without one.
    eng::Point harvest(int slot);
    // The slot of a ready lobster under the finger, or -1.
    int getIndexLobsterWhenTouch(eng::Touch* touch);

    QELAnimation* getConstruction() const { return construction; }
    const std::vector<eng::Point>& getLobsterPositions() const { return positions; }
    QELAnimation* getLobster(int slot) const;

  private:
    void makeMachine(bool listen);
    void dropConstruction();
    void gatherPositions(QELAnimation* from);

    QELAnimation* construction = nullptr;
    std::vector<eng::Point> positions;
    std::map<int, QELAnimation*> lobsters;
};
