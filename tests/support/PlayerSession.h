#pragma once
// The own farm of the stand-in server with every screen of the game, the effects and the map's touch
// input, played as a player plays it: fingers come down and up through the engine's touch dispatch on
// the map objects and on the screens.
#include <functional>
#include <string>

#include "Effect/EffectMgr.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/MoveGUI.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "support/FarmSessionFixture.h"
#include "support/GuiPacks.h"
#include "support/ServerRequests.h"

namespace farmtest {

class PlayerSession : public FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        game->editMap.start();
        testsupport::addGuiPacks();
        animationMgr->loadGuiData();
        addFrames();
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        guiMgr->moveGui->setVisible(false);  // shown by a hold only
        effMgr = new EffectMgr();
        input = InputHandler::create();
        layerMgr->getLayerByIndex(2)->addChild(input);
        inputHandler = input;
    }
    void TearDown() override {
        input->removeFromParent();
        inputHandler = nullptr;
        for (int i = 0; i < 120; ++i) frame();  // reward flights free themselves when they land
        effMgr->release();
        effMgr = nullptr;
        delete guiMgr;
        guiMgr = nullptr;
        FarmSession::TearDown();
    }

    // Pictures the screens measure when they are built.
    virtual void addFrames() {}

    // One frame of the game loop: the session's per-frame work, then the engine's.
    void frame(float dt = 0.025f) {
        if (holdClock) game->secondAccumulator = 0;  // the second never completes
        game->updateTime(dt);
        eng::Director::getInstance()->step(dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static eng::TouchDispatcher* touches() { return eng::Director::getInstance()->getTouchDispatcher(); }
    void tapAt(const eng::Point& at) {
        touches()->touchesBegan({{1, at}});
        touches()->touchesEnded({{1, at}});
        frame();
    }
    // A finger on a map object, once the map has scrolled it to the middle: on the first point near the
    // middle of its tiles, where its picture stands, that its hit test takes.
    void tapOn(Model* model) {
        MapLayer* map = game->world->getMapLayer();
        const eng::Size area = model->getArea();
        const eng::Point middle =
            model->getPosition() + map->TileToPoint(eng::Point(area.width / 2, area.height / 2));
        map->moveViewPointToCenter(middle);
        frames(90);
        const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
        eng::Point at = map->locationToScreen(middle) + origin;
        bool found = false;
        for (float dy : {0.0f, 8.0f, -8.0f, 16.0f, -16.0f, 32.0f, -32.0f, 48.0f, -48.0f, 64.0f, -64.0f}) {
            if (found) break;
            for (float dx : {0.0f, 8.0f, -8.0f, 16.0f, -16.0f, 32.0f, -32.0f}) {
                const eng::Point p = map->locationToScreen(middle + eng::Point(dx, dy)) + origin;
                eng::Touch probe(99);
                probe.setTouchInfo(p, p);
                if (!model->isTouched(&probe)) continue;
                at = p;
                found = true;
                break;
            }
        }
        tapAt(at);
    }
    // A finger on a screen's button once the screen has popped in.
    void tapOn(BaseButton* button) {
        frames(20);
        Image* image = button->image;
        tapAt(image->getParent()->convertToWorldSpace(image->getPosition()));
    }
    // How many requests of the command the game sent within 30 frames from now, every one of them
    // arrived at the server (a marker request follows them).
    size_t sentCount(int command) {
        frames(30);
        EXPECT_TRUE(testsupport::flushRequests(server));
        return server.requestsFor(command).size();
    }
    // At most `n` frames of the game loop until the condition holds: for a check of the game time the
    // game's own frames take to get there (nettest::stepWithin).
    bool within(int n, const std::function<bool()>& done) {
        return nettest::stepWithin(n, done, [this] { frame(); });
    }
    // Frames of the game loop until the condition holds, letting the socket threads run (bounded by
    // the machine's time).
    bool waitFor(const std::function<bool()>& done) {
        return nettest::stepUntil(done, [this] { frame(); });
    }

    InputHandler* input = nullptr;
    // The game clock stands while frames run: a test that compares what a reply changed sees nothing
    // that the clock alone moved.
    bool holdClock = false;
};

}  // namespace farmtest
