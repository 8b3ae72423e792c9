#pragma once
// The player's fishing boats and the catches of their finished trips, by berth index.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Fishing/FishBoatObject.h"
#include "Game/Fishing/OutputObjectBoat.h"
#include "Game/Hud/EventMissItemListener.h"

class ReceiveBuildBoatFishing;
class ReceiveGetBoatOutputData;
class ReceiveSailInFishing;

class BoatFishing : public EventMissItemListener {
  public:
    // A catch entry above this count is not believed.
    static constexpr int kMaxCatchCount = 100000;

    virtual ~BoatFishing() = default;

    // Actions; each is true when it sent a request.
    bool doFishing(int index, const std::string& tool, bool bought);
    bool doSailIn(int index);
    bool doQuickSailIn(int index);
    bool doBuildBoat(int index);
    // The ruby of ending the boat's trip now: the tool's price scaled by the time left.
    int getRubiQuickSailIn(int index);
    // A refused reply of the command: what the tap changed on the boat goes back.
    void undoRefused(int command);
    // Letters, digits and underscores only: such an id may become a picture path.
    static bool isPlainItemId(const std::string& id);
    // The missing tool was bought: the remembered sail-out goes ahead.
    void onDoMissItemListener(std::map<std::string, int> items) override;

    void sendSailOut(int index, const std::string& tool, bool bought);
    void sendSailIn(int index);
    void sendQuickSailIn(int index);
    void sendGetOutPutData(int index);
    void sendBuild(int index);

    void processSailOut(int index, const std::string& tool);
    void processSailIn(ReceiveSailInFishing* reply);
    void processQuickSailIn(ReceiveGetBoatOutputData* reply);
    void processGetOutputDataFishing(ReceiveGetBoatOutputData* reply);
    void processBuildBoat(ReceiveBuildBoatFishing* reply);

    void initBoat(const std::vector<FishBoatObject>& list);
    void addNewBoat(int index);
    // Marks the trips that are over and asks for their catch, once each.
    void updateTime(float dt);
    void clean();
    void cleanList();
    void clearOutput();
    void doGetOutPutDataInit() {}

    FishBoatObject* getBoatObject(int index);
    const std::vector<OutputObjectBoat>* getOutputObjectFishing(int index) const;
    long getTimeStartFishing(int index);
    // Whether the catch fits where it goes; tells the player why not.
    bool checkHarvestItem(int index);
    int getNumFishProductHarvest(int index) const;

  private:
    void storeCatch(ReceiveGetBoatOutputData* reply);
    void showText(int index, const char* key);

    int pendingIndex = 0;
    std::string pendingTool;
    int pendingSailOut = 0;
    int pendingSailIn = 0;
    long pendingSailInStart = 0;
    std::map<int, std::unique_ptr<FishBoatObject>> boats;
    std::map<int, std::vector<OutputObjectBoat>> catches;
};
