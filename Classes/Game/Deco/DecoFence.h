#pragma once
// A fence piece (type code 6, from the fence table). It owns two link pieces that bridge the edges
// toward the tiles (x, y+1) and (x+1, y); a link shows only while a fence of the same kind stands
// there. The links are children of the fence's parent (the map layer), so the map draws them by their
// own depth. A fence lives in the normal occupancy whatever its record says.
#include <map>
#include <string>

#include "Game/MapObject.h"
#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "engine/base/RefPtr.h"

class DecoFence : public Model, public AnimationListener {
  public:
    DecoFence() = default;
    ~DecoFence() override;

    bool init(int type, std::string typeId) override;
    void updateVertexZ() override;
    void onPlaceOnMap() override;
    void onModelCancelTouch(eng::Touch* touch) override;
    void onMoveChangeTile(const eng::Point& oldTile, const eng::Point& newTile) override;
    bool canMoveByControl() override { return true; }
    bool canRotate() override { return false; }
    void runTintAction() override;
    void stopTintAction() override;
    void rotate(bool) override {}
    void setColorModel(const eng::Color3B& color) override;
    bool isInViewArea() override;
    void onAnimationEvent(int, const char*) override {}
    void onDoMissItemListener(const std::map<std::string, int>&) {}

    void setPosition(const eng::Point& position) override;
    using eng::Node::setPosition;
    // Hiding hides the link pieces too; showing leaves them until the links are computed again.
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;

    // The context menu's actions that fences ignore.
    void doDelete() {}
    void doStore() {}
    void collect() {}

    void setVisibleLeftLink(bool visible);
    void setVisibleRightLink(bool visible);
    // Recomputes the links around the tile the fence now stands on (placed) or leaves (not placed).
    void updateLinkWithOther(const eng::Point& tile, bool placed);

    MapObject* getSprite() const { return sprite; }
    MapObject* getLeftLink() const { return leftLink.get(); }
    MapObject* getRightLink() const { return rightLink.get(); }

  private:
    // The fence owning the tile in the world, or none.
    DecoFence* fenceAt(const eng::Point& tile) const;

    MapObject* sprite = nullptr;
    eng::RefPtr<MapObject> leftLink;
    eng::RefPtr<MapObject> rightLink;
};
