#pragma once
// The user-default store's path is fixed once per process, so every test of this program that
// touches the store uses one external data folder, given to the host stand-in, and starts with the
// store emptied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Utility/DataUtility.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"

namespace storefolder {

// Ends in "/".
inline const std::string& folder() {
    static const std::string dir = [] {
        std::string d = ::testing::TempDir() + "userdata_test_" + std::to_string(getpid()) + "/";
        EXPECT_EQ(std::system(("mkdir -p '" + d + "engine'").c_str()), 0);
        return d;
    }();
    return dir;
}

inline std::string storePath() {
    return folder() + "userdata";
}

inline void removeFiles() {
    for (const char* name : {"userdata", "userdata.tmp", "userdata.corrupt"})
        std::remove((folder() + name).c_str());
    std::remove(eng::UserDefault::getXMLFilePath().c_str());
}

// Points the host and the engine's store at the folder and empties both stores.
inline void reset() {
    DataUtility::purgeSharedUserDefault();
    host::DesktopHost::shared().on(
        host::PhoneUtility::kClass, "getExternalDataPath", "()Ljava/lang/String;",
        [](const std::vector<host::Value>&) { return host::Value(folder().substr(0, folder().size() - 1)); });
    eng::FileUtils::getInstance().setWritablePath(folder() + "engine/");
    eng::UserDefault::destroyInstance();
    removeFiles();
}

}  // namespace storefolder
