// Any bytes as the user-default store file: loading, reading and writing never crash, and whatever
// was loaded, a value set afterwards survives a reload.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Utility/DataUtility.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "host/DesktopHost.h"
#include "host/PhoneUtility.h"

namespace {

const std::string& folder() {
    // Every input rewrites the store with an fsync: keep it in memory-backed storage when there is one.
    struct stat st {};
    static const std::string base = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm/" : "/tmp/";
    static const std::string dir = base + "fuzz_userdata_" + std::to_string(getpid()) + "/";
    return dir;
}

void removeFiles() {
    for (const char* name : {"userdata", "userdata.tmp", "userdata.corrupt"})
        std::remove((folder() + name).c_str());
    std::remove(eng::UserDefault::getXMLFilePath().c_str());
    std::remove((folder() + "engine").c_str());
    std::remove(folder().c_str());
}

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    mkdir(folder().c_str(), 0700);
    host::DesktopHost::shared().on(
        host::PhoneUtility::kClass, "getExternalDataPath", "()Ljava/lang/String;",
        [](const std::vector<host::Value>&) { return host::Value(folder().substr(0, folder().size() - 1)); });
    eng::FileUtils::getInstance().setWritablePath(folder() + "engine/");
    std::atexit(removeFiles);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    if (FILE* f = std::fopen((folder() + "userdata").c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    DataUtility* store = DataUtility::sharedUserDefault();
    (void)store->getStringForKey("_user", "-1");
    (void)store->getBoolForKey("sound_effect", true);
    store->setIntegerForKey("fuzz_value", 42);
    DataUtility::purgeSharedUserDefault();
    if (DataUtility::sharedUserDefault()->getIntegerForKey("fuzz_value", 0) != 42) __builtin_trap();
    DataUtility::purgeSharedUserDefault();
    std::remove((folder() + "userdata.corrupt").c_str());
    return 0;
}
