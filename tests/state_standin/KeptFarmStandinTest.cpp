// What the player does on the own farm is what the stand-in server keeps: after each action, played as
// the game plays it, a visit to the friend and the way home (which loads the farm again from the
// server) show the farm, the balances, the level and the storage exactly as the player left them.
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/GUIAchivements.h"
#include "Game/Achievement/TableViewAchivement.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/Forest.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/Shop/TestGUIShop.h"
#include "Utility/Inventory.h"
#include "server/standin/GuidanceScenario.h"
#include "server/standin/OrderScenario.h"
#include "support/PlayerSession.h"
#include "support/ServerRequests.h"

namespace {

constexpr int kFriend = 900002;

// What the player sees of the own farm: the HUD's figures, the storage and each object of the farm
// with the state it shows.
struct Seen {
    int gold = 0;
    int ruby = 0;
    int exp = 0;
    int level = 0;
    std::map<std::string, int> silo;
    std::map<std::string, int> warehouse;
    std::vector<std::string> objects;

    bool operator==(const Seen& o) const {
        return gold == o.gold && ruby == o.ruby && exp == o.exp && level == o.level && silo == o.silo &&
               warehouse == o.warehouse && objects == o.objects;
    }
    std::string text() const {
        std::ostringstream out;
        out << "gold " << gold << ", ruby " << ruby << ", exp " << exp << ", level " << level << "\nsilo";
        for (const auto& [id, n] : silo) out << " " << id << "=" << n;
        out << "\nwarehouse";
        for (const auto& [id, n] : warehouse) out << " " << id << "=" << n;
        for (const std::string& o : objects) out << "\n  " << o;
        return out.str();
    }
};

class KeptFarm : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        const std::string file = std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile;
        std::string error;
        ASSERT_TRUE(orders.load(file, &error)) << error;
        orders.install(server);
        guidance.install(server);
        npcOrderMgr = new NpcOrderMgr();
        friendMgr = new FriendMgr();
        guiMgr->shop = guiMgr->shop ? guiMgr->shop : new TestGUIShop();
        ASSERT_TRUE(loadOwnFarm());
        ASSERT_TRUE(settled());
    }
    void TearDown() override {
        frames(120);  // reward flights land while the order manager they report to is alive
        delete friendMgr;
        friendMgr = nullptr;
        game->world->clean();
        delete npcOrderMgr;
        npcOrderMgr = nullptr;
        PlayerSession::TearDown();
    }

    // The load's balance answer has come (it asks for the gift-box data again) and the storage with it.
    bool settled() {
        return waitFor([&] {
            return server.requestsFor(cmd::kGetDataPayRubi).size() >= 2 &&
                   !dataMgr->getInventory()->getSiloList().empty();
        });
    }

    Seen seen() const {
        Seen s;
        UserInfo* me = dataMgr->getMyInfo();
        s.gold = me->getGold();
        s.ruby = me->getXu();
        s.exp = me->getExp();
        s.level = me->getLevel();
        Inventory* store = dataMgr->getInventory();
        for (const auto& [id, n] : store->getSiloList()) s.silo[id] = n;
        for (const auto& [id, n] : store->getWareList()) s.warehouse[id] = n;
        for (Model* model : game->world->getModels()) {
            if (model->getAutoId() <= 0) continue;  // the layout's buildings and the walkers
            std::ostringstream o;
            const eng::Point tile = model->getPosLogic();
            o << static_cast<int>(model->getKind()) << " " << model->getAutoId() << " " << model->getTypeId()
              << " @" << tile.x << "," << tile.y;
            if (auto* field = dynamic_cast<Farm*>(model)) o << (field->hasSeed() ? " growing" : " bare");
            if (auto* machine = dynamic_cast<Machine*>(model))
                o << " queue " << machine->getNumProductInQueue() + machine->getNumItemComplete() << " level "
                  << machine->getUpgradeLevel() << " built " << machine->isDoneBuild();
            if (auto* tree = dynamic_cast<FruitTree*>(model)) o << " stage " << tree->getStage();
            s.objects.push_back(o.str());
        }
        for (const auto& [id, coop] : game->coopById)
            for (Animal* animal : coop->getAnimals())
                s.objects.push_back("animal " + std::to_string(animal->getAutoId()) + " " +
                                    animal->getTypeId() + " in " + std::to_string(id) +
                                    (animal->isHungry() ? " hungry" : " fed"));
        std::sort(s.objects.begin(), s.objects.end());
        return s;
    }

    Model* object(int autoId) const {
        for (Model* model : game->world->getModels())
            if (model->getAutoId() == autoId) return model;
        for (const auto& [id, coop] : game->coopById)
            for (Animal* animal : coop->getAnimals())
                if (animal->getAutoId() == autoId) return animal;
        return nullptr;
    }
    template <class T>
    T* object(int autoId) const {
        return dynamic_cast<T*>(object(autoId));
    }

    // The friend's farm, then home again: the own farm loaded from the server.
    bool visitAndComeHome() {
        if (!friendMgr->visitFriendFromId(kFriend)) return false;
        if (!waitFor([&] { return game->farmLoaded && !Game::isMyFarm(); })) return false;
        testsupport::clearRequests(server);
        friendMgr->backHome();
        return waitFor([&] { return game->farmLoaded && Game::isMyFarm(); }) && settled();
    }

    // The action changed what the player sees, and the farm loaded again shows it unchanged.
    void expectKept(const std::function<void()>& act) {
        const Seen before = seen();
        act();
        // What the action asked has reached the server; its answers may still be on their way back.
        ASSERT_TRUE(testsupport::flushRequests(server, testsupport::kMarker, true));
        Seen after = seen();
        for (int i = 0; i < 50; ++i) {
            frames(20);
            const Seen now = seen();
            if (now == after) break;
            after = now;
        }
        EXPECT_FALSE(after == before) << "the action changed nothing:\n" << after.text();
        ASSERT_TRUE(visitAndComeHome());
        // The last answers of the load may still be on their way.
        waitFor([&] { return seen() == after; });
        const Seen reloaded = seen();
        EXPECT_TRUE(reloaded == after) << "left:\n" << after.text() << "\nloaded again:\n" << reloaded.text();
    }

    standin::OrderScenario orders;
    standin::GuidanceScenario guidance;
};

