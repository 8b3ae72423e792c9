#pragma once
// The own farm of the stand-in server loaded with every screen of the game, the map's touch handler
// and the game's frame loop ticking with the director, and the server's side of the helper, auto play
// and the lucky box. Touches go through the engine's dispatcher as a finger's would.
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "engine/director/Director.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/touch/TouchDispatcher.h"
#include "gui/GuiTestSupport.h"
#include "helper/HelperFrames.h"
#include "server/standin/AutoPlayScenario.h"
#include "server/standin/HelperScenario.h"
#include "server/standin/LuckyBoxScenario.h"
#include "support/FarmSessionFixture.h"
#include "support/GuiPacks.h"
#include "support/ServerRequests.h"

namespace helpertest {

// Runs the game's frame loop in every director step, as the game's root scene does.
class GameTicker : public eng::Node {
  public:
    static GameTicker* create() {
        auto* ticker = new GameTicker();
        ticker->autorelease();
        ticker->scheduleUpdate();
        return ticker;
    }
    void update(float dt) override {
        if (game) game->updateTime(dt);
    }
};

class HelperSession : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        game->editMap.start();
        testsupport::addGuiPacks();
        animationMgr->loadGuiData();
        addHelperFrames();
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        effMgr = new EffectMgr();
        input = InputHandler::create();
        layerMgr->getLayerByIndex(2)->addChild(input);
        inputHandler = input;
        eng::Director::getInstance()->getRunningScene()->addChild(GameTicker::create());
        helper.install(server);
        autoPlay.install(server);
        luckyBox.install(server);
    }
    void TearDown() override {
        frames(120);  // reward flights free themselves when they land
        inputHandler = nullptr;
        delete guiMgr;
        guiMgr = nullptr;
        if (effMgr) effMgr->release();
        effMgr = nullptr;
        FarmSession::TearDown();
    }

    // Logs in, loads the own farm and closes the popups the load opened (the social login's), so that
    // the finger reaches the map.
    bool loadFarm() {
        if (!loadOwnFarm()) return false;
        for (BaseGUI* screen : guiMgr->getScreenList())
            if (screen->isVisible() && screen->hasFog()) screen->hide();
        return true;
    }

    static eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }
    static void tapAt(const eng::Point& at) {
        touches()->touchesBegan({{1, at}});
        touches()->touchesEnded({{1, at}});
    }
    // The screen point of a button's picture.
    static eng::Point at(BaseButton* button) {
        Image* image = button->image;
        return image->getParent()->convertToWorldSpace(image->getPosition());
    }
    // Lets a screen finish opening, then taps the button.
    static void press(BaseButton* button) {
        frames(20);
        tapAt(at(button));
    }
    // The screen point of a map object, with the map moved so that it stands in the middle.
    static eng::Point onScreen(Model* model, const eng::Point& offset = eng::Point(0, 20)) {
        MapLayer* map = game->world->getMapLayer();
        map->stopAllActions();
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        map->setPosition(map->getPosition() + eng::Point(visible.width / 2, visible.height / 2) -
                         map->locationToScreen(model->getPosition()));
        // Skeletons off the screen are not updated: a frame in view gives the object its outline.
        frames(2);
        return map->locationToScreen(model->getPosition() + offset);
    }
    static void frames(int n) { nettest::stepFrames(n); }
    // The bodies the server received for a command, once there are `count` of them.
    std::vector<standin::Bytes> sent(int command, size_t count = 1) {
        return testsupport::sent(server, command, count);
    }
    static int stock(const std::string& item) { return dataMgr->getNumItemInventory(item); }

    InputHandler* input = nullptr;
    standin::HelperScenario helper;
    standin::AutoPlayScenario autoPlay;
    standin::LuckyBoxScenario luckyBox;
};

}  // namespace helpertest
