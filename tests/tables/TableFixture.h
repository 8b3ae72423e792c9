#pragma once
// Test support: a scratch folder of table files that the game reads as its package folder, and a
// loaded store with a player-state manager, reset after every test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Game/Shop/ShopConfig.h"
#include "Network/SocketClientMgr.h"
#include "SingletonBase.h"
#include "Utility/AnimalTicketConfig.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/TicketConfig.h"
#include "engine/director/Engine.h"
#include "engine/io/FileUtils.h"
#include "support/LogCapture.h"

inline std::string shippedAssetsDir() {
    const char* env = std::getenv("FARM_ASSETS");
    return env ? env : FARM_TEST_ASSETS;
}

// A store loaded from a folder, with a fresh player state; the singletons that read the store are
// made again for every test.
class TablesTest : public ::testing::Test {
  protected:
    void TearDown() override {
        delete dataMgr;
        dataMgr = nullptr;
        delete config;
        config = nullptr;
        // As at the game's exit: every singleton goes with the tables, those that read them among
        // them (the shop's tabs, the tickets, the fishing and honey settings).
        SingletonBase::destroyAll();
        SocketClientMgr::destroyInstance();
        log.reset();
        eng::Engine::reset();
    }

    // Loads the tables found under `root` through the search paths, as the game does.
    void loadFrom(const std::string& root, const std::vector<std::string>& searchPaths) {
        if (!log) log.emplace();
        eng::FileUtils::getInstance().setResourceRoot(root);
        eng::FileUtils::getInstance().setSearchPaths(searchPaths);
        config = new Config();
        config->readAllConfig();
        dataMgr = new DataMgr();
    }
    void loadShipped() { loadFrom(shippedAssetsDir(), {"common"}); }

    bool loggedContaining(const std::string& text) const { return log && log->has(text); }

    std::optional<testsupport::LogCapture> log;
};

// A scratch package folder: tests write the few tables they need; every other table is absent.
class FixtureTablesTest : public TablesTest {
  protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("farm_tables_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "config");
    }
    void TearDown() override {
        TablesTest::TearDown();
        std::filesystem::remove_all(root);
    }

    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << text;
    }
    void load() { loadFrom(root.string(), {}); }

    std::filesystem::path root;
};
