#include "Game/Notice/NoticeContentData.h"

#include <cstdio>

#include "engine/io/FileUtils.h"

void NoticeContentData::updateImageStore() {
    // The path is built from the int index only, so the server cannot steer where the picture goes.
    const std::string folder = eng::FileUtils::getInstance().getWritablePath();
    char name[32];
    std::snprintf(name, sizeof name, "_notice_%d", index);
    imageStore = folder + name;
    packageName.clear();
}
