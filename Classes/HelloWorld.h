#pragma once
// The root layer of the root scene: it owns the game's two loops (every frame and every second),
// answers the back key, and tears the session's connections down when the scene leaves the stage.
#include "engine/node/Layer.h"

namespace eng {
class Scene;
}

class HelloWorld : public eng::Layer {
  public:
    ENG_CREATE_FUNC(HelloWorld)

    // Builds the root scene, the session object, the layers and the loading screen.
    static eng::Scene* scene();
    // Releases the shared objects made on first use.
    static void purge();

    bool init() override;
    void update(float dt) override;
    void updateTime(float dt);
    void keyBackClicked() override;
    void menuCloseCallback(eng::Ref* sender);
    void onEnter() override;
    void onExit() override;
};

extern eng::Scene* myScene;
