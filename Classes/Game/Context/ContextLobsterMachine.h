#pragma once
// The window over the lobster machine. While the pool is being built it shows the build timer with a
// ruby price for finishing at once; once built it offers the racket, dragged over the machine's ready
// lobsters to harvest them, the pool level, an upgrade button and, while a lobster cooks, the cooking
// timer with its ruby price.
#include "Game/Context/ContextBase.h"

class LobsterMachine;
class LobsterPool;
class Progressbar;

class ContextLobsterMachine : public ContextBase {
  public:
    static constexpr int kUpgradeButton = 2;
    static constexpr int kRubyButton = 3;
    static constexpr int kProgressImage = 300;

    void onButtonTouched(int id, eng::Touch* touch) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void setPosByPosLogic(const eng::Point& tile) override;
    void doDragItem(eng::Touch* touch, itemContext item) override;
    void doReleaseItem(eng::Touch* touch, itemContext item) override {}

    void initWithLobsterMachine(LobsterMachine* machine);
    void onUpdate();
    void setTimeOnProgress();
    // After a harvest request: the last ready lobster disables the racket and ends the drag.
    void checkHarvest(eng::Touch* touch);

    LobsterMachine* getLobsterMachine() const { return lobsterMachine; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    LabelBM* getLevelLabel() const { return levelLabel; }
    Progressbar* getProgressbar() const { return progressbar; }
    BaseButton* getRacket() { return getBtnItemById(kRacket); }

  private:
    static constexpr const char* kRacket = "racket";

    // The running timer: the first lobster still cooking, otherwise the pool's building.
    struct Timer {
        bool cooking = false;
        long start = 0;
        long duration = 0;
        int fullPrice = 0;
        long elapsed() const;
        float ratio() const;
        int price() const;
    };
    Timer runningTimer() const;
    static LobsterPool* pool();

    LabelBM* nameLabel = nullptr;
    LabelBM* timeLabel = nullptr;
    LobsterMachine* lobsterMachine = nullptr;
    BaseButton* rubyButton = nullptr;
    Progressbar* progressbar = nullptr;
    LabelBM* priceLabel = nullptr;
    LabelBM* levelLabel = nullptr;
    BaseButton* upgradeButton = nullptr;
};
