// Requests that pass through the missing-item dialog, on the loaded own farm of the home market: the
// player short of what the request takes, the action opens the dialog, a finger taps its ruby button
// (the dialog adds the shortfall and takes its ruby, the action sends its request with the
// bought-with-ruby flag), and the server refuses the request, with a whole body, as its header alone or
// with its header cut. The server charged nothing: the refusal gives back the ruby the dialog took and
// takes back what it bought, and every holding is as it was before the request. What the player
// holds is the server's as well, so that a refusal that asks the server for it hears the same.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Context/itemContext.h"
#include "Game/Deco/Mine.h"
#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/BushFlowerModel.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/GridContainer.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/GUINpcOrder.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Game/Production/PetCoop.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/Shop/CTNItemShop.h"
#include "Game/Shop/TableViewShop.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/EventAnimal.h"
#include "Utility/Config.h"
#include "Utility/ModelKind.h"
#include "Utility/PetCoopConfig.h"
#include "engine/touch/Touch.h"
#include "replies/RequestFixture.h"
#include "server/standin/MineScenario.h"
#include "server/standin/RoadShopScenario.h"

namespace {

using replies::Holdings;
using replies::Reply;

constexpr int kLevel = 50;   // above every building's opening level
constexpr int kRuby = 5000;  // enough for any shortfall here
constexpr int kFriend = 900001;
constexpr int kFlower = 910;
// Day 1, 12:30: inside the weekly event's noon slot.
constexpr long long kNoonSlot = 86400 + 12 * 3600 + 1800;

class BoughtRefusals;
BoughtRefusals* current = nullptr;

// A request that the missing-item dialog can pay for, and how the player is made short of it.
struct Bought {
    const char* what;
    int reply;  // the answer's command
    // The stand-in's farm before the game loads it, where the load must show a state.
    std::function<void(BoughtRefusals&)> beforeLoad;
    // The loaded farm made ready for the request, with the player short of what it takes.
    std::function<void(BoughtRefusals&)> shortOf;
    // The action as the game takes it; it opens the dialog on the shortfall.
    std::function<void()> act;
    // The body of a whole refusal, where it names what was asked (none: every number 3).
    std::function<standin::Bytes()> refusal = nullptr;
    // What the refusal itself sets, the snapshot's name of it and why in the code's words; nothing
    // else may differ from before the request.
    const char* refusalSets = "";
    const char* because = "";
};

// The snapshot's changes but those under `name`.
std::string without(const std::string& changes, const std::string& name) {
    if (name.empty()) return changes;
    std::string out;
    size_t at = 0;
    while (at < changes.size()) {
        size_t end = changes.find(';', at);
        if (end == std::string::npos) end = changes.size() - 1;
        const std::string one = changes.substr(at, end + 1 - at);
        if (one.rfind(" " + name, 0) != 0) out += one;
        at = end + 1;
    }
    return out;
}

void PrintTo(const Bought& bought, std::ostream* out) {
    *out << bought.what;
}

// How the server answers no.
enum class Refusal { whole, bare, cut };

const char* named(Refusal refusal) {
    switch (refusal) {
        case Refusal::whole:
            return "refused with a whole body";
        case Refusal::bare:
            return "refused as its header alone";
        default:
            return "answered with its header cut";
    }
}

class BoughtRefusals : public replies::RequestFixture, public ::testing::WithParamInterface<Bought> {
  public:
    eng::Touch finger{1};
    using RequestFixture::hold;

    // The Christmas event opened as the player opens it, its food picked as the server picks it:
    // wheat.
    void christmasFoodPicked() {
        NoelEventMgr* event = NoelEventMgr::shared();
        if (event->hasSelectedItem()) return;
        christmas.setFoods({"crop_wheat", "crop_corn"}, {"crop_wheat"}, 10);
        event->checkEventValid(true, 0);
        event->openEventGui();
        settle();
        event->doSelectFood();
        ASSERT_TRUE(waitFor([&] { return event->hasSelectedItem(); }));
        settle();
    }

    // The player leads a guild of their own, at the load to come.
    void leadsAGuild() {
        guildHouseSince(0);
        guilds.addGuild("Meadow", kUser);
    }

    // The player holds none of the items.
    void holdNone(const std::map<std::string, int>& items) {
        for (const auto& entry : items) hold(entry.first, 0);
    }

