// Local notifications through the desktop host's recorder: the times kept whole, the building texts,
// the hand-over guard and the cancel; going to the background with a farm on the map.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "CNotification.h"
#include "Game.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/Machine.h"
#include "Game/Production/net/ReceiveGetAnimalData.h"
#include "Game/Production/net/ReceiveGetCoopData.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "host/DesktopHost.h"
#include "host/UtilityHelper.h"
#include "support/FarmSessionFixture.h"

namespace {

class Notification : public ::testing::Test {
  protected:
    void SetUp() override {
        host::DesktopHost::shared().reset();
        CNotification::purge();
        saved = game;
        game = nullptr;
    }
    void TearDown() override {
        game = saved;
        CNotification::purge();
        host::DesktopHost::shared().reset();
    }
    Game* saved = nullptr;
};

TEST_F(Notification, TimesKeepTheLaterMomentToTheSecond) {
    CNotification* n = CNotification::shared();
    n->reset();
    const long long before = n->getCurrentTime();
    n->updateTimeChicken(900);
    n->updateTimeChicken(300);
    const long long after = n->getCurrentTime();
    // Whole seconds: a 32-bit float would round today's times to 128 s.
    EXPECT_GE(n->timeChicken, before + 900);
    EXPECT_LE(n->timeChicken, after + 900);
    EXPECT_EQ(n->timeCow, CNotification::kUnset);
}

TEST_F(Notification, BuildingsOfOneNameGiveOneNotificationAtTheFirstTime) {
    CNotification* n = CNotification::shared();
    n->reset();
    n->insertBuildingTime(600, "bakery");
    n->insertBuildingTime(60, "bakery");
    ASSERT_EQ(n->buildingTimes.size(), 1u);
    EXPECT_GE(n->buildingTimes.begin()->second, n->getCurrentTime() + 599);
}

TEST_F(Notification, OnlyFutureTimesReachTheHost) {
    CNotification* n = CNotification::shared();
    const long long now = n->getCurrentTime();
    n->addNotify("past", now - 1);
    n->addNotify("unset", CNotification::kUnset);
    n->addNotify("soon", now + 5000000000LL);
    const auto calls = host::DesktopHost::shared().callsTo("addNotify");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].classPath, host::UtilityHelper::kClass);
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;J)V");
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), "soon");
    EXPECT_EQ(std::get<int64_t>(calls[0].args[1]), now + 5000000000LL);
}

TEST_F(Notification, WithoutAFarmNothingIsScheduledAndASecondStartWaitsForTheCancel) {
    CNotification* n = CNotification::shared();
    n->startNotification();
    EXPECT_TRUE(n->isStarted);
    n->startNotification();
    EXPECT_TRUE(host::DesktopHost::shared().callsTo("addNotify").empty());
    EXPECT_TRUE(host::DesktopHost::shared().callsTo("showNotify").empty());
    n->cancelAll();
    EXPECT_FALSE(n->isStarted);
    EXPECT_EQ(host::DesktopHost::shared().callsTo("cancelAllNotification").size(), 1u);
}

}  // namespace

// Going to the background with a farm on the map: the times come from the world's fields, coops and
// machines and reach the host recorder as whole device seconds.

namespace {

class FarmNotification : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        CNotification::purge();
        game->currentTime = farmtest::kServerTime;
    }
    void TearDown() override {
        CNotification::purge();
        FarmSession::TearDown();
    }
    Model* place(int type, const std::string& id, float x, float y) {
        Model* model = game->world->createModelFromCode(type, id);
        model->setPosLogic(eng::Point(x, y));
        EXPECT_TRUE(game->world->addModel(model));
        return model;
    }
    // A crop sown `ago` seconds before the game clock, growing for `duration` seconds.
    void sow(float x, float y, int ago, int duration) {
        auto* field = static_cast<Farm*>(place(2, "crop_wheat", x, y));
        auto crop = std::make_unique<Contract>();
        crop->setStartTime(game->currentTime - ago);
        crop->setDuration(duration);
        field->setContract(std::move(crop));
    }
    void build(const std::string& id, float x, float y, long long since) {
        static_cast<Machine*>(place(5, id, x, y))->setBuiltSince(since);
    }
    // The host's notifications: text -> device time.
    static std::map<std::string, int64_t> scheduled() {
        std::map<std::string, int64_t> out;
        for (const auto& call : host::DesktopHost::shared().callsTo("addNotify"))
            out[std::get<std::string>(call.args[0])] = std::get<int64_t>(call.args[1]);
        return out;
    }
};

