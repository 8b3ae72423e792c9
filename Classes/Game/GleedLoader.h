#pragma once
// Reads the level-editor decor file of the farm map ("game/map.xml") into layers of items, element
// event by element event. Only element text is read; attributes are ignored.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Game/LayerProperty.h"
#include "Game/MapItem.h"

class GleedLoader {
  public:
    // Positions and origins are multiplied by the screen's texture ratio.
    explicit GleedLoader(float textureRatio);
    virtual ~GleedLoader();
    GleedLoader(const GleedLoader&) = delete;
    GleedLoader& operator=(const GleedLoader&) = delete;

    // A missing or malformed file keeps what was completed before the reading stopped.
    void loadMap(const std::string& fileName);
    void parse(const char* data, size_t size);

    int getNumberOfLayer() const { return layerCount_; }
    std::vector<MapItem*> getListItemOfLayer(int index) const;
    std::vector<MapItem*> getListItem() const { return allItems_; }
    MapItem* getItemFromAssetName(const std::string& name) const;
    MapItem* getItemFromAssetName(const std::string& name, int layer) const;
    MapItem* getItemFromFileName(const std::string& name) const;
    MapItem* getItemFromFileName(const std::string& name, int layer) const;
    void check() const;

    void startElement(const char* name);
    void endElement(const char* name);
    void textHandler(const char* text, int length);

    // More items than any map needs are refused so that a foreign file cannot exhaust memory.
    static constexpr size_t kMaxItems = 200000;

  private:
    enum Flag {
        kLayer,
        kItem,
        kPosition,
        kX,
        kY,
        kRotation,
        kScale,
        kTintColor,
        kR,
        kG,
        kB,
        kA,
        kPackedValue,
        kFlipHorizontally,
        kFlipVertically,
        kTextureFilename,
        kAssetName,
        kOrigin,
        kFlagCount
    };
    static int flagOf(const char* name);
    bool on(Flag f) const { return flags_[f]; }

    float ratio_;
    std::vector<std::unique_ptr<LayerProperty>> ownedLayers_;
    std::vector<std::unique_ptr<MapItem>> ownedItems_;
    std::vector<LayerProperty*> layers_;
    std::vector<MapItem*> allItems_;
    int layerCount_ = 0;
    LayerProperty* currentLayer_ = nullptr;
    MapItem* currentItem_ = nullptr;
    bool flags_[kFlagCount] = {};
};
