#include "Game/Achievement/AchivementMgr.h"

AchivementMgr* AchivementMgr::instance = nullptr;

AchivementMgr* AchivementMgr::getInstance() {
    if (!instance) instance = new AchivementMgr();
    return instance;
}

void AchivementMgr::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void AchivementMgr::initAchivementDataAfterCmd() {}

void AchivementMgr::updateAchivement(int id, int amount, long long) { progress[id] += amount; }

void AchivementMgr::cleanAchivement(int id) { progress[id] = 0; }

void AchivementMgr::checkNotify() {}

int AchivementMgr::getProgress(int id) const {
    auto it = progress.find(id);
    return it == progress.end() ? 0 : it->second;
}