    // The weekly event's noon feeding open, 5 corn wanted, at the load to come.
    void weeklyNoonFeeding() {
        standin::VereDazWeek week = standin::VereDazScenario::sampleWeek();
        week.foods = {{"crop_corn", 5}};
        weekly.setWeek(week);
        weekly.setWeekPosition(kNoonSlot);
    }

    // A friend's roadside stand shown, its first slot 6 wheat for 500 gold.
    void friendsStand(int owner = kFriend) {
        UserInfo visited;
        visited.setUId(owner);
        visited.setFarmName("Visited");
        dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(visited));
        RoadShopItem slot;
        slot.itemId = "crop_wheat";
        slot.count = 6;
        slot.price = 500;
        std::vector<std::unique_ptr<RoadShopItem>> slots;
        slots.push_back(std::make_unique<RoadShopItem>(slot));
        RoadShopMng::shared()->processGetShopData(0, std::move(slots));
    }

    // The helper's offers for wheat, as the server answers the helper's request.
    void helperOffers() {
        ZavaNpcObject* helper = ZavaNpcObject::share();
        if (!helper->getListItemHire().empty()) return;
        helper->doRequestItem("crop_wheat");
        ASSERT_TRUE(waitFor([&] { return !helper->getListItemHire().empty(); }));
        settle();
    }

    // A dead bush flower on the farm, as the honey data gives it.
    void deadFlower() {
        if (HoneyObjectMgr::shared()->getBushFlower(kFlower)) return;
        server.off(cmd::kGetHoneyData);
        HoneyObjectMgr::shared()->doGetDataInfoHoney();
        frames(2);
        deliver(entry(cmd::kBushFlowerData), 0,
                standin::WireWriter().i32(1).i16(0).i32(0).i32(15).i32(22).i32(kFlower).bytes());
        afterReply();
    }

    // The shop open on its tab and the row's icon dragged out of it as a finger drags it; `put` puts
    // what the drag took and says where on the screen the finger lifts (none: where it is).
    void dragFromShop(int tab, const std::string& item, const std::function<eng::Point(Model*)>& put) {
        TestGUIShop* shop = guiMgr->shop;
        shop->setTab(tab);
        shop->showShop();
        frames(30);
        CTNItemShop* row = shop->getList()->getCtnItemShop(item);
        ASSERT_TRUE(row) << "the shop lists no " << item;
        Image* icon = row->getItemButton()->image;
        const eng::Point from = icon->getParent()->convertToWorldSpace(icon->getPosition());
        touches()->touchesBegan({{1, from}});
        touches()->touchesMoved({{1, from + eng::Point(6, 0)}});
        touches()->touchesMoved({{1, from + eng::Point(12, 0)}});
        Model* taken = game->world->getCurControlModel();
        ASSERT_TRUE(taken) << "the drag took no " << item << " out of the shop";
        eng::Point lift = put(taken);
        if (lift == eng::Point()) {
            lift = from + eng::Point(12, 0);
        } else {
            touches()->touchesMoved({{1, lift}});
            frame();
        }
        touches()->touchesEnded({{1, lift}});
        frame();
    }

    // Where on the screen a beehive of the tree takes a bee, the map scrolled to bring the tree to
    // the middle.
    static eng::Point overAFreeBeehive(Model* bee) {
        for (const auto& [id, tree] : HoneyObjectMgr::shared()->getTrees()) {
            BeehiveTreeModel* model = tree->getBeehiveModel();
            if (!model) continue;
            game->world->getMapLayer()->moveViewPointToCenter(model->getPosition());
            for (int i = 0; i < 100; ++i) eng::Director::getInstance()->step(0.025f);
            // The middle of the points of a beehive that takes it: the hives' pictures move on the
            // frames.
            for (int hive = 0; hive < 8; ++hive) {
                const eng::Point bone = model->getPosBoneBeehive(hive);
                eng::Point sum;
                int hits = 0;
                for (int dy = -60; dy <= 60; dy += 4)
                    for (int dx = -40; dx <= 40; dx += 4)
                        if (model->checkBeeOnTouchBeehive(bone + eng::Point(dx, dy)) == hive) {
                            sum = sum + bone + eng::Point(dx, dy);
                            ++hits;
                        }
                if (hits == 0) continue;
                const eng::Point at = bee->getParent()->convertToNodeSpace(
                    model->convertToWorldSpace(eng::Point(sum.x / hits, sum.y / hits)));
                return game->world->getMapLayer()->locationToScreen(at) +
                       eng::Director::getInstance()->getVisibleOrigin();
            }
        }
        ADD_FAILURE() << "no beehive takes a bee";
        return eng::Point();
    }

