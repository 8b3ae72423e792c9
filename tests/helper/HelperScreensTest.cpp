// The helper's screens: the hire and buy slots' texts, the screens closing themselves when the hire or
// the wait is over, the find list's rows and its tabs, what closing the intro leads on to, and the
// screens outliving their layer.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Game/Helper/CellItemToFind.h"
#include "Game/Helper/GUIGuideZavaNpc.h"
#include "Game/Helper/GUIHireZava.h"
#include "Game/Helper/GUIInfoTimeZava.h"
#include "Game/Helper/GUIIntroZava.h"
#include "Game/Helper/GUISelectItemToBuy.h"
#include "Game/Helper/GUISelectItemToFind.h"
#include "Game/Helper/ItemSlotBuy.h"
#include "Game/Helper/ItemSlotHire.h"
#include "Game/Helper/TableViewItemToFind.h"
#include "Game/Helper/ZavaNpcModel.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "HelperFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/touch/HostInput.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/TableViewCell.h"
#include "server/standin/HelperScenario.h"

namespace {

class HelperScreensTest : public helpertest::HelperFixture {
  protected:
    void SetUp() override {
        HelperFixture::SetUp();
        zava = ZavaNpcObject::share();
        zava->initGui();
    }
    void data(const standin::HelperState& state) {
        ASSERT_TRUE(reply(zava, cmd::kGetDataZava, 0, standin::HelperScenario::stateBody(state)));
    }
    static standin::HelperState hired() {
        standin::HelperState state;
        state.freeHire = false;
        state.hireEnd = kNow + 3600;
        return state;
    }
    ZavaNpcObject* zava = nullptr;
};

TEST_F(HelperScreensTest, HireSlotsShowLengthPriceAndTheirDiscount) {
    data(hired());
    GUIHireZava* screen = zava->getGuiHireZava();
    screen->refresh();
    // Offer 0 (10 ruby, 1 h, no discount) on slot 102; offer 1 (30 ruby, 4 h, 20 %) on 101.
    ItemSlotHire* plain = screen->getSlot(102);
    ItemSlotHire* reduced = screen->getSlot(101);
    ItemSlotHire* day = screen->getSlot(100);
    EXPECT_EQ(plain->getOfferIndex(), 0);
    EXPECT_EQ(text(plain->getPriceLabel()), "10");
    EXPECT_FALSE(plain->getBadge()->getVisible());
    EXPECT_FALSE(plain->getStrikeLine()->getVisible());
    EXPECT_FALSE(plain->getDiscountLabel()->isVisible());
    EXPECT_EQ(text(reduced->getBadgeLabel()), "-20%");
    EXPECT_EQ(text(reduced->getDiscountLabel()), "24");
    EXPECT_EQ(text(reduced->getPriceLabel()), "30");
    for (Image* part : {reduced->getBadge(), reduced->getStrikeLine(), reduced->getSlotBackground(),
                        reduced->getDiscountIcon()})
        EXPECT_TRUE(part->getVisible());
    EXPECT_EQ(text(day->getTimeLabel()), utility->convertToStringTime2(86400));
}

TEST_F(HelperScreensTest, BuySlotsShowCountAndGoldAndTheScreenCountsTheHireDown) {
    standin::HelperState state = hired();
    state.requested = "crop_corn";
    state.counts[0] = 3;
    state.prices[0] = 1500;
    data(state);
    GUISelectItemToBuy* screen = zava->getGuiSelectItemToBuy();
    screen->show();
    screen->refresh();
    ItemSlotBuy* slot = screen->getSlot(100);
    EXPECT_EQ(text(slot->getCountLabel()), "x3");
    EXPECT_EQ(text(slot->getPriceLabel()), "1.500");
    EXPECT_TRUE(screen->getTimeLabel()->isVisible());
    zava->update(0.025f);
    EXPECT_EQ(text(screen->getTimeLabel()), utility->convertToStringTime2(3600));
    // The hire runs out: the screen closes by itself.
    game->currentTime = kNow + 3600;
    zava->update(0.025f);
    EXPECT_FALSE(screen->isVisible());

    // With the free hire open there is no time to show, and the screen stays.
    state.freeHire = true;
    state.hireEnd = 0;
    data(state);
    screen->show();
    screen->refresh();
    EXPECT_FALSE(screen->getTimeLabel()->isVisible());
    zava->update(0.025f);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(text(screen->getTimeLabel()), "");
    // A slot that never showed an offer does nothing.
    EXPECT_FALSE(ItemSlotBuy(200).hasObject());
}

TEST_F(HelperScreensTest, TheFindListHasTwoItemsARowAndTheTabsResetThePick) {
    data(hired());
    GUISelectItemToFind* screen = zava->getGuiSelectItemToFind();
    screen->show();
    screen->refresh(0);
    TableViewItemToFind* list = screen->getList();
    ASSERT_NE(list, nullptr);
    const size_t items = list->getItems().size();
    ASSERT_GT(items, 2u);
    EXPECT_EQ(list->getTableView()->numberOfCells(), (items + 1) / 2);
    if (items % 2 == 1) {
        eng::TableViewCell* last = list->getTableView()->cellAtIndex(static_cast<unsigned>(items / 2));
        if (last) {
            auto* row = static_cast<CellItemToFind*>(last->getChildByTag(CellItemToFind::kTag));
            EXPECT_EQ(row->getNumInUse(), 1);
        }
    }
    // Picking an item previews it and lets the find button go; a tab switch disables it again.
    EXPECT_FALSE(screen->getFindButton()->isEnable());
    screen->onButtonRelease(GUISelectItemToFind::kFirstItem + 1, nullptr);
    EXPECT_EQ(screen->getPickedItem(), list->getItems()[1].itemId);
    EXPECT_TRUE(screen->getFindButton()->isEnable());
    EXPECT_TRUE(screen->getHolder()->getVisible());
    screen->onButtonRelease(GUISelectItemToFind::kTabWarehouse, nullptr);
    EXPECT_FALSE(screen->getFindButton()->isEnable());
    EXPECT_FALSE(screen->getHolder()->getVisible());
    EXPECT_NE(list->getItems().front().itemId.rfind("crop_", 0), 0u);

    // The find button sends the pick and closes; the next opening starts with nothing picked.
    screen->onButtonRelease(GUISelectItemToFind::kFirstItem, nullptr);
    const std::string picked = screen->getPickedItem();
    screen->onButtonRelease(GUISelectItemToFind::kFind, nullptr);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(sent(cmd::kRequestItemHireZava),
              std::vector<helpertest::Bytes>{helpertest::WireWriter().text(picked).bytes()});
    screen->show();
    screen->refresh(0);
    EXPECT_TRUE(screen->getPickedItem().empty());
    EXPECT_FALSE(screen->getFindButton()->isEnable());
}

TEST_F(HelperScreensTest, ClosingTheIntroLeadsOnToTheFindScreenOrToSleep) {
    setLevel(15);  // the free hire's unlock level
    standin::HelperState free;
    data(free);
    ZavaNpcModel* model = zava->getZavaModel();
    ASSERT_NE(model, nullptr);
    // Built, the intro sent the helper nowhere.
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_IDLE);
    zava->openGui();
    GUIIntroZava* intro = zava->getGuiIntroZava();
    ASSERT_TRUE(intro->isVisible());
    intro->hide();
    EXPECT_TRUE(zava->getGuiSelectItemToFind()->isVisible());
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_IDLE);
    zava->getGuiSelectItemToFind()->hide();

    standin::HelperState unhired;
    unhired.freeHire = false;
    data(unhired);
    intro->show();
    intro->hide();
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_MOVING_TO_SLEEP);
}

