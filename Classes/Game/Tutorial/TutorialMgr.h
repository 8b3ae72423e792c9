#pragma once
// The tutorial: a fixed list of steps from the step file, led on the own farm. Talk and demonstration
// steps wait for the overlay to close; an action step waits for enough outgoing packets of its command
// (every packet on both sockets passes through onGameMessage). The server keeps the step group
// (15 = finished) and learns of each group left with command 1006; the exact step is cached on the
// device. A few ruby speed-ups per item are free while the tutorial runs.
#include <map>
#include <string>
#include <vector>

#include "Effect/EffectListener.h"
#include "Game/Tutorial/ConfigTutorial.h"
#include "Utility/ModelKind.h"
#include "Utility/RequestsInFlight.h"

class CPacket;
class Model;
class NPCIntroMap;
class ReceiveGetTutFinish;

class TutorialMgr : public EffectListener {
  public:
    static constexpr int kStepFinish = 15;
    static constexpr int kLevelFinish = 6;
    static constexpr const char* kStoreKey = "key_store_step_tut";
    static constexpr const char* kStepFile = "config/stepTutorialNew.json";
    static constexpr const char* kFreeRubyFile = "config/action_free_ruby_tut.json";

    TutorialMgr() = default;

    // Reads both tutorial files of the package.
    void readConfigTut();
    // The step file's text; false (and no steps) when it breaks the file's rules.
    bool readSteps(const std::string& json);
    // The free speed-up file's text.
    void readFreeRuby(const std::string& json);

    // At every player-info reply: asks the server's flag (1042) and picks the starting step.
    void setIdStepTutInit(int idStep);
    void setGrownFreeRubyMap(const std::map<std::string, int>& used);
    void processGetFinishedTut(ReceiveGetTutFinish* reply);
    // The own farm finished loading.
    void startGame();
    void doCheckLevelFinishTut(int level);
    // Once per game second.
    void updateTime();
    void onGameMessage(CPacket* packet);
    // The packet onGameMessage saw has been queued: a step it completed gives its bonus and moves on
    // now, so that what that sends (1006) follows the packet on the wire.
    void onGameMessageQueued();
    // The bonus flight carrying the manager arrived.
    void onListenerEvent() override;
    // The overlay closed a talk or demonstration.
    void doAddBonus();
    // Replays the nearest talk, demonstration or special step.
    void showIntro();
    void doHideTutAfterUpLevel();
    // The farm is torn down.
    void clean();

    bool isActionGrownFreeRuby(const std::string& item, int n) const;
    void updateGrowFreeRuby(const std::string& item, int n);
    int getNumActDoneFree(const std::string& item) const;

    bool isFinishTutorial() const { return finished; }
    bool isTutOrderNpc() const;
    bool isTutOrderTable() const;
    bool isTutBuyChicken() const;
    Model* getModelFocusTutCur() const;

    const std::vector<ConfigTutorial>& getListStep() const { return listStep; }
    int getNumActDone() const { return numActDone; }
    bool isWaitAction() const { return waitAction; }
    bool isFinishedOnServer() const { return finishedOnServer; }
    // The finished tutorials asked for (1042) and not answered yet.
    RequestsInFlight finishedAsked;
    bool isBonusFlightPending() const { return bonusFlightPending; }

    int indexStepCur = 0;
    // The overlay was hidden because the level-up screen opened; that screen clears it.
    bool hideForUpLevel = false;
    // The tip character on the map, made on the first start; the world owns it.
    NPCIntroMap* npcIntroMap = nullptr;

  private:
    const ConfigTutorial* current() const;
    void doStep(int i);
    void doActionStep(int i, ConfigTutorial& s);
    void doSpecialStep(int i, ConfigTutorial& s);
    void showAction(const ConfigTutorial& s);
    void pass();
    void doNextStep();
    void processFinish();
    bool addBonus(int i);
    void checkLevel();
    bool doUplevel();
    // The HUD of a farm without tutorial; the chat button comes back for a guild member when asked.
    void setHudFinished(bool withChat);
    // m when it is of that kind, else the world's first model of that kind, else none.
    Model* checkModelTut(Model* m, std::optional<ModelKind> kind, const std::string& id) const;
    // The found target's tile serves for the rest of the process.
    void remember(int i, ConfigTutorial& s, const Model* target);
    void moveTipNear(Model* model, const ConfigTutorial& s);

    bool finished = true;
    int numActDone = 0;
    int levelCur = -1;
    bool waitAction = false;
    int idStepFinish = kStepFinish;
    std::vector<ConfigTutorial> listStep;
    bool checkSpeedUp = false;
    bool finishedOnServer = false;
    std::map<std::string, int> freeRubyConfig;
    std::map<std::string, int> grownFreeRubyMap;
    // Steps below this index have paid their gold and experience (or were done before the tutorial
    // resumed); a replayed step pays nothing again.
    int bonusPaidBelow = 0;
    // A step's bonus flight is on its way and ends the step when it lands.
    bool bonusFlightPending = false;
    // A packet completed the current step; its bonus waits for the packet to be queued.
    bool stepDoneByMessage = false;
};

// The single tutorial, made by the game session at start-up.
extern TutorialMgr* tutorialMgr;
