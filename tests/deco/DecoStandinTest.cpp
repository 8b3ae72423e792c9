// The decorations of the stand-in server's own farm through a whole farm load: placed, linked and
// counted from 15001, their product periods from 15004, a collection answered by the server and a
// store the server keeps for the next load.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "Game/Deco/DecoEffectObject.h"
#include "Game/Deco/DecoFence.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/MapObject.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "server/standin/DecoScenario.h"
#include "support/FarmSessionFixture.h"

namespace {

class DecoStandin : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        decorations.install(server);
    }
    template <class T>
    T* on(float x, float y) const {
        return dynamic_cast<T*>(game->world->getModelByPosLogic(eng::Point(x, y), false));
    }
    // The own farm's placed decorations as the server now holds them: auto id -> type.
    std::map<int, std::string> serverPlaced() const {
        rapidjson::Document own;
        own.Parse(farm.ownFarmJson().c_str());
        std::map<int, std::string> out;
        for (const auto& d : own["decorations"]["placed"].GetArray())
            out[d["autoId"].GetInt()] = d["type"].GetString();
        return out;
    }

    standin::DecoScenario decorations{farm};
};

TEST_F(DecoStandin, TheOwnFarmsDecorationsArePlacedProduceAndAreStoredWithTheServer) {
    ASSERT_TRUE(loadOwnFarm());
    DecoMgr* mgr = DecoMgr::shared();
    DecoFence* west = on<DecoFence>(10, 18);
    ASSERT_NE(west, nullptr);
    ASSERT_NE(on<DecoFence>(11, 18), nullptr);
    EXPECT_TRUE(west->getRightLink()->isVisible());
    EXPECT_EQ(mgr->getCountInStore("deco_flower_red"), 2);
    EXPECT_EQ(mgr->getNumDecoCauVong(), 1);
    DecoItem* fountain = on<DecoItem>(1, 12);
    ASSERT_NE(fountain, nullptr);
    EXPECT_TRUE(fountain->isRotated());
    DecoItem* cart = on<DecoItem>(20, 20);
    ASSERT_NE(cart, nullptr);
    // The period began 4000 s ago: one product waits once the start times have come.
    ASSERT_TRUE(nettest::stepUntil([&] { return cart->getNumProductShown() == 1; }));
    EXPECT_EQ(mgr->getDecoEffObjByModel(cart)->getStartTime(), farmtest::kServerTime - 400);

    dataMgr->getInventory()->setLevelSilo(1);
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");
    cart->doSelected(nullptr);
    ASSERT_TRUE(nettest::stepUntil([&] { return cart->isTouchable(); }));
    EXPECT_EQ(cart->getNumProductShown(), 0);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat + 1);

    game->world->holdModel(west);
    mgr->storeItem(west);
    ASSERT_TRUE(nettest::stepUntil([&] { return serverPlaced().count(701) == 0; }));
    EXPECT_EQ(serverPlaced(),
              (std::map<int, std::string>{
                  {702, "deco_fence_wood"}, {703, "deco_wheat_cart"}, {704, "deco_fountain"}}));
    EXPECT_EQ(mgr->getCountInStore("deco_fence_wood"), 1);
    EXPECT_NE(farm.ownFarmJson().find("{\"type\":\"deco_fence_wood\",\"count\":1}"), std::string::npos);
}

}  // namespace