TEST_F(HelperScreensTest, TheWaitingScreenClosesWhenTheWaitIsOver) {
    standin::HelperState waiting = hired();
    waiting.findReadyAt = kNow + 10;
    data(waiting);
    GUIInfoTimeZava* screen = zava->getGuiInfoTimeZava();
    zava->openGui();
    ASSERT_TRUE(screen->isVisible());
    zava->update(0.025f);
    EXPECT_EQ(text(screen->getTimeLabel()), utility->convertToStringTime2(10));
    game->currentTime = kNow + 9;
    zava->update(0.025f);
    EXPECT_TRUE(screen->isVisible());
    game->currentTime = kNow + 10;
    zava->update(0.025f);
    EXPECT_FALSE(screen->isVisible());
    // The helper may find one second later, once the clock has passed the find-ready time.
    EXPECT_FALSE(zava->canUseZavaToFind());
    game->currentTime = kNow + 11;
    EXPECT_TRUE(zava->canUseZavaToFind());
}

// The service is a singleton, so its screens can outlive the scene they were made on. A screen takes
// its fog off a layer that is still there when it goes, and shows and hides without reaching into a
// layer that has gone.
TEST_F(HelperScreensTest, TheScreensTakeTheirFogsAlongAndOutliveTheirLayer) {
    auto screens = [](ZavaNpcObject* service) {
        return std::vector<BaseGUI*>{service->getGuiSelectItemToBuy(), service->getGuiSelectItemToFind(),
                                     service->getGuiHireZava(),        service->getGuiGuideZavaNpc(),
                                     service->getGuiInfoTimeZava(),    service->getGuiIntroZava()};
    };
    auto fogsOn = [](eng::Node* layer) {
        const std::vector<eng::Node*>& children = layer->getChildren();
        return std::count_if(children.begin(), children.end(),
                             [](eng::Node* child) { return dynamic_cast<eng::LayerColor*>(child); });
    };
    eng::Node* layer = layerMgr->getLayerByIndex(2);
    for (BaseGUI* screen : screens(zava)) ASSERT_EQ(screen->getFog()->getParent(), layer);
    const auto before = fogsOn(layer);
    zava->destroy();
    EXPECT_EQ(fogsOn(layer), before - 6);

    LayerMgr* farmLayers = layerMgr;
    eng::RefPtr<eng::Scene> ended = eng::Scene::create();
    layerMgr = new LayerMgr();
    layerMgr->addLayers(ended);
    zava = ZavaNpcObject::share();
    zava->initGui();
    delete layerMgr;
    layerMgr = farmLayers;
    step();           // the frame's pool lets go of the scene made above
    ended = nullptr;  // the scene goes, and its layers with it
    for (BaseGUI* screen : screens(zava)) {
        ASSERT_EQ(screen->getFog()->getParent(), nullptr);
        screen->hide();
        screen->show();
        EXPECT_TRUE(screen->getFog()->isVisible());
        screen->hide();
    }
    zava->destroy();
}