    // The guild's shop as the server answers the guild's request: one offer of 2 corn for 20 gold.
    void guildShopOffer() {
        if (offer()) return;
        server.off(cmd::kGetShopGuild);
        GuildMgr::share()->sendGetDataShopGuild();
        frames(2);
        deliver(entry(cmd::kGetShopGuild), 0,
                standin::WireWriter()
                    .i16(1)
                    .i32(3)
                    .text("crop_corn")
                    .i32(2)
                    .i32(20)
                    .i32(static_cast<int>(game->getCurrentTime() + 86400))
                    .i32(900002)
                    .text("")
                    .text("willow")
                    .bytes());
        afterReply();
    }
    static ItemShopGuild* offer() { return replies::asks::guildOffer(); }

    // The train's map as the server's data answers the mine's request, the player in the mine: the
    // entrance, then the cells of `row` ('.' floor, 's' soil, 'm' a monster wanting 2 wheat), no
    // pickaxes left.
    void inTheMine(const std::string& row) {
        standin::MineScenario::PlayerMine map;
        map.gateBuildSince = 0;
        map.departure = game->getCurrentTime() + 3600;
        map.tutorialStep = 9;
        map.pickaxes = 0;
        map.board.width = static_cast<int>(row.size()) + 1;
        map.board.height = 1;
        map.board.cells.push_back({1, 0, 0});
        for (size_t x = 0; x < row.size(); ++x) {
            if (row[x] == 'm') {
                map.board.cells.push_back({7, 0, 2});
                map.board.monsters.push_back({static_cast<int>(x) + 1, 0, "crop_wheat", false});
            } else {
                map.board.cells.push_back(row[x] == 's' ? standin::MineScenario::Cell{2, 0, 3}
                                                        : standin::MineScenario::Cell{1, 0, 0});
            }
        }
        server.off(cmd::kGetDataMineMap);
        game->mineMapWorld->sendGetDataMineMap(false, false);
        frames(2);
        deliver(entry(cmd::kGetDataMineMap), 0, standin::MineScenario::dataBody(map));
        afterReply();
        game->visitMineMap(true);
        frames(5);
    }

    // A touch where the map object takes it, the map scrolled to bring it to the middle.
    eng::Touch* touchOn(Model* model) {
        MapLayer* map = game->world->getMapLayer();
        map->moveViewPointToCenter(model->getPosition());
        frames(90);
        const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
        for (float dy = -64; dy <= 64; dy += 8)
            for (float dx = -32; dx <= 32; dx += 8) {
                const eng::Point p =
                    map->locationToScreen(model->getPosition() + eng::Point(dx, dy)) + origin;
                finger.setTouchInfo(p, p);
                if (model->isTouched(&finger)) return &finger;
            }
        ADD_FAILURE() << model->getTypeId() << " takes no touch";
        return &finger;
    }

  protected:
    void TearDown() override {
        dataMgr->showOwnFarm();
        RequestFixture::TearDown();
    }
    void SetUp() override {
        RequestFixture::SetUp();
        current = this;
        if (GetParam().beforeLoad) GetParam().beforeLoad(*this);
        enterStillFarm();
        // The notices and offers that the load opens, closed as the player closes them.
        guiMgr->hideAll();
        raiseLevel(kLevel);
        settle();
    }

    // The dialog open on the shortfall and its ruby button tapped; true when the request went out.
    bool sentThroughTheDialog(const Bought& bought) {
        return send(bought.reply, [&] {
            bought.act();
            GUIInfoItemMiss* dialog = guiMgr->infoItemMiss;
            EXPECT_TRUE(dialog->isVisible() && dialog->getMode() == GUIInfoItemMiss::MODE_MISS &&
                        dialog->getListener())
                << bought.what << ": the missing-item dialog did not open on the shortfall";
            if (!dialog->isVisible()) return false;
            // Twice where the settings ask a ruby button for a second tap.
            for (int taps = 0; taps < 2 && dialog->isVisible(); ++taps)
                tapOn(dialog->getButton(GUIInfoItemMiss::BTN_RUBY));
            return true;
        });
    }

