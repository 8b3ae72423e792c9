#pragma once
// The eight full-screen layers, bottom to top: 0 the world, 1 effects over the map, 2 the main
// screen level, 3 popups, 4 unused, 5 loading screens, 6 the toast and the disconnect popup, 7 the
// system message box. The scene owns them; the manager only points to them.
#include <vector>

#include "engine/node/Layer.h"

namespace eng {
class Scene;
}

// One of the eight full-screen layers of the root scene (index 0 to 7), or, made without an index,
// a plain container layer.
class Layer : public eng::Layer {
  public:
    static Layer* create(int index);
    static Layer* create();

    int getIndex() const { return index; }

  protected:
    explicit Layer(int index) : index(index) {}
    Layer() = default;

  private:
    int index = -1;
};

class LayerMgr {
  public:
    static constexpr int kLayerCount = 8;

    void addLayers(eng::Scene* scene);
    // Null for an index outside 0 to 7.
    Layer* getLayerByIndex(int index) const;

  private:
    std::vector<Layer*> layers;
};

extern LayerMgr* layerMgr;
