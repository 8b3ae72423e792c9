// Auto play end to end in the home market: the UFO is tapped, a pack is bought on its screen and an
// order placed, and one work pass of the UFO harvests and sows the ordered crop's fields; the dog
// care's pack halves the fields' growing time; a refused pack gives its ruby back; the activation
// offer brings the dog onto the map.
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/DogCare.h"
#include "Game/AutoPlay/GUIActiveAutoPlay.h"
#include "Game/AutoPlay/GUIDogCareAuto.h"
#include "Game/AutoPlay/GUIUfosAuto.h"
#include "Game/AutoPlay/TableViewItem.h"
#include "Game/AutoPlay/Ufos.h"
#include "Game/GameWorld.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Farm.h"
#include "HelperSessionFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "server/standin/Wire.h"

namespace {

using standin::Bytes;
using standin::WireReader;
using standin::WireWriter;

class StandinAutoPlayTest : public helpertest::HelperSession {
  protected:
    void SetUp() override {
        savedLanguage = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;  // auto play exists in the home market only
        HelperSession::SetUp();
        server.scenario().newPlayerLevel = 8;
    }
    void TearDown() override {
        HelperSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = savedLanguage;
        Farm::discountTimeConst = 0;
        AutoPlayObject::isDidInLoopDogCare = AutoPlayObject::isDidInLoopUfos = false;
    }
    void activated(long long dogCareEnd, long long ufoEnd) {
        standin::AutoPlayState state;
        state.dogCareActive = state.ufoActive = true;
        state.dogCareEnd = dogCareEnd;
        state.ufoEnd = ufoEnd;
        autoPlay.setState(state);
    }
    // Loads the own farm and waits until both helpers have shown up on the map.
    void loadWithHelpers() {
        ASSERT_TRUE(loadFarm());
        ASSERT_TRUE(nettest::stepUntil([&] {
            GameWorld* w = game->world;
            return w->getUfos() && w->getDogCare() && !w->getUfos()->isAppearing() &&
                   !w->getDogCare()->isAppearing();
        }));
    }
    static Farm* field(int autoId) {
        for (Model* model : game->world->getFields())
            if (model->getAutoId() == autoId) return static_cast<Farm*>(model);
        return nullptr;
    }
    // The fields and seeds of the sowing requests, in order.
    std::vector<std::pair<int, std::string>> sown() const {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& r : server.requestsFor(cmd::kSeedingOnField)) {
            WireReader in(r.body);
            std::vector<std::string> seeds(static_cast<size_t>(in.i16()));
            for (std::string& seed : seeds) seed = in.text();
            const int n = in.i16();
            for (int i = 0; i < n; ++i) out.emplace_back(in.i32(), seeds.at(static_cast<size_t>(i)));
        }
        return out;
    }

    int savedLanguage = 1;
};

TEST_F(StandinAutoPlayTest, ABoughtUfoHarvestsAndSowsTheFieldsOfTheOrderedCrop) {
    activated(0, 0);
    loadWithHelpers();
    AutoPlayObject* service = AutoPlayObject::share();
    EXPECT_EQ(server.requestsFor(cmd::kGetDataAutoPlay).at(0).body, Bytes{0});
    EXPECT_TRUE(service->isExpireUfosAuto());
    Ufos* ufo = game->world->getUfos();

    // The UFO's screen opens on its buy tab while the service has run out.
    tapAt(onScreen(ufo));
    GUIUfosAuto* screen = guiMgr->ufosAuto;
    ASSERT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->isOrderTabShown());
    const int ruby = stock("ruby");
    press(screen->getButton(100));  // 5 ruby for an hour
    EXPECT_EQ(stock("ruby"), ruby - 5);
    EXPECT_EQ(sent(cmd::kBuyPackAutoPlay), (std::vector<Bytes>{{2, 1}}));
    ASSERT_TRUE(nettest::stepUntil([&] { return !service->isExpireUfosAuto(); }));

    // Four wheat ordered on the order tab; closing the screen reports the order list.
    press(screen->getButton(GUIUfosAuto::kTabOrder));
    ASSERT_TRUE(screen->isOrderTabShown());
    BaseButton* wheat = screen->getProductTable()->getButtonOfItem("crop_wheat");
    ASSERT_NE(wheat, nullptr);
    press(wheat);
    EXPECT_EQ(screen->getEditItem(), "crop_wheat");
    for (int i = 0; i < 4; ++i) press(screen->getButton(GUIUfosAuto::kIncrease));
    EXPECT_EQ(screen->getEditCount(), 4);
    press(screen->getButton(GUIUfosAuto::kOrder));
    EXPECT_EQ(service->getNumItem("crop_wheat"), 4);
    press(screen->getButton(GUIUfosAuto::kClose));
    EXPECT_FALSE(screen->isVisible());
    const auto ordered = WireWriter().i16(1).text("crop_wheat").i16(1).i32(4).bytes();
    ASSERT_TRUE(nettest::stepUntil([&] { return autoPlay.state().orders.count("crop_wheat"); }));
    const size_t reports = server.requestsFor(cmd::kItemAutoMap).size();
    EXPECT_EQ(server.requestsFor(cmd::kItemAutoMap).back().body, ordered);

    // The pass: the UFO flies to the ripe wheat field, harvests it (2 wheat), sows the two empty
    // fields from the silo (the first seed out of the new harvest), and reports what is left.
    Farm* ripe = field(101);
    ASSERT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kSeedingOnField).empty(); }));
    EXPECT_FALSE(ufo->isFlyingToTarget());
    EXPECT_EQ(server.requestsFor(cmd::kHarvestOnField).at(0).body, WireWriter().i16(1).i32(101).bytes());
    EXPECT_EQ(ripe->getState(), 4);  // the harvest plays
    EXPECT_EQ(sown(), (std::vector<std::pair<int, std::string>>{{104, "crop_wheat"}, {105, "crop_wheat"}}));
    EXPECT_EQ(field(104)->getTypeId(), "crop_wheat");
    EXPECT_EQ(service->getNumItem("crop_wheat"), 3);
    // The pass that sent the UFO reported the order as it stood; the next pass reports what is left.
    const auto left = WireWriter().i16(1).text("crop_wheat").i16(1).i32(3).bytes();
    ASSERT_TRUE(
        nettest::stepUntil([&] { return server.requestsFor(cmd::kItemAutoMap).back().body == left; }));
    EXPECT_GT(server.requestsFor(cmd::kItemAutoMap).size(), reports + 1);
}