// Opened by a tap on the helper, the find screen is on its silo tab: that tab in front of the window,
// the warehouse tab behind it, where the window leaves room for it, and still taken by a finger there.
// A name the texts leave empty is shown as its key.
TEST_F(HelperScreensTest, TheOpenTabStandsInFrontOfTheWindowAndAnItemWithoutANameShowsItsKey) {
    data(hired());
    zava->openGui();
    GUISelectItemToFind* screen = zava->getGuiSelectItemToFind();
    ASSERT_TRUE(screen->isVisible());
    Image* silo = screen->getButton(GUISelectItemToFind::kTabSilo)->image;
    Image* warehouse = screen->getButton(GUISelectItemToFind::kTabWarehouse)->image;
    EXPECT_EQ(silo->getZOrder(), 1);
    EXPECT_EQ(warehouse->getZOrder(), -1);
    frames(40);  // the opening done
    const eng::Point at = eng::HostInput::worldCenterOf(warehouse);
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    touches->touchesBegan({{1, at}});
    touches->touchesEnded({{1, at}});
    EXPECT_EQ(silo->getZOrder(), -1);
    EXPECT_EQ(warehouse->getZOrder(), 1);
    EXPECT_NE(screen->getList()->getItems().front().itemId.rfind("crop_", 0), 0u) << "the warehouse's list";

    // The market's texts with the first item's name written empty, as a text file may hold it.
    const std::string item = screen->getList()->getItems().front().itemId;
    const std::string folder = ::testing::TempDir() + "texts_" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(folder);
    const std::string file = localizedFileName(ConfigBuild::LANGUAGE_VERSION);
    std::ofstream(folder + file) << "\"" << item << "_name\" = \"\";\n";
    {
        std::ifstream shipped(eng::FileUtils::getInstance().fullPathForFilename(file));
        std::ofstream(folder + file, std::ios::app) << shipped.rdbuf();
    }
    const std::vector<std::string> paths = eng::FileUtils::getInstance().getSearchPaths();
    std::vector<std::string> first = {folder};
    first.insert(first.end(), paths.begin(), paths.end());
    eng::FileUtils::getInstance().setSearchPaths(first);
    CCLocalizedString("", "", true);
    eng::FileUtils::getInstance().setSearchPaths(paths);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(CCLocalizedString((item + "_name").c_str()), "");
    screen->onButtonRelease(GUISelectItemToFind::kFirstItem, nullptr);
    EXPECT_TRUE(screen->getNameLabel()->isVisible());
    EXPECT_EQ(text(screen->getNameLabel()), item + "_name");
    CCLocalizedString("", "", true);  // the shipped texts again
}

}  // namespace