    void refuse(const Bought& bought, Refusal refusal) {
        const Reply& reply = entry(bought.reply);
        if (refusal == Refusal::cut) {
            answerCut(reply, replies::cuts().front());
            return;
        }
        standin::Bytes whole = bought.refusal ? bought.refusal() : body(reply, 3, "gold");
        deliver(reply, 5, refusal == Refusal::bare ? standin::Bytes{} : whole);
        drain();
    }
};

TEST_P(BoughtRefusals, GiveBackTheRubyAndTakeBackWhatWasBought) {
    const Bought& bought = GetParam();
    for (const Refusal refusal : {Refusal::whole, Refusal::bare, Refusal::cut}) {
        SCOPED_TRACE(named(refusal));
        hold("ruby", kRuby);
        bought.shortOf(*this);
        settle();
        const replies::State before = replies::state();
        const Holdings held = replies::holdings();
        ASSERT_TRUE(sentThroughTheDialog(bought)) << bought.what << ": the game did not send it";
        const Holdings paid = replies::holdings();
        EXPECT_LT(paid.at("ruby"), held.at("ruby")) << bought.what << ": the dialog took no ruby";
        refuse(bought, refusal);
        EXPECT_EQ(without(replies::changes(before, replies::state()), bought.refusalSets), "")
            << bought.what << ", " << named(refusal) << "; paid:" << replies::changes(held, paid);
    }
}

PetCoop* petHouse() {
    return game->world->getPetHouses().empty() ? nullptr
                                               : dynamic_cast<PetCoop*>(game->world->getPetHouses().front());
}

