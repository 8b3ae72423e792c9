#pragma once
// The tutorial: its steps and the actions it grants free.
#include <string>

class TutorialMgr {
  public:
    void readConfigTut();
    // Ticked once per game-clock second.
    void updateTime();

    // Whether the tutorial still grants `n` more free ruby speed-ups of that id.
    bool isActionGrownFreeRuby(std::string id, int n);
};

// The single tutorial, made by the game session at start-up.
extern TutorialMgr* tutorialMgr;
