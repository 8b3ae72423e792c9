// Local notifications through the desktop host's recorder: the times kept whole, the building texts,
// the hand-over guard and the cancel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "CNotification.h"
#include "Game.h"
#include "host/DesktopHost.h"
#include "host/UtilityHelper.h"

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
