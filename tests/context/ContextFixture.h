#pragma once
// The farm world with its tables and skeletons, a recording game server, and every context window
// created on layer 2 beside the dispatcher, as the screen manager makes them. Touches are real engine
// touches at screen points over chosen tiles.
#include <string>
#include <vector>

#include "Game/Context/ContextAnimal.h"
#include "Game/Context/ContextControl.h"
#include "Game/Context/ContextCoop.h"
#include "Game/Context/ContextFarm.h"
#include "Game/Context/ContextFishingBoat.h"
#include "Game/Context/ContextLobsterMachine.h"
#include "Game/Context/ContextMachine.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Context/ContextPetCoop.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/ContextDecoEff.h"
#include "Game/Honey/ContextBeehiveTree.h"
#include "Game/Honey/ProgressBushFlower.h"
#include "Game/Honey/ProgressbarBeehive.h"
#include "Game/MineBox/ContextMonster.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "GuiTestSupport.h"
#include "engine/touch/Touch.h"
#include "production_fields/FieldsFixture.h"

class ContextFixture : public FieldsFixture {
  protected:
    void SetUp() override {
        FieldsFixture::SetUp();
        for (int n = 1; n <= 5; ++n)
            guitest::addFrame("context/imageContext" + std::to_string(n) + ".png", 100 * n, 80 + 10 * n);
        guitest::addFrame("context/btnNextCrop.png", 40, 40);
        guitest::addFrame("context/imgTabContext.png", 10, 10);
        guitest::addFrame("context/imgTabCurContext.png", 10, 10);
        make(guiMgr->contextProgressbar);
        make(guiMgr->contextMachine);
        make(guiMgr->contextAnimal);
        make(guiMgr->contextFarm);
        make(guiMgr->contextControl);
        make(guiMgr->contextCoop);
        make(guiMgr->contextPetCoop);
        make(guiMgr->contextFishingBoat);
        make(guiMgr->contextLobsterMachine);
        make(guiMgr->contextDecoEff);
        make(guiMgr->progressBushFlower);
        make(guiMgr->contextBeehiveTree);
        make(guiMgr->progressbarBeehive);
        make(guiMgr->contextMonster);
        guiMgr->contextMgr = std::make_unique<ContextMgr>();
        contexts = guiMgr->contextMgr.get();
        step();
    }
    void TearDown() override {
        for (BaseGUI* window : windows) delete window;
        windows.clear();
        for (eng::Touch* touch : touches) touch->release();
        touches.clear();
        FieldsFixture::TearDown();
    }

    template <class Window>
    void make(Window*& member) {
        member = new Window();
        member->initWithParent(2, false);
        windows.push_back(member);
    }

    // A finger resting over the middle of a tile (tiles counted from the middle of the screen).
    eng::Touch* fingerOn(float x, float y) {
        auto* touch = new eng::Touch(static_cast<int>(touches.size()) + 1);
        const eng::Point at = screenOfTile(centreTile().x + x, centreTile().y + y) +
                              eng::Director::getInstance()->getVisibleOrigin();
        touch->setTouchInfo(at, at);
        touches.push_back(touch);
        return touch;
    }

    // The items a window shows, in order.
    static std::vector<std::string> itemIds(const ContextBase* window) {
        std::vector<std::string> ids;
        for (const itemContext& item : window->getItems()) ids.push_back(item.id);
        return ids;
    }
    static bool shown(ContextBase* window, const std::string& itemId) {
        BaseButton* button = window->getBtnItemById(itemId);
        return button && button->getVisible();
    }
    // Drags an item of a window over the fingers' tiles and lifts the finger on the last one.
    static void dragAndLift(ContextBase* window, const std::string& itemId,
                            const std::vector<eng::Touch*>& path) {
        BaseButton* button = window->getBtnItemById(itemId);
        ASSERT_NE(button, nullptr) << itemId;
        for (eng::Touch* touch : path) window->onButtonDrag(button->id, touch);
        window->onTouchEnded(path.back(), nullptr);
        window->onButtonRelease(button->id, path.back());
    }
    std::vector<BaseGUI*> visibleWindows() const {
        std::vector<BaseGUI*> open;
        for (BaseGUI* window : windows)
            if (window->isVisible()) open.push_back(window);
        return open;
    }

    MapLayer* map() { return world->getMapLayer(); }

    ContextMgr* contexts = nullptr;
    std::vector<BaseGUI*> windows;
    std::vector<eng::Touch*> touches;
};
