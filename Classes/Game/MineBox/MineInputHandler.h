#pragma once
// The mine map's touch layer on screen layer 2: a standard (multi-touch) delegate of priority 0 that
// gets the touches no screen took while the mine is shown. A touch that stays within 40 points of where
// it began is a tap on the cell (or the cloud) under the finger; one that travels further pans and
// pinches the mine layer instead, and no tap results from it.
#include "engine/base/Point.h"
#include "engine/node/Layer.h"

class GridContainer;
class MineMapSprite;

class MineInputHandler : public eng::Layer {
  public:
    static constexpr float kDragThreshold = 40;

    ENG_CREATE_FUNC(MineInputHandler)

    void onEnter() override;
    void onExit() override;
    void ccTouchesBegan(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesMoved(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesEnded(eng::TouchSet* touches, eng::Event* event) override;
    void ccTouchesCancelled(eng::TouchSet*, eng::Event*) override {}

    GridContainer* getGridByTouch(eng::Touch* touch) const;
    MineMapSprite* getCloudByTouch(eng::Touch* touch) const;
    void onObjectTouch(GridContainer* cell, eng::Touch* touch);
    void onObjectSelected(GridContainer* cell, eng::Touch* touch);
    void onObjectMove(GridContainer*, eng::Touch*) {}
    void updateTime(float) {}

    bool isDragging() const { return dragging; }

  private:
    // The cell under the touch, through the mine layer's current pan and zoom.
    bool cellOf(eng::Touch* touch, int& x, int& y) const;

    eng::Point touchBeganPos;
    bool dragging = false;
};

// Made by the session the first time the mine map opens.
extern MineInputHandler* mineInputHandler;
