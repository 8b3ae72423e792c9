/*
 * Builds the farm world in which auto play is tested and gives tests the means to drive it. SetUp
 * places the temple house, creates the three screens and then the UFO and the dog. A test calls
 * data or running to feed the service a server answer, which sets its orders and end times, and
 * then steps frames until the helpers have appeared or landed. Fields, machines, coops and trees
 * are added to the world on request, in the state a pass would find them in. TearDown frees the
 * screens and resets the static flags, which would otherwise carry over into the next test.
 */
#pragma once
// The home market's farm world with the temple house, the hidden UFO and dog of the farm load, the
// three auto-play screens and the service; fields and machines as the farm load leaves them.
#include <map>
#include <string>

#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/DogCare.h"
#include "Game/AutoPlay/GUIActiveAutoPlay.h"
#include "Game/AutoPlay/GUIDogCareAuto.h"
#include "Game/AutoPlay/GUIUfosAuto.h"
#include "Game/AutoPlay/Ufos.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Game/Production/net/FruitGroup.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "helper/HelperFixture.h"
#include "server/standin/AutoPlayScenario.h"

namespace autoplaytest {

using helpertest::Bytes;
using helpertest::WireWriter;

class AutoPlayFixture : public helpertest::HelperFixture {
  protected:
    void SetUp() override {
        // The language is a static setting that outlives the test, so its value is kept here and
        // put back in TearDown. It is switched before the base SetUp so that whatever is built
        // there already sees 0.
        savedLanguage = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        HelperFixture::SetUp();
        temple = place(11, "templeHouse", 10, 4, 4, 4);
        world->setTempleHouse(temple);
        guiMgr->ufosAuto = make<GUIUfosAuto>(2);
        guiMgr->dogCareAuto = make<GUIDogCareAuto>(2);
        guiMgr->activeAutoPlay = make<GUIActiveAutoPlay>(3);
        service = AutoPlayObject::share();
        world->createUfosAndDogCare();
        // The helpers exist only after createUfosAndDogCare, so the pointers are fetched last.
        ufo = world->getUfos();
        dog = world->getDogCare();
    }
    void TearDown() override {
        // The fixture made these screens with new and deletes them itself, before the base
        // TearDown. The manager's pointers are nulled so that it does not hold on to deleted
        // screens.
        delete guiMgr->ufosAuto;
        delete guiMgr->dogCareAuto;
        delete guiMgr->activeAutoPlay;
        guiMgr->ufosAuto = nullptr;
        guiMgr->dogCareAuto = nullptr;
        guiMgr->activeAutoPlay = nullptr;
        HelperFixture::TearDown();
        ConfigBuild::LANGUAGE_VERSION = savedLanguage;
        // A data reply with running dog care sets the discount to 50, and running out sets the
        // loop flag. Both are static, so without this reset the result of a test would depend on
        // the one before it.
        Farm::discountTimeConst = 0;
        AutoPlayObject::isDidInLoopDogCare = AutoPlayObject::isDidInLoopUfos = false;
    }
    // The screen comes back as a raw pointer that the caller has to delete.
    template <class Screen>
    static Screen* make(int layer) {
        auto* screen = new Screen();
        screen->initWithParent(layer, true);
        return screen;
    }
    // The 20020 answer of that state.
    void data(const standin::AutoPlayState& state) {
        reply(service, cmd::kGetDataAutoPlay, 0, standin::AutoPlayScenario::stateBody(state));
    }
    // Both helpers activated, each running until its end.
    void running(long long dogCareEnd, long long ufoEnd, std::map<std::string, int> orders = {}) {
        standin::AutoPlayState state;
        // Activated and running are separate states: an end of 0 gives a helper that is activated
        // but has run out. For example, running(0, kNow + 3600) leaves the UFO an hour and the dog
        // care nothing.
        state.dogCareActive = state.ufoActive = true;
        state.dogCareEnd = dogCareEnd;
        state.ufoEnd = ufoEnd;
        state.orders = std::move(orders);
        data(state);
    }
    // Frames until both helpers have shown up.
    void shown() {
        // The limit of 400 frames keeps a helper that never finishes appearing from hanging the
        // test. The loop then ends without a failure, so the test's own checks have to notice it.
        for (int i = 0; i < 400 && (ufo->isAppearing() || dog->isAppearing()); ++i) frames(1);
    }
    Farm* field(const std::string& crop, float x, float y, int autoId) {
        // The cast gives null both when nothing was placed and when the model is not a Farm, so
        // callers must check the result.
        auto* f = dynamic_cast<Farm*>(place(2, crop, x, y));
        if (f) f->setAutoId(autoId);
        return f;
    }
    Farm* ripeField(const std::string& crop, float x, float y, int autoId) {
        Farm* f = field(crop, x, y, autoId);
        if (!f) return nullptr;
        auto c = std::make_unique<Contract>();
        c->setDuration(60);
        // The start lies 61 back against a duration of 60, so the contract ended 1 ago and the
        // crop is ripe at once.
        c->setStartTime(game->currentTime - 61);
        f->setContract(std::move(c));
        frames(1);
        return f;
    }
    Machine* machine(const std::string& id, float x, float y, int autoId) {
        auto* m = dynamic_cast<Machine*>(world->createModel(ModelKind::Machine, id));
        if (!m) return nullptr;
        m->setBuiltSince(0);
        m->setPosLogic(eng::Point(x, y));
        m->setPostionFromLogicPos(eng::Point(x, y));
        m->setAutoId(autoId);
        // The queue size comes from the settings for this machine id, so a test can enqueue
        // products as on a new machine.
        m->setQueueCapacity(config->getSizeInitQueueMachine(id));
        return world->addModel(m) ? m : nullptr;
    }
    // A confirmed chicken coop with its chickens: `ready` to collect, then `hungry` ones.
    Coop* chickenCoop(float x, float y, int autoId, int ready, int hungry) {
        auto* coop = dynamic_cast<Coop*>(world->createModel(ModelKind::Coop, "chicken_habitat"));
        if (!coop) return nullptr;
        coop->setPosLogic(eng::Point(x, y));
        coop->setPostionFromLogicPos(eng::Point(x, y));
        coop->setAutoId(autoId);
        if (!world->addModel(coop)) return nullptr;
        for (int i = 0; i < ready + hungry; ++i) {
            auto* chicken = dynamic_cast<Animal*>(world->createModel(ModelKind::Animal, "chicken"));
            if (!chicken) return nullptr;
            // Ids are derived from the coop's: coop 30 with two ready and one hungry gets chickens
            // 300 and 301 ready and 302 hungry. They stay distinct between neighbouring coops up
            // to ten chickens, since an eleventh would get 310, the first id of coop 31.
            chicken->setAutoId(autoId * 10 + i);
            coop->addAnimal(chicken);
            if (i < ready) {
                auto contract = std::make_unique<Contract>();
                contract->init(1, chicken->getTypeId());
                contract->setStartTime(game->currentTime - 100000);
                chicken->setContract(std::move(contract));
                chicken->idle();
                // An update with no elapsed time lets the chicken take up its contract without
                // moving the clock.
                chicken->updateTime(0);
            } else {
                chicken->hungry();
            }
        }
        return coop;
    }
    // A ripe fruit tree as the farm load leaves it (a negative start), with four groups of fruit.
    FruitTree* ripeTree(const std::string& fruit, float x, float y, int autoId) {
        auto* tree = dynamic_cast<FruitTree*>(world->createModel(ModelKind::FruitTree, fruit));
        if (!tree) return nullptr;
        tree->setPosLogic(eng::Point(x, y));
        tree->setPostionFromLogicPos(eng::Point(x, y));
        tree->setAutoId(autoId);
        if (!world->addModel(tree)) return nullptr;
        tree->initFruitGrow(-1, 1);
        tree->setHasRevive(false);
        tree->setListFruitGroup(std::vector<FruitGroup>(4));
        return tree;
    }
    // Frames until the UFO's flight to its target has ended.
    void landed() {
        // Returns at once if the UFO is not flying. After 4000 frames it gives up silently, so a
        // test that depends on the arrival should check it.
        for (int i = 0; i < 4000 && ufo->isFlyingToTarget(); ++i) frames(1);
    }
    ItemAutoObject* record(const std::string& item) { return service->getRecord(item); }

    int savedLanguage = 1;
    // These four pointers are borrowed: TearDown does not delete them, and they are not to be used
    // after the base TearDown.
    Model* temple = nullptr;
    AutoPlayObject* service = nullptr;
    Ufos* ufo = nullptr;
    DogCare* dog = nullptr;
};

}  // namespace autoplaytest
