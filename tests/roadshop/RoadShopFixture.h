/*
 * Builds the game's global managers in SetUp and takes them apart in TearDown, so that a test can
 * call the shop manager directly with no server behind it. Advert time comes from fakeNow, which
 * the manager's records read through RoadShopItem::deviceClock; a test moves that time by
 * assigning the variable. Screens are created by make, which stores them both in a guiMgr member
 * and in the list that TearDown deletes. loadStand first switches the shown farm and then hands
 * over the slots, because the manager treats its own stand and a visited one differently.
 */
#pragma once
// A running root scene with the shipped tables, a fresh player state, a screen manager holding the
// road-side shop's screens and the dialogs they open, a friend manager and a device clock the test
// sets. The stand is filled the way its reply fills it.
#include <memory>
#include <string>
#include <vector>

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/RoadShop/GUICreatNewSale.h"
#include "Game/RoadShop/GUIEditSale.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/GuiCreateLockPassShop.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Network/SocketClientMgr.h"
#include "SingletonBase.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "gui/GuiTestSupport.h"
#include "support/AchievementSeed.h"

namespace roadshoptest {

inline long long fakeNow = 1700000000LL;
inline long long fakeClock() {
    return fakeNow;
}

// A slot as the 11002 reply describes it.
inline RoadShopItem slot(const std::string& item, int count, int price, bool sold = false,
                         bool advertised = false) {
    // Fields not set here, advertEnd among them, keep their defaults, so an advertised slot gets
    // its end only from setTimeAdsLeft.
    RoadShopItem s;
    s.itemId = item;
    s.count = count;
    s.price = price;
    s.sold = sold;
    s.advertised = advertised;
    return s;
}

class RoadShopTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        RoadShopItem::deviceClock = fakeClock;
        // Tests push the shared clock forward, so each one starts again from the same second.
        fakeNow = 1700000000LL;
        config = new Config();
        config->readAllConfig();
        dataMgr = new DataMgr();
        testsupport::seedAchievements();
        utility = new Utility();
        friendMgr = new FriendMgr();
        me()->setUId(100001);
        me()->setFarmName("Home");
        guiMgr = new GUIMgr();
        make(guiMgr->infoItemMiss, 3);
        make(guiMgr->fullInventory, 3);
        make(guiMgr->createLockPassShop, 3);
    }
    void TearDown() override {
        // Only the dialog belongs to the manager's own list; the rest are the test's.
        for (BaseGUI* screen : owned) delete screen;
        // These members still hold the addresses just deleted; they are nulled while guiMgr
        // exists, so that its destructor cannot reach a freed screen through them.
        guiMgr->roadShop = nullptr;
        guiMgr->editSale = nullptr;
        guiMgr->creatNewSale = nullptr;
        guiMgr->infoItemMiss = nullptr;
        guiMgr->fullInventory = nullptr;
        guiMgr->createLockPassShop = nullptr;
        delete guiMgr;
        guiMgr = nullptr;
        RoadShopMng::purge();
        SocketClientMgr::destroyInstance();
        delete friendMgr;
        friendMgr = nullptr;
        delete utility;
        utility = nullptr;
        // Leaves any visit that loadStand began before the player data is deleted.
        dataMgr->showOwnFarm();
        delete dataMgr;
        dataMgr = nullptr;
        delete config;
        config = nullptr;
        AchivementMgr::destroyInstance();
        SingletonBase::destroyAll();
        RoadShopItem::deviceClock = realClock;
        GuiTest::TearDown();
    }

    template <class Screen>
    Screen* make(Screen*& member, int layer) {
        // The member is taken by reference, so the guiMgr field itself is filled and game code
        // finds the screen there.
        member = new Screen();
        member->initWithParent(layer, true);
        owned.push_back(member);
        return member;
    }
    // Created on first use; until then roadShop stays null and the manager runs with no stand
    // screen.
    GUIRoadShop* stand() { return guiMgr->roadShop ? guiMgr->roadShop : make(guiMgr->roadShop, 2); }
    GUIEditSale* editSale() { return guiMgr->editSale ? guiMgr->editSale : make(guiMgr->editSale, 2); }
    GUICreatNewSale* newSale() {
        return guiMgr->creatNewSale ? guiMgr->creatNewSale : make(guiMgr->creatNewSale, 2);
    }

    UserInfo* me() { return dataMgr->getMyInfo(); }
    RoadShopMng* mng() { return RoadShopMng::shared(); }

    // The own stand, or another player's when `owner` is set.
    void loadStand(const std::vector<RoadShopItem>& slots, int freeAdSeconds = 0, int owner = 0) {
        if (owner) {
            visited.setUId(owner);
            visited.setFarmName("Visited");
            dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(visited));
        } else {
            dataMgr->showOwnFarm();
        }
        std::vector<std::unique_ptr<RoadShopItem>> records;
        // The manager receives its own heap copies, so later changes show in getShopItem and not
        // in the caller's vector.
        for (const RoadShopItem& s : slots) records.push_back(std::make_unique<RoadShopItem>(s));
        mng()->processGetShopData(freeAdSeconds, std::move(records));
    }

    int held(const std::string& item) { return dataMgr->getNumItemInventory(item); }

    UserInfo visited;
    std::vector<BaseGUI*> owned;
    // Read when the fixture is constructed, before SetUp installs fakeClock, so TearDown can put
    // the earlier clock back.
    long long (*realClock)() = RoadShopItem::deviceClock;
};

}  // namespace roadshoptest
