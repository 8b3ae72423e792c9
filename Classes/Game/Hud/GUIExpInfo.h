#pragma once
// The level and storage bar at the top centre: the level on the experience icon, the experience bar
// with its text, and below its right end a storage indicator (silo, warehouse or train station)
// shown for a moment while items fly to or from a store. On the mine map only the indicator stays,
// one bar height higher.
#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

class Progressbar;

class GUIExpInfo : public BaseGUI {
  public:
    static constexpr int IMAGE_EXP = 1;
    static constexpr int IMAGE_SILO = 100;
    static constexpr int IMAGE_WARE = 101;
    static constexpr int IMAGE_STATION = 110;

    void initGUI() override;
    eng::Point getPosExp();
    eng::Point getPosIconStorage();
    void onUpdate(float dt);
    void playEffIconExpHarvest();
    void updateTextSilo(int n);
    void updateTextWare(int n);
    void visibleSilo();
    void visibleTrainStation();
    void visibleWare();
    void updateExp();
    void changeInMineMap(bool inMineMap);
    void visibleProgressBar(bool shown);

    Progressbar* getProgressBar() const { return progressBar; }
    LabelBM* getExpText() const { return expText; }
    LabelBM* getLevelLabel() const { return levelLabel; }
    LabelBM* getSiloCount() const { return siloCount; }
    LabelBM* getWareCount() const { return wareCount; }

  private:
    // Shows an indicator at full opacity; false when it was already visible.
    bool reveal(Image* indicator);
    // Hides the indicator's sprite, with the labels on it, 2.5 s from now; an earlier timer is dropped.
    void restartTimer(Image* indicator);
    // Counts the shown storage up by `delta`, capped at the store's real count, and shows it.
    void updateStorageText(Image* indicator, LabelBM* label, int delta, int real, int capacity);
    // Puts a name and a count label on a storage icon's sprite.
    void addStorageLabels(Image* icon, const char* nameKey, LabelBM*& name, LabelBM*& count);

    Progressbar* progressBar = nullptr;
    eng::Point expTarget;
    eng::Point storageTarget;
    Image* expIcon = nullptr;
    Image* siloIcon = nullptr;
    Image* wareIcon = nullptr;
    Image* stationLabel = nullptr;
    LabelBM* wareName = nullptr;
    LabelBM* siloName = nullptr;
    LabelBM* wareCount = nullptr;
    LabelBM* siloCount = nullptr;
    LabelBM* expText = nullptr;
    LabelBM* levelLabel = nullptr;
    int shownStorage = 0;
    float storageRowY = 0;
};