TEST_F(StandinAutoPlayTest, TheDogCaresPackHalvesTheGrowingTimeOfTheFields) {
    activated(0, 0);
    loadWithHelpers();
    AutoPlayObject* service = AutoPlayObject::share();
    EXPECT_EQ(Farm::discountTimeConst, 0);
    DogCare* dog = game->world->getDogCare();
    tapAt(onScreen(dog));
    GUIDogCareAuto* screen = guiMgr->dogCareAuto;
    ASSERT_TRUE(screen->isVisible());
    press(screen->getButton(101));  // 10 ruby for three hours
    EXPECT_EQ(sent(cmd::kBuyPackAutoPlay), (std::vector<Bytes>{{1, 2}}));
    ASSERT_TRUE(nettest::stepUntil([&] { return !service->isExpireDogCareAuto(); }));
    EXPECT_EQ(service->getTimeDogCare(), static_cast<int>(farmtest::kServerTime + 10800));

    // The corn growing on field 102 and a wheat sown now both take half their time.
    EXPECT_EQ(Farm::discountTimeConst, 50);
    EXPECT_EQ(field(102)->getContract()->getDiscountTime(), 50);
    Farm* empty = field(105);
    ASSERT_TRUE(empty->sowSeed("crop_wheat", 0, false));
    EXPECT_EQ(empty->getContract()->getContractTime(), 30);

    // When it runs out the fields grow at their own pace again.
    game->currentTime = service->getTimeDogCare();
    frames(1);
    EXPECT_EQ(Farm::discountTimeConst, 0);
    EXPECT_EQ(empty->getContract()->getContractTime(), 60);
}

TEST_F(StandinAutoPlayTest, ARefusedPackGivesItsRubyBackAndTheNextOneGoes) {
    activated(0, 0);
    autoPlay.refuse(cmd::kBuyPackAutoPlay);
    loadWithHelpers();
    tapAt(onScreen(game->world->getUfos()));
    GUIUfosAuto* screen = guiMgr->ufosAuto;
    ASSERT_TRUE(screen->isVisible());
    const int ruby = stock("ruby");
    press(screen->getButton(100));
    EXPECT_EQ(stock("ruby"), ruby - 5);
    ASSERT_TRUE(nettest::stepUntil([&] { return stock("ruby") == ruby; }));
    AutoPlayObject* service = AutoPlayObject::share();
    EXPECT_FALSE(service->isBuyPending());
    EXPECT_TRUE(service->isExpireUfosAuto());

    autoPlay.refuse(cmd::kBuyPackAutoPlay, 0);
    press(screen->getButton(100));
    ASSERT_TRUE(nettest::stepUntil([&] { return !service->isExpireUfosAuto(); }));
    EXPECT_EQ(stock("ruby"), ruby - 5);
    EXPECT_EQ(server.requestsFor(cmd::kBuyPackAutoPlay).size(), 2u);
}

TEST_F(StandinAutoPlayTest, APackLostWithTheConnectionDoesNotBlockTheNextOne) {
    activated(0, 0);
    loadWithHelpers();
    tapAt(onScreen(game->world->getUfos()));
    GUIUfosAuto* screen = guiMgr->ufosAuto;
    ASSERT_TRUE(screen->isVisible());
    AutoPlayObject* service = AutoPlayObject::share();
    server.off(cmd::kBuyPackAutoPlay);
    press(screen->getButton(100));
    ASSERT_TRUE(service->isBuyPending());
    server.closeConnection();
    ASSERT_TRUE(nettest::stepUntil([&] { return !service->isBuyPending(); }));
}

TEST_F(StandinAutoPlayTest, TheActivationOfferBringsTheDogOntoTheMap) {
    standin::AutoPlayState state;
    state.ufoActive = true;
    autoPlay.setState(state);
    ASSERT_TRUE(loadOwnFarm());
    AutoPlayObject* service = AutoPlayObject::share();
    GUIActiveAutoPlay* offer = guiMgr->activeAutoPlay;
    ASSERT_TRUE(nettest::stepUntil([&] { return offer->isVisible(); }));
    EXPECT_EQ(offer->getKind(), 1);
    EXPECT_FALSE(service->isActiveDogCare());
    press(offer->getButton(GUIActiveAutoPlay::kPlayNow));
    EXPECT_FALSE(offer->isVisible());
    EXPECT_EQ(sent(cmd::kActiveDogCare), std::vector<Bytes>{{1}});
    ASSERT_TRUE(nettest::stepUntil([&] { return service->isActiveDogCare(); }));
    EXPECT_TRUE(game->world->getDogCare()->isVisible());
    // The trial period runs: the discount is on.
    EXPECT_EQ(Farm::discountTimeConst, 50);
}

}  // namespace
