#pragma once
// The farm world with the animals' skeletons loaded, the coop window and
// the miss-item dialog in the screen manager, and helpers that place a chicken coop and its chickens
// as the farm load does.
#include <cmath>
#include <string>

#include "Animation/FlashAnimationMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Context/ContextCoop.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Coop.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/SocketClientMgr.h"
#include "Utility/Config.h"
#include "Utility/Inventory.h"
#include "world/WorldFixture.h"

class CoopFixture : public WorldFixture {
  protected:
    static constexpr long long kNow = 1700000000LL;

    void SetUp() override {
        WorldFixture::SetUp();
        srand48(7);
        loadTables();
        animationMgr = new FlashAnimationMgr();
        animationMgr->addArmaturesFromFile("animation/animals.xml", "animation/animals.png",
                                           "animation/animals.plist", false, false, 1.0f);
        animationMgr->loadAllConfig();
        guiMgr->contextCoop = new ContextCoop();
        guiMgr->infoItemMiss = new GUIInfoItemMiss();
        guiMgr->infoItemMiss->initWithParent(3, true);
        game->currentTime = kNow;
    }
    void TearDown() override {
        game->discardPendingActions();
        AchivementMgr::destroyInstance();
        SocketClientMgr::destroyInstance();
        delete guiMgr->contextCoop;
        guiMgr->contextCoop = nullptr;
        delete guiMgr->infoItemMiss;
        guiMgr->infoItemMiss = nullptr;
        delete world;  // before the skeletons go: the animals' nodes hold their armatures
        game->world = nullptr;
        world = nullptr;
        delete animationMgr;
        animationMgr = nullptr;
        qel::BaseFactory::purge();
        WorldFixture::TearDown();
    }

    // A confirmed chicken coop (4 x 4 tiles: a 2 x 2 house at its origin, a trough at (3, 0)).
    Coop* placeCoop(float x = 2, float y = 2, int autoId = 900) {
        auto* coop = static_cast<Coop*>(world->createModel(ModelKind::Coop, "chicken_habitat"));
        if (!coop) return nullptr;
        coop->setPosLogic(eng::Point(x, y));
        coop->setPostionFromLogicPos(eng::Point(x, y));
        coop->setAutoId(autoId);
        return world->addModel(coop) ? coop : nullptr;
    }
    Animal* makeAnimal(int autoId, const std::string& id = "chicken") {
        auto* animal = static_cast<Animal*>(world->createModel(ModelKind::Animal, id));
        if (animal) animal->setAutoId(autoId);
        return animal;
    }
    // A loaded animal that started growing `age` seconds ago.
    Animal* growing(Coop* coop, int autoId, long long age) {
        Animal* animal = makeAnimal(autoId);
        coop->addAnimal(animal);
        auto contract = std::make_unique<Contract>();
        contract->init(1, animal->getTypeId());
        contract->setStartTime(game->currentTime - age);
        animal->setContract(std::move(contract));
        animal->idle();
        return animal;
    }
    // A loaded animal without growth time.
    Animal* hungry(Coop* coop, int autoId) {
        Animal* animal = makeAnimal(autoId);
        coop->addAnimal(animal);
        animal->hungry();
        return animal;
    }
    // An animal ready to harvest.
    Animal* ready(Coop* coop, int autoId) {
        Animal* animal = growing(coop, autoId, 100000);
        animal->updateTime(0);
        return animal;
    }
    // The tile of the coop's area an animal stands in.
    eng::Point cellOf(Coop* coop, Animal* animal) const {
        eng::Point tile = world->getMapLayer()->PointToTile(animal->getPosition() - coop->getPosition());
        return eng::Point(std::trunc(tile.x), std::trunc(tile.y));
    }
    // A point inside the animal's drawn picture, in the coop's parent space. Hit tests use the bones'
    // quads of the last drawing, so the animal is drawn first.
    static eng::Point onAnimal(Animal* animal) {
        QELAnimation* node = animal->getAnimation();
        inView(animal);
        node->draw(nullptr, eng::AffineTransform::identity());
        eng::Point centre;
        for (qel::Bone* bone : node->getArmature()->getBones()) {
            const qel::Quad& q = bone->getQuad();
            centre = eng::Point((q.bl.x + q.tr.x) / 2, (q.bl.y + q.tr.y) / 2);
            if (node->isTouch(centre)) break;
        }
        return animal->getPosition() + node->getPosition() + centre;
    }
    // Lets the animal's skeleton advance and draw as if it were on screen.
    static void inView(Animal* animal) {
        const eng::Rect everywhere(-1e6f, -1e6f, 2e6f, 2e6f);
        animal->getAnimation()->checkInCameraViewInParent(nullptr, &everywhere);
    }
    static void expectNear(const eng::Point& a, const eng::Point& b) {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }
    int ware(const std::string& item) const { return dataMgr->getInventory()->getNumWare(item); }
    // One frame of the engine and of the world, as the game loop runs them.
    void tick(float dt = 0.025f) {
        step(dt);
        world->updateTime(dt);
    }
    // Seconds of frames, a quarter second each.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) tick(0.25f);
    }
};
