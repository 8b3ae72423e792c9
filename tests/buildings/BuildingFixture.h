#pragma once
// The farm world with the game's tables and skeletons, the effects, the tutorial overlay (whose arrow
// the buildings borrow) and the map's touch input, so that a building is tapped the way a player taps
// it: a finger down and up over it through the engine's touch dispatch.
#include <functional>
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/Image.h"
#include "LayerMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataUtility.h"
#include "Utility/LabelBM.h"
#include "Utility/UserInfo.h"
#include "engine/touch/TouchDispatcher.h"
#include "world/WorldFixture.h"

class BuildingFixture : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadTreeData();
        effMgr = new EffectMgr();
        guiMgr->tutorial = new GUITutorial();
        guiMgr->tutorial->initWithParent(2, false);
        input = InputHandler::create();
        layerMgr->getLayerByIndex(2)->addChild(input);
        inputHandler = input;
        dataMgr->getMyInfo()->setUId(1);
        step();
    }
    void TearDown() override {
        if (input) input->removeFromParent();
        inputHandler = nullptr;
        world->clean();
        delete guiMgr->tutorial;
        guiMgr->tutorial = nullptr;
        effMgr->release();
        effMgr = nullptr;
        WorldFixture::TearDown();
    }

    static void setLevel(int level) {
        UserInfo* me = dataMgr->getMyInfo();
        me->addLevel(level - me->getLevel());
    }
    // Shows another player's farm, or the own one again.
    void visitFriend(bool away) {
        auto visited = std::make_unique<UserInfo>();
        visited->setUId(2);
        dataMgr->showVisitedPlayer(away ? std::move(visited) : nullptr);
    }
    // A building as the layout places it.
    template <class T>
    T* building(int type, const std::string& id, float x, float y, float w = 1, float h = 1) {
        return dynamic_cast<T*>(place(type, id, x, y, w, h));
    }
    // A tap over the building: the finger comes down and up on its node through the touch dispatch.
    void tap(Model* model) {
        MapLayer* map = world->getMapLayer();
        const eng::Point at = map->locationToScreen(model->getPosition() + eng::Point(0, 8)) +
                              eng::Director::getInstance()->getVisibleOrigin();
        eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
        touches->touchesBegan({{1, at}});
        touches->touchesEnded({{1, at}});
    }
    Image* arrow() const { return guiMgr->tutorial->getArrow(); }
    bool arrowShown() const { return arrow() && arrow()->isVisible(); }
    static bool stored(const char* key) {
        return DataUtility::sharedUserDefault()->getBoolForKey(key, false);
    }
    static int storedInt(const char* key) {
        return DataUtility::sharedUserDefault()->getIntegerForKey(key, 0);
    }
    static std::string text(const char* key) { return CCLocalizedString(key, key); }

    // The floating texts on screen layer 0, oldest first (the figures' empty talk labels left out).
    std::vector<std::string> floatingTexts() const {
        std::vector<std::string> texts;
        std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
            auto* label = dynamic_cast<LabelBM*>(node);
            if (label && !label->getString().empty()) texts.push_back(label->getString());
            for (eng::Node* child : node->getChildren()) walk(child);
        };
        walk(layerMgr->getLayerByIndex(0));
        return texts;
    }

    InputHandler* input = nullptr;
};
