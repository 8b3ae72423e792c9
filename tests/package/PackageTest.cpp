// The app package holds what the game reads: every file asked for while the own farm of the stand-in
// server loads with every screen, its features start and its effects play, and a layout row for every
// map building the features place.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/EditMap.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Production/GuiUpgradeMachine.h"
#include "Game/Production/Machine.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/BaseButton.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "Utility/Utility.h"
#include "engine/io/FileUtils.h"
#include "server/standin/FishingScenario.h"
#include "support/PlayerSession.h"

namespace {

class Package : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        PlayerSession::SetUp();
        std::string error;
        ASSERT_TRUE(
            fishing.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
        fishing.install(server);
    }
    void TearDown() override {
        FishingObject::share()->destroy();
        PlayerSession::TearDown();
    }
    standin::FishingScenario fishing;
};

TEST_F(Package, HoldsEveryFileTheGameAsksFor) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kGetFishingData).empty(); }));
    frames(40);
    // The effects that read files of their own: the build-finish bursts, the upgrade star, the stored
    // item's burst; and the chat filter of the text helpers.
    const eng::Point middle = game->world->getMapLayer()->getPosition();
    effMgr->addEffBuildFinish(middle);
    effMgr->playEffectStoreItem(middle, eng::Node::create());
    auto* mill = dynamic_cast<Machine*>(game->world->getModelByType(ModelKind::Machine, "feed_mill"));
    ASSERT_NE(mill, nullptr);
    guiMgr->upgradeMachine->refreshWithMachine(mill);
    guiMgr->upgradeMachine->addStarEffect();
    Utility texts;
    EXPECT_FALSE(texts.getFilterWords().empty());
    frames(10);
    // What was asked for and is not in the package. (A name the fixture asked for before the search
    // paths existed, and that the package holds, is no gap.)
    eng::FileUtils& files = eng::FileUtils::getInstance();
    std::vector<std::string> lacking;
    for (const std::string& name : files.getMissingNames())
        if (!files.isFileExist(name)) lacking.push_back(name);
    EXPECT_EQ(lacking, std::vector<std::string>{});
}

TEST_F(Package, TheFarmShowsTheFishingDockAndItsBerths) {
    ASSERT_TRUE(loadOwnFarm());
    ASSERT_TRUE(waitFor([&] {
        return !server.requestsFor(cmd::kGetFishingData).empty() &&
               FishingObject::share()->getStateDockFishing() == 3;
    }));
    frames(5);
    Model* dock = game->world->getModelByType(ModelKind::FishingHouse, "fishing_house");
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    const auto& berths = game->world->getFishingModels();
    ASSERT_EQ(berths.size(), 3u);
    for (const auto& [index, berth] : berths) {
        EXPECT_TRUE(berth->isVisible()) << index;
        EXPECT_EQ(berth->getPosLogic(), FishingConfig::share()->getPosModelConfig(index)) << index;
    }
}

// Where a node's box lies on the screen.
eng::Rect onScreen(const eng::Node* node) {
    return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
}

TEST_F(Package, TheOpenShopStandsClearOfTheHudsCornerButtons) {
    ASSERT_TRUE(loadOwnFarm());
    GUIMain* hud = guiMgr->mainHud;
    hud->onButtonRelease(GUIMain::BTN_SHOP, nullptr);
    frames(30);
    ASSERT_TRUE(guiMgr->shop->isShowShop());
    const eng::Rect panel = onScreen(guiMgr->shop->getImage(TestGUIShop::IMAGE_BG)->getSprite());
    const eng::Rect settings = onScreen(hud->getButton(GUIMain::BTN_SETTING)->image->getSprite());
    const eng::Rect shopButton = onScreen(hud->getButton(GUIMain::BTN_SHOP)->image->getSprite());
    const eng::Rect lastTab =
        onScreen(guiMgr->shop->getButton(TestGUIShop::BTN_TAB_LAST)->image->getSprite());
    EXPECT_LE(panel.getMaxY(), settings.getMinY()) << "the panel covers the Settings button";
    // The shop button rests under the tab column beside the open panel: the column ends above it.
    ASSERT_LT(shopButton.getMinX(), lastTab.getMaxX());
    EXPECT_GE(lastTab.getMinY(), shopButton.getMaxY()) << "the last tab stands on the shop button";
}

TEST(PackageLayout, HasARowForEveryMapBuildingTheFeaturesPlace) {
    eng::FileUtils::getInstance().setResourceRoot(FARM_TEST_ASSETS);
    eng::FileUtils::getInstance().setSearchPaths({"common", "960_640"});
    EditMap layout;
    layout.start();
    const std::vector<itemMap> rows = layout.getItemList();
    auto count = [&](int type, const std::string& id) {
        return std::count_if(rows.begin(), rows.end(),
                             [&](const itemMap& r) { return r.type == type && r.typeId == id; });
    };
    // The fixed buildings of the layout (type 11), the fishing dock (27), the guild house (31). The
    // reindeer and the horse belong to dormant events and are left out.
    const std::vector<std::pair<int, std::string>> buildings = {
        {11, "templeHouse"}, {11, "orderTable"},      {11, "roadShop"},      {11, "newspaper"},
        {11, "mail_box"},    {11, "tray_order_zava"}, {11, "pig_money"},     {11, "pig2_money"},
        {11, "zoo_gate"},    {11, "tuan_loc"},        {27, "fishing_house"}, {31, "guild_house"}};
    for (const auto& [type, id] : buildings) EXPECT_EQ(count(type, id), 1) << type << " " << id;
    // One berth (28) for each boat the fishing settings let the player have: the first and every one
    // that can be bought.
    FishingConfig* fishing = FishingConfig::share();
    int boats = 1;
    for (int index = 2; index <= 8; ++index)
        if (fishing->getGoldRequireExpandBoat(index) > 0 || !fishing->getItemExpandBoat(index).empty())
            boats = index;
    EXPECT_EQ(count(28, "fishing_dock_boat"), boats);
    eng::FileUtils::getInstance().reset();
}

}  // namespace
