#pragma once
// A map object: an engine node on the map layer with its logic tile, area, identity (type code, type
// id, server id), state, picture (a still sprite or a skeletal animation) and the common behaviour the
// world and the map input rely on: depth, culling, the hit test, being held and dragged, rotation,
// tinting, the pool hooks, the item-used effect and the tap sound.
#include <optional>
#include <string>

#include "Game/ObjecPool.h"
#include "Utility/ModelKind.h"
#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/node/Node.h"

class QELAnimation;
class ZSprite;

class Model : public eng::Node, public ObjecPool {
  public:
    static constexpr int kNoAutoId = -1;

    Model();
    ~Model() override;

    virtual eng::Point getPosLogic() const { return posLogic; }
    virtual void setPosLogic(const eng::Point& tile) { posLogic = tile; }
    virtual float getZOrderOffset() const { return zOrderOffset; }
    virtual void setZOrderOffset(float offset) { zOrderOffset = offset; }
    virtual eng::Node* getImageModel() const { return image; }
    virtual void setImageModel(eng::Node* node) { image = node; }
    virtual eng::Size getArea() const { return area; }
    // The pictures standing on the tiles follow a new area.
    virtual void setArea(const eng::Size& size);
    virtual int getType() const { return type; }
    virtual void setType(int code) { type = code; }
    ModelKind getKind() const { return static_cast<ModelKind>(getType()); }
    using eng::Node::init;
    virtual bool init(int type, std::string typeId);
    virtual void updateVertexZ();
    virtual void updateTime(float dt);
    virtual void control() {}
    virtual bool isMoving() { return moving; }
    virtual void setPostionFromLogicPos(const eng::Point& tile);
    virtual void setAutoId(int id) { autoId = id; }
    virtual void setImage(const char* frameName);
    virtual void setState(int value) { state = value; }
    virtual void setColor(const eng::Color3B&) {}
    virtual void onPlaceOnMap() {}
    virtual bool isTouched(eng::Touch* touch);
    virtual void onModelSelected(eng::Touch* touch);
    virtual void onModelTouch(eng::Touch* touch);
    virtual void onModelCancelTouch(eng::Touch* touch);
    virtual void onMovingModel(eng::Touch* touch);
    virtual void onMoveChangeTile(const eng::Point& oldTile, const eng::Point& newTile) {}
    virtual void onButtonDrag(const eng::Point&, int, std::string) {}
    virtual void cancelControl();
    virtual bool canMoveByControl() { return true; }
    virtual bool canRotate() { return false; }
    virtual void unSelected() {}
    virtual void runTintAction();
    virtual void stopTintAction();
    void doAddPool() override;
    void doGetPool() override;
    virtual void rotate(bool flag);
    virtual void doneMove();
    virtual void doSelected(eng::Touch* touch);
    virtual void addEffUseItem(std::string itemId);
    virtual void addEffUseItem(std::string itemId, int count);
    virtual void setColorModel(const eng::Color3B& color);
    virtual void onCreatWhenBuy() {}
    virtual void clean();
    virtual bool isRotating() { return rotated != rotateOld; }
    virtual bool isInViewArea();
    virtual void doMoved() {}
    virtual bool hadAutoId() { return autoId != kNoAutoId; }
    virtual eng::Size getSizeMapObject();

    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) override;
    // For node dumps: which object it is ("typeId=feed_mill id=401").
    std::string describe() const override;
    // The object among the map's, as a window placed by it names it ("feed_mill#401"; the type id
    // alone for an object the server gave no id).
    std::string mapKey() const;

    const std::string& getTypeId() const { return typeId; }
    bool isPrimerObj() const { return primer; }
    int getAutoId() const { return autoId; }
    int getState() const { return state; }
    bool isOnMap() const { return onMap; }
    void move() {}
    void setIsMoving(bool value) { moving = value; }
    void setOldPosLogic(const eng::Point& tile);
    eng::Point getOldPosLogic() const { return oldPosLogic; }
    void setRotate(bool value) { rotated = value; }
    bool isRotated() const { return rotated; }
    void setRotateOld() { rotateOld = rotated; }
    bool getRotateOld() const { return rotateOld; }
    void cancelMove();
    void cancelRotate();
    bool isSameType(Model* other) const;
    void playTapSound();
    eng::Point getScreenCenterPoint() const;
    bool isInScreen() const;
    void showGlowSelected(bool) {}
    void setFilter(int, const eng::Color3B&, unsigned char) {}
    void setTouchable(bool value) { touchable = value; }
    bool isTouchable() const { return touchable; }
    void setSnapToTile(bool value) { snapToTile = value; }
    QELAnimation* getAnimation() const { return animation; }
    void setAnimation(QELAnimation* node) { animation = node; }
    void setImageAnchor(const eng::Point& anchor) { imageAnchor = anchor; }
    void setPrimerObj(bool value) { primer = value; }
    void setTapSound(const std::string& id) { tapSoundId = id; }

    // The screen point of a touch: its GL location minus the visible origin.
    static eng::Point screenPointOf(const eng::Touch* touch);
    // The map point under the finger, or none without a touch or a map.
    static std::optional<eng::Point> mapPointOf(const eng::Touch* touch);
    // Whether the finger is on `node`, an animation of this object: the map point under the finger,
    // less the object's position, tested on the node. False without a node, a touch or a map.
    bool isTouchOn(const QELAnimation* node, const eng::Touch* touch) const;
    // Where a picture stands so that it covers a footprint of `area` tiles whose top corner is this
    // object's position: its bottom edge on the footprint's bottom corner, centred across it. A
    // picture drawn from the object's own position would stand a footprint above its tiles, over the
    // objects behind it.
    eng::Point footingOf(const eng::Node* picture, const eng::Size& area) const;
    eng::Point footingOf(const eng::Node* picture) const { return footingOf(picture, getArea()); }
    // Puts a picture of the object there; a rotation that turns the area keeps it there.
    void standOnTiles(eng::Node* picture);

  protected:
    // The mirroring of the image and the animation follows the rotated flag.
    void applyFlip();
    // Swaps the area's width and height; the pictures standing on it follow.
    void turnArea();
    // While a dragged object's tile nears an edge of the screen the map view follows it; once per tile.
    void scrollViewAtEdge(const eng::Point& tile);

    eng::Point posLogic;
    float zOrderOffset = 0;
    eng::Node* image = nullptr;
    eng::Size area;
    int type = 0;
    bool onMap = true;
    int state = 0;
    int autoId = kNoAutoId;
    bool moving = false;
    eng::Point imageAnchor;
    QELAnimation* animation = nullptr;
    std::string tapSoundId = "farm_click_dirt";
    eng::Point lastEdgeTile{-1, -1};
    eng::Point lastDragTile;
    std::string typeId;
    bool primer = false;
    eng::Point oldPosLogic;
    bool snapToTile = true;
    bool touchable = true;
    bool rotated = false;
    bool rotateOld = false;
};
