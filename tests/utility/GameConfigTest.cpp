/*
 * Checks how GameConfig turns a csv file and the host's referral code into settings, and how its
 * player switches persist through DataUtility. The fixture writes one data row under a fixed
 * header, drops the previous configuration and asks for the shared one, which reads the new file.
 * Store types 0 and 5 also consult the host, whose answer comes from the fixture's refCode. The
 * market tests work on a process-wide variable instead and put it back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "StoreFolder.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataUtility.h"
#include "Utility/GameConfig.h"
#include "engine/io/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"
#include "support/LogCapture.h"

namespace {

// The first line names the eleven columns and the second gives their types in the same order, so a
// row passed to load() needs eleven fields too.
const char* const kHeader =
    "serverIp,serverPort,chatIp,chatPort,clientVersion,storeType,encryptImage,encryptCommon,linkRequest,"
    "subProId,"
    "refCode\nstring,int,string,int,int,int,int,int,string,int,string\n";

class Settings : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        root = ::testing::TempDir() + "settings_" + std::to_string(getpid()) + "/";
        ASSERT_EQ(std::system(("mkdir -p '" + root + "'").c_str()), 0);
        eng::FileUtils::getInstance().setResourceRoot(root);
        host::DesktopHost& host = host::DesktopHost::shared();
        storefolder::reset();
        // The callback reads refCode when it is called, so a test can change the code after SetUp.
        // It captures this and must not be called once the fixture is gone, hence the host reset
        // in TearDown.
        host.on(host::PhoneUtility::kClass, "getQuentaRefCode", "()Ljava/lang/String;",
                [this](const std::vector<host::Value>&) { return host::Value(refCode); });
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        if (config) config->destroy();
        storefolder::reset();
        host::DesktopHost::shared().reset();
        eng::FileUtils::getInstance().reset();
        std::system(("rm -rf '" + root + "'").c_str());
    }
    GameConfig* load(const std::string& row) {
        // Without this, shared() would hand back the configuration already loaded and the new row
        // would go unread. The pointer from an earlier load() is not to be used after this point.
        if (config) config->destroy();
        std::ofstream(root + "config.csv", std::ios::binary) << kHeader << row << "\n";
        config = GameConfig::shared();
        return config;
    }
    bool loggedLine(const std::string& part) const { return log->has(part); }

    std::string root;
    std::string refCode = "7";
    // An optional lets the capture begin in SetUp and end early in TearDown, before the rest is
    // taken apart.
    std::optional<testsupport::LogCapture> log;
    GameConfig* config = nullptr;
};

TEST_F(Settings, ReadsTheFirstRowByHeader) {
    GameConfig* c = load("10.0.0.1,9000,10.0.0.2,9001,100,16,0,1,http://127.0.0.1:8080/config,3,abc");
    EXPECT_EQ(c->getServerIp(), "10.0.0.1");
    EXPECT_EQ(c->getServerPort(), 9000);
    EXPECT_EQ(c->getIpServerChat(), "10.0.0.2");
    EXPECT_EQ(c->getPortServerChat(), 9001);
    EXPECT_EQ(c->getCurrentVersion(), 100);
    EXPECT_EQ(c->getStoreType(), 16);
    EXPECT_FALSE(c->isEncryptImage());
    EXPECT_TRUE(c->isEncryptCommon());
    EXPECT_EQ(c->getLinkRequest(), "http://127.0.0.1:8080/config");
    EXPECT_EQ(c->getSubProId(), 3);
    EXPECT_EQ(c->getRefCode(), "abc");
    // An announced version counts as new only when it is above the configured 100: 100 itself is
    // not, 101 is.
    EXPECT_FALSE(c->hasNewVersion(100));
    EXPECT_TRUE(c->hasNewVersion(101));
    EXPECT_TRUE(c->isReleaseGame());
    EXPECT_EQ(GameConfig::shared(), c);

    c->setIpServerAndPot("127.0.0.1", 9100);
    c->setIpServerAndPortChat("127.0.0.2", 9101);
    // The source type and the store type are one setting, so 11 replaces the 16 read from the
    // file.
    c->setSourceType(11);
    EXPECT_EQ(c->getServerPort(), 9100);
    EXPECT_EQ(c->getPortServerChat(), 9101);
    EXPECT_EQ(c->getStoreType(), 11);
    EXPECT_TRUE(loggedLine("######### setSourceType 11"));
}

TEST_F(Settings, ScrambleSwitchIsOnOnlyAboveZero) {
    const std::pair<const char*, bool> cases[] = {{"2", true}, {"1", true}, {"0", false}, {"-1", false}};
    for (const auto& c : cases) {
        // The tested value lands in the seventh column, encryptImage; encryptCommon stays 0.
        EXPECT_EQ(load(std::string("a,1,b,2,100,16,") + c.first + ",0,x,0,0")->isEncryptImage(), c.second)
            << c.first;
    }
}

TEST_F(Settings, StoreTypeZeroTakesTheHostsReferralCode) {
    refCode = "7";
    EXPECT_EQ(load("a,1,b,2,100,0,0,0,x,0,0")->getStoreType(), 7);
    EXPECT_TRUE(loggedLine("updated storetype 7"));
    // A code that is not a number leaves the store type at 0 and does not fail the load.
    refCode = "not a number";
    EXPECT_EQ(load("a,1,b,2,100,0,0,0,x,0,0")->getStoreType(), 0);
}

TEST_F(Settings, StoreTypeFiveTakesTheHostsCodeOnlyWithoutACodeOfItsOwn) {
    refCode = "77";
    // A code in the file counts as its own only if it is a number other than zero: "abc" and "0"
    // give way to the host's 77, while "12" stays.
    const std::pair<const char*, const char*> cases[] = {{"abc", "77"}, {"0", "77"}, {"12", "12"}};
    for (const auto& c : cases) {
        EXPECT_EQ(load(std::string("a,1,b,2,100,5,0,0,x,0,") + c.first)->getRefCode(), c.second) << c.first;
    }
    // With store type 16 the host is not consulted for the code, so even the non-numeric "abc" is
    // kept.
    EXPECT_EQ(load("a,1,b,2,100,16,0,0,x,0,abc")->getRefCode(), "abc");
}

TEST_F(Settings, AFileThatDoesNotParseLeavesEverySettingAtZero) {
    // One bad number in an int column rejects the whole file: even the valid server address "a"
    // before it is dropped.
    GameConfig* c = load("a,notaport,b,2,100,16,1,1,x,0,0");
    EXPECT_TRUE(loggedLine("Khong load duoc screen config"));
    EXPECT_EQ(c->getServerIp(), "");
    EXPECT_EQ(c->getServerPort(), 0);
    EXPECT_EQ(c->getCurrentVersion(), 0);
    EXPECT_FALSE(c->isEncryptImage());
    EXPECT_FALSE(c->isEncryptCommon());
    EXPECT_EQ(c->getLinkRequest(), "");
    EXPECT_EQ(c->getStoreType(), 7);  // 0, then the host's referral code
}

TEST_F(Settings, PlayerSwitchesAreKeptInTheUserDefaultStore) {
    GameConfig* c = load("a,1,b,2,100,16,0,0,x,0,0");
    EXPECT_FALSE(c->getValueConfigDoubleRuby());
    c->setConfigDoubleRuby(true);
    c->saveNeedReloadAvatarToCache(true);
    // Only the store's instance is dropped, while c lives on, so the two checks below show that
    // the switches are read back from the file.
    DataUtility::purgeSharedUserDefault();
    EXPECT_TRUE(c->getValueConfigDoubleRuby());
    EXPECT_TRUE(c->isNeedReloadAvatar());
    EXPECT_TRUE(DataUtility::sharedUserDefault()->getBoolForKey("ruby_setting_double"));
    c->updateMoneyRubyCard({"10000", "20000"});
    EXPECT_EQ(c->getListMoneyCardToRuby(), (std::vector<std::string>{"10000", "20000"}));
}

TEST(MarketSetting, HomeMarketFeaturesOpenOnlyInMarketZero) {
    // The setting is shared by the whole process, so it is saved here and restored at the end for
    // the tests that follow.
    int saved = ConfigBuild::LANGUAGE_VERSION;
    EXPECT_EQ(saved, 1);  // the build's market setting
    for (int market = 0; market <= 5; ++market) {
        ConfigBuild::setLanguageVersion(market);
        EXPECT_EQ(ConfigBuild::checkFeaturesOpen(), market == 0) << market;
    }
    ConfigBuild::setLanguageVersion(3);
    // A market out of range is ignored and does not reset the setting, so 3 remains.
    ConfigBuild::setLanguageVersion(9);
    EXPECT_EQ(ConfigBuild::LANGUAGE_VERSION, 3);
    EXPECT_FALSE(ConfigBuild::isModeDev());
    ConfigBuild::LANGUAGE_VERSION = saved;
}

}  // namespace

namespace {

TEST_F(Settings, AvatarCacheIsEmptiedOnceAndTheOwnAvatarMarkedForRefresh) {
    GameConfig* c = load("a,1,b,2,100,16,0,0,x,0,0");
    // Without the reload mark this call changes nothing. With the mark set, the same call below
    // clears it and asks for a refresh of the player's own avatar, which doRefreshAvatarOwner()
    // then settles.
    c->deleteCacheAvatar();
    EXPECT_FALSE(c->isRefreshAvatar());
    c->saveNeedReloadAvatarToCache(true);
    c->deleteCacheAvatar();
    EXPECT_FALSE(c->isNeedReloadAvatar());
    EXPECT_TRUE(c->isRefreshAvatar());
    c->doRefreshAvatarOwner();
    EXPECT_FALSE(c->isRefreshAvatar());
}

}  // namespace
