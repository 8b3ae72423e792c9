#pragma once
// The eight full-screen layers, bottom to top: 0 the world, 1 effects over the map, 2 the main
// screen level, 3 popups, 4 unused, 5 loading screens, 6 the toast and the disconnect popup, 7 the
// system message box. The scene owns them; the manager only points to them.
#include <vector>

#include "Layer.h"

namespace eng {
class Scene;
}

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
