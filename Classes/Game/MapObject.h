#pragma once
// A plain map object whose picture is one row of the map-sprite table: a still image or a skeletal
// animation, with its anchor, its size in tiles and an optional place at a tile offset in a parent.
#include <memory>

#include "Game/Model.h"
#include "Utility/ConfigMapSprite.h"

class MapObject : public Model {
  public:
    MapObject() = default;
    ~MapObject() override;

    // False when an animated row's animation cannot be created (nothing is added then).
    bool init(const ConfigMapSprite* row);
    using Model::init;
    void setFlipX(bool flip);
    // Places the object at a tile offset from its parent object's origin.
    void setAtTile(float x, float y);
    // Stands its picture on a footprint of `tiles` whose top corner is the object's origin (after any
    // mirroring, which moves the picture's anchor).
    void standOn(const eng::Size& tiles);
    void setVertexZ(float z) override;
    void setZOffset(float z) { zOffset = static_cast<int>(z); }
    float getWidth() const;
    float getHeight() const;
    ZSprite* getImage() const { return sprite; }
    void replaceImage(const char* frameName);
    const eng::Size& getTileSize() const { return size; }

  private:
    float tileX = 0;
    float tileY = 0;
    // The sprite's own animation; the base's stays unset, so hit test and culling see only the image.
    QELAnimation* spriteAnimation = nullptr;
    ZSprite* sprite = nullptr;
    eng::Size size;
    std::unique_ptr<ConfigMapSprite> row;
    int zOffset = 0;
};
