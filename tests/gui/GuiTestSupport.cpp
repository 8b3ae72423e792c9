/*
 * Gives each GUI test a fresh engine and drives it by hand. SetUp resets the engine, gives the
 * director a 960 by 640 view, runs a scene, and only then adds the layers to it and fills the
 * frame cache. The touch helpers hand their points to the dispatcher without advancing the clock;
 * time passes only through step. TearDown deletes the layer manager before resetting the engine
 * again.
 */
#include "GuiTestSupport.h"

#include "LayerMgr.h"
#include "engine/director/Director.h"
#include "engine/director/Engine.h"
#include "engine/director/GLView.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/node/Scene.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine/touch/TouchDispatcher.h"

using namespace eng;

namespace guitest {

void addFrame(const std::string& name, int width, int height) {
    // Four bytes per pixel, all 255, so a 100 by 40 frame takes 16000 bytes. The cast comes first
    // so that the product is computed as size_t and not as int.
    eng::Image picture(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255));
    Texture2D* texture = TextureCache::getInstance()->addUIImage(&picture, "test:" + name);
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture,
                                       Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
        name);
}

TouchesBehind* addTouchesBehind() {
    auto* behind = new TouchesBehind();
    Director::getInstance()->getTouchDispatcher()->addStandardDelegate(behind, 0);
    // Drops the reference from new, leaving the dispatcher as the owner. The returned pointer is
    // borrowed and is good only while the delegate stays registered.
    behind->release();
    return behind;
}

void GuiTest::SetUp() {
    Engine::reset();
    FileUtils::getInstance().setSearchPaths({"common", "960_640"});
    Director* director = Director::getInstance();
    GLView* view = GLView::create();
    view->setFrameSize(960, 640);
    director->setGLView(view);
    director->setAnimationInterval(0.025);
    scene = Scene::create();
    director->runWithScene(scene);
    layerMgr = new LayerMgr();
    layerMgr->addLayers(scene);
    for (const char* name : {"icon_none.png", "btn_bg.png"}) addFrame(name, 100, 40);
    addFrame("bg_common_popup.png", 400, 300);
    addFrame("context/imageArrowStick.png", 20, 30);
    addFrame("context/imageNumItem.png", 30, 20);
    addFrame("context/imageBgTooltip.png", 200, 100);
    addFrame("context/imageBgTooltip3.png", 200, 140);
    addFrame("guiInfo/iconWareHouseSmall.png", 24, 24);
}

void GuiTest::TearDown() {
    delete layerMgr;
    // layerMgr is shared beyond the fixture, so it must not keep pointing at the deleted object
    // between tests.
    layerMgr = nullptr;
    Engine::reset();
}

void GuiTest::begin(const Point& at, int id) {
    Director::getInstance()->getTouchDispatcher()->touchesBegan({{id, at}});
}

void GuiTest::move(const Point& at, int id) {
    Director::getInstance()->getTouchDispatcher()->touchesMoved({{id, at}});
}

void GuiTest::end(const Point& at, int id) {
    Director::getInstance()->getTouchDispatcher()->touchesEnded({{id, at}});
}

void GuiTest::tap(const Point& at, int id) {
    begin(at, id);
    end(at, id);
}

void GuiTest::step(float seconds) {
    Director::getInstance()->stepFor(seconds);
}

}  // namespace guitest