TEST_F(FarmNotification, GoingToTheBackgroundSchedulesWhatTheFarmGives) {
    sow(0, 0, 60, 600);  // ripe in 540 s
    sow(2, 0, 0, 1200);  // ripe in 1200 s: the last crop counts
    place(2, "empty_field", 4, 0);
    build("bakery", 0, 4, game->currentTime - 10);  // 60 s to build: 50 s left, met first
    build("bakery", 2, 4, game->currentTime - 40);  // same name: no second notification
    build("feed_mill", 4, 4, 0);                    // built long ago: its time is past
    place(3, "chicken_habitat", 0, 8);              // no animal producing
    place(3, "cow_habitat", 2, 8);                  // nor here: an empty coop has no time

    CNotification* n = CNotification::shared();
    const long long before = n->getCurrentTime();
    n->startNotification();
    const long long after = n->getCurrentTime();

    const auto notes = scheduled();
    ASSERT_EQ(notes.size(), 2u);
    const int64_t crops = notes.at(CCLocalizedString("text_notification_all_crop_ready"));
    EXPECT_GE(crops, before + 1200);
    EXPECT_LE(crops, after + 1200);
    const int64_t bakery = notes.at("Bakery has finished building!");
    EXPECT_GE(bakery, before + 50);
    EXPECT_LE(bakery, after + 50);
    EXPECT_EQ(host::DesktopHost::shared().callsTo("showNotify").size(), 1u);

    // A second trip to the background before coming back hands nothing over again.
    n->startNotification();
    EXPECT_EQ(host::DesktopHost::shared().callsTo("addNotify").size(), 2u);
    EXPECT_EQ(host::DesktopHost::shared().callsTo("showNotify").size(), 1u);
    // Back and away again: a fresh gathering.
    n->cancelAll();
    n->startNotification();
    EXPECT_EQ(host::DesktopHost::shared().callsTo("addNotify").size(), 4u);
}

// Two chicken houses that finish in 300 s and 900 s, loaded as the server sends them: one chicken
// notification, at the later one.
TEST_F(FarmNotification, TwoChickenHousesGiveOneNotificationAtTheLaterOne) {
    Contract growth;
    growth.init(1, "chicken");
    const long long duration = growth.getContractTime();
    CoopObj first;
    first.typeId = "chicken_habitat";
    first.x = 0;
    first.y = 8;
    first.autoId = 201;
    CoopObj second = first;
    second.x = 8;
    second.autoId = 202;
    game->initCoopData({first, second});
    AnimalObj hen;
    hen.typeId = "chicken";
    hen.autoId = 301;
    hen.coopId = 201;
    hen.startTime = game->currentTime - duration + 300;
    AnimalObj late = hen;
    late.autoId = 302;
    late.coopId = 202;
    late.startTime = game->currentTime - duration + 900;
    AnimalObj hungry = hen;
    hungry.autoId = 303;
    hungry.startTime = 0;
    game->initAnimalData({hen, late, hungry});
    ASSERT_EQ(game->coopById.at(201)->getAnimals().size(), 2u);

    CNotification* n = CNotification::shared();
    const long long before = n->getCurrentTime();
    n->startNotification();
    const long long after = n->getCurrentTime();
    const auto notes = scheduled();
    ASSERT_EQ(notes.size(), 1u);
    const int64_t chickens = notes.at(CCLocalizedString("text_notification_chicken_ready"));
    EXPECT_GE(chickens, before + 900);
    EXPECT_LE(chickens, after + 900);
}

}  // namespace
