#pragma once
// A clean engine and host for each test: the package as resource root, a private external data
// folder (the user-default store writes there), and the desktop host recording every call.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "Utility/DataUtility.h"
#include "engine/director/Director.h"
#include "engine/director/Engine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"
#include "support/NetworkFixture.h"

class ShellFixture : public ::testing::Test {
  protected:
    static std::string dataFolder() {
        static const std::string dir = [] {
            std::string d = ::testing::TempDir() + "shell_test_" + std::to_string(getpid()) + "/";
            std::string command = "rm -rf '" + d + "' && mkdir -p '" + d + "'";
            EXPECT_EQ(std::system(command.c_str()), 0);
            return d;
        }();
        return dir;
    }

    void SetUp() override {
        eng::Engine::reset();
        host::DesktopHost::shared().reset();
        host::DesktopHost::shared().on(
            host::PhoneUtility::kClass, "getExternalDataPath", "()Ljava/lang/String;",
            [](const std::vector<host::Value>&) { return host::Value(dataFolder()); });
        eng::FileUtils::getInstance().setResourceRoot(FARM_TEST_ASSETS);
        eng::FileUtils::getInstance().setWritablePath(dataFolder() + "engine/");
        std::remove((dataFolder() + "userdata").c_str());
    }

    // Steps frames until `done` holds, giving worker threads (images, HTTP, sockets) the shared wait's
    // time to deliver: a loaded machine only makes the wait longer.
    static bool stepUntil(const std::function<bool()>& done) {
        return nettest::stepUntil(done, [] { eng::Director::getInstance()->step(); });
    }

    // The shipped package behind links as the resource root, with a config.csv whose configuration
    // request goes to `linkRequest`; with `thaiTexts` a Thai text file of its own, so that a reload of
    // the texts shows.
    static void makeLinkedPackage(const std::string& linkRequest, bool thaiTexts = false) {
        std::string root = dataFolder() + "pkg/";
        std::string assets = FARM_TEST_ASSETS;
        std::string command = "rm -rf '" + root + "' && mkdir -p '" + root + "common' && cd '" + root +
                              "' && for f in '" + assets +
                              "'/*; do case $(basename \"$f\") in config.csv|common) ;; "
                              "*) ln -s \"$f\" . ;; esac; done && for f in '" +
                              assets + "'/common/*; do ln -s \"$f\" common/; done";
        if (thaiTexts) command += " && rm common/Localized_thai";
        ASSERT_EQ(std::system(command.c_str()), 0);
        if (thaiTexts)
            std::ofstream(root + "common/Localized_thai") << "\"text_loading\" = \"Kamlang load\";\n";
        std::ofstream(root + "config.csv")
            << "serverIp,serverPort,chatIp,chatPort,clientVersion,storeType,encryptImage,encryptCommon,"
               "linkRequest,"
               "subProId,refCode,paymentHosts\n"
            << "string,int,string,int,int,int,int,int,string,int,string,string\n"
            << "127.0.0.9,1,127.0.0.9,2,100,16,0,0," << linkRequest << ",0,0,pay.stand-in.example\n";
        eng::FileUtils::getInstance().setResourceRoot(root);
    }

    void TearDown() override {
        DataUtility::purgeSharedUserDefault();
        eng::UserDefault::destroyInstance();
        std::remove((dataFolder() + "userdata").c_str());
        host::DesktopHost::shared().reset();
        eng::Engine::reset();
    }
};