// Not here: the shop's placements (9001, 3003, 16004: tests/shop); the dialog's callers whose answer the
// game never reads, so no refusal comes per request (the next load brings the server's state): a field
// sown (2002) and an animal fed (3004), both batched, a product queued (5003), a forest item cleared
// (7002), a fruit tree cut (8004).
std::vector<Bought> requests() {
    return {
        {"a Christmas feeding of 5 wheat with 2 in the silo", cmd::kFeedNoelItem, nullptr,
         [](BoughtRefusals& at) {
             at.christmasFoodPicked();
             at.hold("crop_wheat", 2);
         },
         [] { NoelEventMgr::shared()->doFeedItem(5); }},
        {"the fishing dock repaired with 1,000 gold of its price", cmd::kUnlockFishTent, nullptr,
         [](BoughtRefusals& at) {
             at.fishingDockSince(-1);
             at.hold("gold", 1000);
         },
         [] { FishingObject::share()->doSelectedFishingHouse(nullptr); }},
        {"the train gate repaired with 1,000 gold of its price", cmd::kUnlockTrainGate, nullptr,
         [](BoughtRefusals& at) {
             game->world->getTrainGate()->setTimeBuildSince(-1);
             at.hold("gold", 1000);
         },
         [] { game->world->getTrainGate()->processSelected(nullptr, false); }},
        {"the boat's dock repaired with 1,000 gold of its price", cmd::kBuildDockOrderBoat, nullptr,
         [](BoughtRefusals& at) {
             game->world->getDock()->setTimeBuildSince(-1);
             at.hold("gold", 1000);
         },
         [] { game->world->getDock()->processSelected(nullptr, 0); }},
        {"the mine repaired with 1,000 gold of its price", cmd::kBuildMine, nullptr,
         [](BoughtRefusals& at) {
             game->world->getMine()->setTimeBuildSince(-1);
             at.hold("gold", 1000);
         },
         [] { game->world->getMine()->processSelected(nullptr, false); }},
        {"the guild house unlocked with 1,000 gold of its price", cmd::kUnlockGuild, nullptr,
         [](BoughtRefusals& at) { at.hold("gold", 1000); }, [] { GuildMgr::share()->openGui(); }},
        {"a guild founded with 10 gold of its price", cmd::kCreateGuild,
         [](BoughtRefusals& at) { at.guildHouseSince(0); }, [](BoughtRefusals& at) { at.hold("gold", 10); },
         [] { GuildMgr::share()->doReadyCreateGuild("Meadow", 1, 1); }},
        {"the lobster pool upgraded with 10 gold of its price", cmd::kUpgradeLobsterPool, nullptr,
         [](BoughtRefusals& at) { at.hold("gold", 10); },
         [] { FishingObject::share()->doUpgradeLobsterPool(); }},
        {"a boat sent out with a net bought", cmd::kSailOutFishing, nullptr,
         [](BoughtRefusals& at) { at.hold("toolfish_fishing_net", 0); },
         [] { FishingObject::share()->getBoatFishing()->doFishing(2, "toolfish_fishing_net", false); }},
        {"the zoo's gate unlocked with 10 gold of its price", cmd::kUnlockCuteAnimal, nullptr,
         [](BoughtRefusals& at) { at.hold("gold", 10); },
         [] { AnimalManager::share()->doReadyUnlockAnimal(); }},
        {"the zoo's fox fed with its food bought", cmd::kFeedEventAnimal, nullptr,
         [](BoughtRefusals& at) {
             const EventAnimalObj* food = AnimalManager::share()->getFoodRequire("cute_fox");
             if (food) at.hold(food->itemId, 0);
             AnimalManager::share()->setKey(30);
         },
         [] {
             if (auto* fox = dynamic_cast<EventAnimal*>(
                     game->world->getModelByType(ModelKind::EventAnimal, "cute_fox")))
                 fox->feed();
         }},
        {"a visitor's order delivered with its goods bought", cmd::kDeliverOrder, nullptr,
         [](BoughtRefusals& at) {
             if (OrderSlot* order = npcOrderMgr->getOrder(NpcOrderMgr::kVisitor, 0))
                 at.holdNone(order->getRequire());
         },
         [] {
             guiMgr->npcOrder->showWithOrder(npcOrderMgr->getOrder(NpcOrderMgr::kVisitor, 0), "");
             guiMgr->npcOrder->doDeliveOrder(0, true);
         }},
        {"the weekly feeding of 5 corn with none held", cmd::kFeedVereDaz,
         [](BoughtRefusals& at) { at.weeklyNoonFeeding(); },
         [](BoughtRefusals& at) { at.hold("crop_corn", 0); }, [] { guiMgr->feedVereDaz->doActionFeed(); }},
        {"a friend's stand bought from with 100 gold of its price", cmd::kBuyRoadsideItem, nullptr,
         [](BoughtRefusals& at) {
             at.friendsStand();
             at.hold("gold", 100);
         },
         [] { RoadShopMng::shared()->processBuyItem(0); }, [] { return standin::WireWriter().u8(0).bytes(); },
         "road shop: slot 0:",
         "a refused buy is a slot another bought first: it is emptied (processResultBuyItem)"},
        {"the helper's offer bought with no gold", cmd::kBuyItemHireZava, nullptr,
         [](BoughtRefusals& at) {
             at.helperOffers();
             at.hold("gold", 0);
         },
         [] { ZavaNpcObject::share()->doBuyItem(0, false); }},
        {"a dead bush flower cut with its tool bought", cmd::kCutBushFlower, nullptr,
         [](BoughtRefusals& at) {
             at.deadFlower();
             if (const BushFlower_Config* flowers = HoneyConfig::shared()->getBushFlowerConfig())
                 at.hold(flowers->toolCut, 0);
         },
         [] {
             if (BushFlowerObject* flower = HoneyObjectMgr::shared()->getBushFlower(kFlower))
                 HoneyObjectMgr::shared()->cutBussFlower(flower->getBushFlowerModel());
         }},
        {"the neighbour's stand bought from with 100 gold of its price", cmd::kBuyNpcShop, nullptr,
         [](BoughtRefusals& at) {
             at.friendsStand(standin::RoadShopScenario::kNeighbourId);
             at.hold("gold", 100);
         },
         [] { RoadShopMng::shared()->processBuyItem(0); }, [] { return standin::WireWriter().u8(0).bytes(); },
         "road shop: slot 0:",
         "a refused buy is a slot another bought first: it is emptied (processResultBuyItem)"},
        {"a board order delivered with its goods bought", cmd::kDeliverOrder, nullptr,
         [](BoughtRefusals& at) {
             // The truck that was to carry a refused delivery off stays for the next.
             auto* truck = dynamic_cast<Car*>(game->world->getNpcById(NpcOrderMgr::kTruckId));
             ASSERT_TRUE(truck);
             EXPECT_FALSE(truck->isDeparting() || truck->isMoving())
                 << "the truck left with a refused delivery";
             if (OrderSlot* order = npcOrderMgr->getOrder(NpcOrderMgr::kBoard, 0))
                 at.holdNone(order->getRequire());
         },
         [] {
             guiMgr->orderTable->show();
             guiMgr->orderTable->onButtonRelease(GUIOrderTable::BTN_NOTE, nullptr);
             guiMgr->orderTable->doDeleiveOrder(0, true);
         }},
        {"the mine dug with its tool bought", cmd::kMining, nullptr,
         [](BoughtRefusals& at) {
             game->world->getMine()->setTimeBuildSince(0);
             at.hold(config->getListToolToMining().front(), 0);
         },
         [] {
             Mine* mine = game->world->getMine();
             itemContext tool;
             tool.id = config->getListToolToMining().front();
             mine->miningItem(current->touchOn(mine), tool);
         }},
        {"the own guild renamed with 10 gold of its price", cmd::kEditInfoGuild,
         [](BoughtRefusals& at) { at.leadsAGuild(); }, [](BoughtRefusals& at) { at.hold("gold", 10); },
         [] { GuildMgr::share()->doReadyEditGuild(12, 4, "Renamed"); }},
        {"the pet house given its food bought", cmd::kPutFoodPetHouse, nullptr,
         [](BoughtRefusals& at) {
             if (PetCoop* house = petHouse())
                 at.hold(PetCoopConfig::share()->getFoodType(house->getTypeId()), 0);
         },
         [] {
             if (PetCoop* house = petHouse()) house->pushFood(0);
         }},
        {"a bee bought in the shop with 100 gold of its price", cmd::kPutBee, nullptr,
         [](BoughtRefusals& at) { at.hold("gold", 100); },
         [] { current->dragFromShop(2, "bee", BoughtRefusals::overAFreeBeehive); }},
        {"the lobster machine bought in the shop with 1,000 gold of its price", cmd::kBuildLobster, nullptr,
         [](BoughtRefusals& at) {
             // The pool not bought yet, as the fishing data gives it: the shop sells its machine.
             replies::asks::fishingData(0, {}, {}, -1, 1);
             if (Model* machine = game->world->getModelByType(ModelKind::LobsterMachine, "lobster_machine"))
                 game->world->removeModel(machine);
             at.hold("gold", 1000);
         },
         [] {
             current->dragFromShop(3, "lobster_machine", [](Model* machine) {
                 const eng::Point tile = replies::asks::freeTile(machine->getArea());
                 machine->setPosLogic(tile);
                 machine->setPostionFromLogicPos(tile);
                 return eng::Point();
             });
         }},
        {"the guild shop's offer bought with 5 gold of its price", cmd::kBuyItemGuild,
         [](BoughtRefusals& at) { at.leadsAGuild(); },
         [](BoughtRefusals& at) {
             at.guildShopOffer();
             at.hold("gold", 5);
         },
         [] { GuildMgr::share()->doReadyBuyItem(BoughtRefusals::offer()); }},
        {"a mine monster fed with its wheat bought", cmd::kFeedMonsterMineMap, nullptr,
         [](BoughtRefusals& at) {
             at.inTheMine(".m");
             at.hold("crop_wheat", 0);
         },
         [] {
             if (GridContainer* monster = game->mineMapWorld->getGridAt(2, 0)) monster->feed();
         }},
        {"a mine cell dug with pickaxes bought", cmd::kUseListToolMineMap, nullptr,
         [](BoughtRefusals& at) { at.inTheMine("s"); },
         [] { game->mineMapWorld->attackByTool(1, eng::Point(1, 0)); }},
        {"a mine cell blown up with dynamite bought", cmd::kUseListToolMineMap, nullptr,
         [](BoughtRefusals& at) {
             at.inTheMine("s");
             at.hold("tool_dynamite", 0);
         },
         [] { game->mineMapWorld->attackByTool(2, eng::Point(1, 0)); }},
    };
}

INSTANTIATE_TEST_SUITE_P(ThroughTheDialog, BoughtRefusals, ::testing::ValuesIn(requests()),
                         [](const ::testing::TestParamInfo<Bought>& info) {
                             return std::to_string(info.index) + "_" + std::to_string(info.param.reply);
                         });

}  // namespace