TEST_F(KeptFarm, FieldsSownAndHarvested) {
    expectKept([&] {
        Farm* bare = object<Farm>(104);
        ASSERT_NE(bare, nullptr);
        ASSERT_TRUE(bare->sowSeed("crop_wheat", 0, true));
        Farm* ripe = object<Farm>(103);  // carrots sown a day ago
        ASSERT_NE(ripe, nullptr);
        ASSERT_TRUE(waitFor([&] { return ripe->getState() == 2; }));
        ripe->harvest();
        game->doSendMsgAction();
        // The harvest's bonus item arrives from the server; the field is bare once its movement ended.
        ASSERT_TRUE(
            waitFor([&] { return dataMgr->getNumItemInventory("tool_screw") == 1 && !ripe->hasSeed(); }));
    });
}

TEST_F(KeptFarm, AnimalsFedAndHarvested) {
    expectKept([&] {
        Animal* hungry = object<Animal>(303);
        Animal* ready = object<Animal>(302);  // fed a day ago
        ASSERT_NE(hungry, nullptr);
        ASSERT_NE(ready, nullptr);
        ASSERT_TRUE(waitFor([&] { return ready->isReadyHarvest(); }));
        hungry->feed(0);
        ready->harvest();
        game->doSendMsgAction();
    });
}

TEST_F(KeptFarm, AMachinesProductCollectedAndAnotherQueued) {
    expectKept([&] {
        Machine* mill = object<Machine>(401);
        ASSERT_NE(mill, nullptr);
        ASSERT_TRUE(waitFor([&] { return mill->hasProductComplete(); }));
        ASSERT_TRUE(mill->harvestProduct());
        ASSERT_TRUE(mill->enqueueProduct("food_chicken", 0, true));
    });
}

TEST_F(KeptFarm, TheForestClearedAndFruitPicked) {
    expectKept([&] {
        Forest* tree = object<Forest>(601);
        ASSERT_NE(tree, nullptr);
        tree->collect(0);  // the warehouse's axe
        ASSERT_TRUE(waitFor([&] { return object(601) == nullptr; })) << "cleared once its movement ended";
        FruitTree* bush = object<FruitTree>(502);  // ripe raspberries
        ASSERT_NE(bush, nullptr);
        for (int i = 0; i < bush->getNumFruit(); ++i) bush->processHarvest(i);
        game->doSendMsgAction();
    });
}

