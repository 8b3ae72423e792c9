// The buildings of the stand-in server's farm under the finger: each one's picture stands on its own
// tiles, so that a tap through the touch dispatch on the middle of the picture selects that building
// and not whatever stands on the tiles behind it.
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "Game/Context/ContextMgr.h"
#include "Game/Deco/Stogage.h"
#include "Game/Deco/TempleHouse.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Game/Production/Machine.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "support/PlayerSession.h"

namespace {

class BuildingTaps : public farmtest::PlayerSession {
  protected:
    // The box of the building's picture in the map layer's space.
    eng::Rect pictureBox(Model* model) {
        if (QELAnimation* animation = model->getAnimation()) {
            eng::Rect bound = animation->getBound();
            bound.origin = bound.origin + model->getPosition() + animation->getPosition();
            return bound;
        }
        const eng::Node* picture = model->getImageModel();
        const eng::Size size = picture->getContentSize();
        const eng::Point corner =
            model->getPosition() + picture->getPosition() -
            eng::Point(size.width * picture->getAnchorPoint().x, size.height * picture->getAnchorPoint().y);
        return eng::Rect(corner.x, corner.y, size.width, size.height);
    }
    // The lower middle of the picture (the middle of its footprint on the placeholders), where a
    // player aims; scrolled to the middle of the screen.
    eng::Point aimAt(Model* model) {
        MapLayer* map = game->world->getMapLayer();
        const eng::Rect box = pictureBox(model);
        const eng::Point aim(box.getMidX(), box.getMinY() + box.size.height / 4);
        map->moveViewPointToCenter(aim);
        frames(90);
        return map->locationToScreen(aim) + eng::Director::getInstance()->getVisibleOrigin();
    }
};

TEST_F(BuildingTaps, ATapOnTheLowerMiddleOfABuildingsPictureSelectsThatBuilding) {
    ASSERT_TRUE(loadOwnFarm());
    // The silo and the warehouse come with the storage reply, after the farm load.
    auto storages = [&] {
        int n = 0;
        for (Model* model : game->world->getModels()) n += dynamic_cast<Stogage*>(model) ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(waitFor([&] { return storages() == 2; }));
    std::vector<Model*> buildings;
    std::set<std::string> kinds;
    for (Model* model : game->world->getModels()) {
        const bool building = dynamic_cast<Machine*>(model) || dynamic_cast<PetCoop*>(model) ||
                              dynamic_cast<Stogage*>(model) || dynamic_cast<TempleHouse*>(model);
        if (building && model->isVisible() && (model->getAnimation() || model->getImageModel())) {
            buildings.push_back(model);
            kinds.insert(model->getTypeId());
        }
    }
    for (const char* kind : {"feed_mill", "pet_house_dog", "silo", "wareHouse", "templeHouse"})
        EXPECT_TRUE(kinds.count(kind)) << kind << " is not on the stand-in farm";
    for (Model* model : buildings) {
        // A pet walks about the farm and may stand in front of the building when the finger comes
        // down; it rightly takes that tap, so the player taps again once it walked on.
        Model* focused = nullptr;
        for (int attempt = 0; attempt < 20; ++attempt) {
            tapAt(aimAt(model));
            focused = game->world->getCurForcusModel();
            if (!dynamic_cast<Pet*>(focused) || focused == model) break;
            guiMgr->contextMgr->hideAll();
            guiMgr->hideAll();
            frames(30);
        }
        EXPECT_EQ(focused, model) << model->getTypeId() << " tapped, "
                                  << (focused ? focused->getTypeId() + " " + typeid(*focused).name()
                                              : "nothing")
                                  << " selected";
        guiMgr->contextMgr->hideAll();
        guiMgr->hideAll();
        frames(5);
    }
}

// The pick the desktop host's touch script asks for before it taps: the dog in front of a building
// takes the touch there, the building has it once the dog is gone, and a hidden map takes none.
TEST_F(BuildingTaps, TheFarmsPickNamesTheDogStandingInFrontOfABuilding) {
    ASSERT_TRUE(loadOwnFarm());
    // The pets come with their own reply, after the farm load.
    ASSERT_TRUE(waitFor([&] { return !game->world->getPets().empty(); }));
    Model* mill = nullptr;
    for (Model* model : game->world->getModels())
        if (dynamic_cast<Machine*>(model) && model->getTypeId() == "feed_mill") mill = model;
    ASSERT_NE(mill, nullptr);
    Pet* dog = dynamic_cast<Pet*>(game->world->getPets().front());
    ASSERT_NE(dog, nullptr);
    const eng::Point at = aimAt(mill);
    eng::Touch probe(-1);
    probe.setTouchInfo(at, eng::Director::getInstance()->convertToUI(at));
    MapLayer* map = game->world->getMapLayer();
    const eng::Point aimed = map->screenToLocation(at - eng::Director::getInstance()->getVisibleOrigin());
    dog->stopAllActions();
    dog->setPosition(aimed + eng::Point(2000, 2000));
    EXPECT_EQ(inputHandler->modelForTouch(&probe), mill);
    // The dog's picture centred on the point.
    const eng::Rect dogBox = pictureBox(dog);
    dog->setPosition(dog->getPosition() + aimed - eng::Point(dogBox.getMidX(), dogBox.getMidY()));
    EXPECT_EQ(inputHandler->modelForTouch(&probe), dog);
    map->setVisible(false);
    EXPECT_EQ(inputHandler->modelForTouch(&probe), nullptr);
    map->setVisible(true);
}

// Where the farm's pick finds a figure drawn by its animation, which the touch script looks in for a
// point past a dog standing in front: the middle of the area is one, and every point at which the
// pick names the dog lies in its area (a building is found on its own tiles too, around its picture).
TEST_F(BuildingTaps, AnAnimatedFiguresTouchAreaHoldsWhereTheFarmsPickFindsIt) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(waitFor([&] { return !game->world->getPets().empty(); }));
    Pet* dog = dynamic_cast<Pet*>(game->world->getPets().front());
    ASSERT_NE(dog, nullptr);
    Model* mill = nullptr;
    for (Model* model : game->world->getModels())
        if (dynamic_cast<Machine*>(model) && model->getTypeId() == "feed_mill") mill = model;
    ASSERT_NE(mill, nullptr);
    ASSERT_NE(mill->getAnimation(), nullptr);
    eng::Rect none;
    EXPECT_FALSE(InputHandler::touchAreaOf(nullptr, none));
    for (Model* figure : {static_cast<Model*>(dog), mill}) {
        SCOPED_TRACE(figure->getTypeId());
        // The dog where it stands (the pick takes it before what stands behind); the mill with the dog
        // far away.
        dog->stopAllActions();
        aimAt(figure);
        if (figure == mill) dog->setPosition(mill->getPosition() + eng::Point(3000, 3000));
        eng::Rect area;
        ASSERT_TRUE(InputHandler::touchAreaOf(figure, area));
        const eng::Point middle(area.getMidX(), area.getMidY());
        int named = 0;
        constexpr int kSteps = 24;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                // Over twice the area, around it.
                const eng::Point at(
                    area.getMinX() - area.size.width / 2 + area.size.width * 2 * i / kSteps,
                    area.getMinY() - area.size.height / 2 + area.size.height * 2 * j / kSteps);
                eng::Touch probe(-1);
                probe.setTouchInfo(at, eng::Director::getInstance()->convertToUI(at));
                if (inputHandler->modelForTouch(&probe) != figure) continue;
                ++named;
                if (figure == dog) {
                    EXPECT_TRUE(area.containsPoint(at)) << at.x << "," << at.y << " outside the area";
                }
            }
        }
        EXPECT_GT(named, 0) << "the pick names the figure nowhere in its area";
        eng::Touch probe(-1);
        probe.setTouchInfo(middle, eng::Director::getInstance()->convertToUI(middle));
        EXPECT_EQ(inputHandler->modelForTouch(&probe), figure);
    }
}

}  // namespace
