// Runs each test process in a fresh, private working folder, which is also its temporary folder, so
// that files a test writes (the user-default store without a data folder, screenshots, downloads,
// scratch files) never meet those of a test running beside it, and never land in the source tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef FARM_TEST_WIRES_GAME
#include "Game.h"
#endif
#ifdef FARM_TEST_SINGLETONS
#include "SingletonBase.h"
#include "support/NetworkFixture.h"
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
#ifdef FARM_TEST_WIRES_GAME
    // The lower layers reach the features through the hooks the game wires at start-up; a test that
    // makes its tables or player state without a Game sees them wired the same way. A lower layer's
    // own test program links no game and runs with the hooks unset, or set by its cases.
    Game::wireLowerLayers();
#endif
#ifdef FARM_TEST_SINGLETONS
    nettest::resetSingletons = [] { SingletonBase::destroyAll(); };
#endif

    const char* base = std::getenv("TMPDIR");
    const std::string parent = base && *base ? base : "/tmp";
    std::string pattern = parent + "/farmtest.XXXXXX";
    std::string folder;
    if (mkdtemp(pattern.data()) && chdir(pattern.c_str()) == 0) {
        folder = pattern;
        // Tests that ask for a temporary folder get this one too: processes running side by side
        // (other suites, other checkouts) otherwise share /tmp and overwrite each other's files.
        setenv("TEST_TMPDIR", folder.c_str(), 1);
        // The engine's default writable folder (its own user-default store, which the game's store
        // takes missing keys from) lies in the system's temporary folder: a stored account of one
        // process would otherwise log the next one in as a returning player.
        setenv("TMPDIR", folder.c_str(), 1);
    } else {
        std::perror("test main: no private working folder, staying where we are");
    }

    int result = RUN_ALL_TESTS();

    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::current_path(parent, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}
