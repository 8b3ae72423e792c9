#pragma once
// A forest item (type code 12): a tree or rock standing on the land until the player clears it with
// one unit of its tool. Clearing gives the row's experience, plays the clearing movement, tells the
// server (command 7002) and, when the movement ends, puts the item away into the object pool.
//
// Collect states: 0 idle, 1 selected (tapped), 2 being cleared.
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/Model.h"
#include "Game/Production/ForestConfig.h"
#include "Libs/QELAnimation/AnimationListener.h"

class Forest : public Model, public AnimationListener, public EventMissItemListener {
  public:
    // The item table by type id, read on the first item made from the game tables.
    static std::map<std::string, ForestConfig> listForestConfig;

    // A new forest item of that kind, or none when the kind has no row or no animation.
    static Forest* create(int typeCode, const std::string& typeId);
    // Loads the items' animation table and the item table.
    static void loadConfig();
    // The game tables went (a new session reads them again): the next item loads both again.
    static void forgetConfig();

    bool init(int type, std::string typeId) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    void onAnimationEvent(int type, const char* movementName) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;

    // Back to the idle loop.
    void idle();
    // Clears the item with one unit of its tool; `bought` marks a tool just bought with ruby.
    void collect(char bought);

    int getCollectState() const { return collectState; }
    const ForestConfig& getForestConfig() const { return forestConfig; }

  private:
    bool isPlaying(const char* action) const;

    int collectState = 0;
    ForestConfig forestConfig;
};
