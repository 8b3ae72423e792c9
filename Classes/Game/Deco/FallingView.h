#pragma once
// The falling overlay of the decorations over the whole farm map: sprites of the effect shown (named
// by a picture prefix) spawn at random over the map and drift down, denser the more decorations ask
// for the effect. The map layer owns the one view and decides which effect it shows. Items are pooled
// and drawn through one sprite batch.
#include <list>
#include <string>

#include "engine/node/Node.h"

namespace eng {
class SpriteBatchNode;
}

class FallingItem;

class FallingView : public eng::Node {
  public:
    static constexpr float kChangeAfter = 30.0f;

    static FallingView* create();
    ~FallingView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Sets the effect name and a total count of 1.
    void setNameAni(const std::string& name);
    void setCountTotal(int count) { countTotal = count; }
    // The spawn interval from the request count.
    void addCountFalling();
    // Stops everything at once; the items go back to the pool.
    void clear();
    // An item that finished fading out, back to the pool.
    void recycle(FallingItem* item);

    int getCountTotal() const { return countTotal; }
    const std::string& getNameAni() const { return nameAni; }
    float getTimeGenerate() const { return timeGenerate; }
    const std::list<FallingItem*>& getListFalling() const { return listFalling; }
    const std::list<FallingItem*>& getListFree() const { return listFree; }
    eng::SpriteBatchNode* getBatch() const { return batch; }

  private:
    void spawn();
    // A new item whose sprite shows the effect's first picture; none when the picture is missing.
    FallingItem* makeItem();
    void moveItems(float dt);

    std::list<FallingItem*> listFalling;
    std::list<FallingItem*> listFree;
    int spawnX[2] = {0, 13000};
    int spawnY[2] = {1000, 12000};
    float fallLength[2] = {4000, 1000};
    float speedRange[2] = {0.8f, 1.0f};
    float swingRange[2] = {-0.2f, 0.2f};
    float spawnTimer = 0;
    eng::SpriteBatchNode* batch = nullptr;
    float clock = 0;
    int countTotal = 0;
    std::string nameAni;
    float timeGenerate = 0.8f;
    float changeTimer = 0;
};
