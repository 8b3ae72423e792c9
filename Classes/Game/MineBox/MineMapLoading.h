#pragma once
// The mine's entry transition: a screen-filling layer of cloud pieces on layer 5 that fly apart in 3 s
// to reveal the mine, and a tip text that comes back every 20 s while the player stays in the mine.
// Made on first use and kept for the process.
#include <vector>

#include "SingletonBase.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Layer.h"

namespace eng {
class Sprite;
}  // namespace eng

class LabelBM;

class MineMapLoading : public SingletonBase {
  public:
    static constexpr int kTips = 8;
    static constexpr float kFlyTime = 3.0f;

    static MineMapLoading* getInstane();
    ~MineMapLoading() override;
    void destroy() override;

    void show();
    void setVisible(bool visible);
    // Once per game second while the mine is shown: the tip cycle.
    void updateTime();
    void creatMineMap();
    void resetPosition();
    void runHide();
    void runText();
    bool isOutVisible(int x, int y) const;

    eng::Layer* getLoadingLayer() const { return loadingLayer.get(); }
    LabelBM* getTipLabel() const { return tipLabel; }
    eng::Sprite* getPiece(int column, int row) const;
    int getNumColumns() const { return numColumns; }
    int getNumRows() const { return numRows; }
    float getPieceWidth() const { return pieceWidth; }
    float getPieceHeight() const { return pieceHeight; }
    int getTipIndex() const { return tipIndex; }
    int getStartTime() const { return startTime; }

    static MineMapLoading* _instance;

  private:
    MineMapLoading();

    std::vector<eng::Sprite*> pieces;
    eng::RefPtr<eng::Layer> loadingLayer;
    LabelBM* tipLabel = nullptr;
    float pieceWidth = 0;
    float pieceHeight = 0;
    int numColumns = 0;
    int numRows = 0;
    int elapsed = 0;
    int startTime = 0;
    int tipIndex = 0;
};