TEST_F(KeptFarm, AFieldAndAChickenBoughtInTheShop) {
    expectKept([&] {
        ShopConfig::ShopList* fields = ShopConfig::share()->getListTab(1, 0, false);
        ASSERT_NE(fields, nullptr);
        itemShop* field = nullptr;
        for (itemShop* entry : *fields)
            if (entry->id == "empty_field") field = entry;
        ASSERT_NE(field, nullptr);
        Model* bought = game->world->createModel(ModelKind::Field, "empty_field");
        ASSERT_NE(bought, nullptr);
        bought->setPosLogic(eng::Point(12, 12));
        bought->setPostionFromLogicPos(eng::Point(12, 12));
        ASSERT_EQ(guiMgr->shop->buyModel(bought, field, 0), 1);
        // The field stands on the farm once the server gave it its id.
        ASSERT_TRUE(waitFor([&] { return bought->getAutoId() > 0; }));
    });
}

TEST_F(KeptFarm, OrdersDeliveredAndTheTrucksReward) {
    expectKept([&] {
        // A board order rides home on the truck with the extra its note shows; a visitor's pays at once.
        ASSERT_TRUE(npcOrderMgr->doDeliverOrder(0, NpcOrderMgr::kBoard, 0, true));
        ASSERT_TRUE(waitFor([&] { return npcOrderMgr->hasTruckBonus(); }));
        ASSERT_TRUE(waitFor([&] { return npcOrderMgr->receiveTruckBonus(); }));
        ASSERT_TRUE(waitFor([&] { return dataMgr->getNumItemInventory("ticket_blue") == 1; }))
            << dataMgr->getNumItemInventory("ticket_blue");
        // The visitor's experience comes with the server's yes: the farm is left once it has.
        const int exp = dataMgr->getMyInfo()->getExp();
        ASSERT_TRUE(npcOrderMgr->doDeliverOrder(0, NpcOrderMgr::kVisitor, 0, true));
        ASSERT_TRUE(waitFor([&] { return dataMgr->getMyInfo()->getExp() > exp; }));
    });
}

TEST_F(KeptFarm, TheSiloUpgradedWithItemsBoughtForRubies) {
    expectKept([&] {
        Inventory* store = dataMgr->getInventory();
        for (const auto& [item, count] : store->getRequireUpgradeStogageNextLevel(1)) {
            const int price = config->calculateGemToBuyItem(item, count);
            ASSERT_TRUE(dataMgr->sendBuyItemMiss(item, count, price)) << item;
            ASSERT_TRUE(waitFor([&] { return dataMgr->getNumItemInventory(item) >= count; })) << item;
        }
        ASSERT_TRUE(store->canUpgradeSilo());
        ASSERT_TRUE(store->doUpgradeSilo());
    });
}

TEST_F(KeptFarm, AGrowingCropFinishedWithRubies) {
    expectKept([&] {
        Farm* growing = object<Farm>(104);
        ASSERT_NE(growing, nullptr);
        ASSERT_TRUE(growing->sowSeed("crop_corn", 0, true));
        game->doSendMsgAction();
        ContextProgressbar* window = guiMgr->contextProgressbar;
        window->initWithModelAction(growing);
        ASSERT_TRUE(window->isVisible());
        window->onButtonRelease(ContextProgressbar::kRubyButton, nullptr);
        ASSERT_TRUE(waitFor([&] { return growing->getState() == 2; }));
    });
}

TEST_F(KeptFarm, AnAchievementClaimed) {
    expectKept([&] {
        AchivementMgr* achievements = AchivementMgr::getInstance();
        ItemAchivement* orders = achievements->getRecord(0);
        ASSERT_NE(orders, nullptr);
        ASSERT_GE(orders->count, orders->goal) << "the shipped farm's player delivered five orders";
        GUIAchivements* window = guiMgr->achivements;
        if (!window->getTable()) window->createTable();
        const int position = achievements->getIndexByType(0);
        window->getTable()->setPosByIndexItem(0);
        ASSERT_NE(window->getButton(GUIAchivements::kClaimIdBase + position), nullptr);
        window->onButtonRelease(GUIAchivements::kClaimIdBase + position, nullptr);
        ASSERT_EQ(orders->tier, 1);
    });
}

}  // namespace
