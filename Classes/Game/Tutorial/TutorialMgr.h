#pragma once
// The tutorial: its steps and the actions it grants free.
#include <map>
#include <string>

class CPacket;

class TutorialMgr {
  public:
    void readConfigTut();
    // While the level-up screen is open: hides the tutorial screen and sets hidTutAfterUpLevel; the
    // level-up screen clears the mark and shows the tutorial again when it closes.
    void doHideTutAfterUpLevel();
    bool hidTutAfterUpLevel = false;
    // Ticked once per game-clock second.
    void updateTime();

    // Whether the tutorial still grants `n` more free ruby speed-ups of that id.
    bool isActionGrownFreeRuby(std::string id, int n);
    // Counts n more ruby speed-ups of that id, the counter behind the free ones.
    void updateGrowFreeRuby(std::string id, int n);
    // Every request the game socket sends, in the order sent.
    void onGameMessage(CPacket* packet);
    // The tutorial step and the free speed-ups used, from the player information.
    void setIdStepTutInit(int step);
    void setGrownFreeRubyMap(const std::map<std::string, int>& used);
    // Starts the tutorial's current step once the own farm is loaded.
    void startGame();
    void doCheckLevelFinishTut(int level);
    bool isFinishTutorial();
    // The current step delivers a visitor order, or a truck-board order or collects the truck's reward.
    bool isTutOrderNpc();
    bool isTutOrderTable();
    // Index of the current step.
    int indexStepCur = 0;
    // Replays the tutorial's introduction.
    void showIntro();
    void clean();
};

// The single tutorial, made by the game session at start-up.
extern TutorialMgr* tutorialMgr;
