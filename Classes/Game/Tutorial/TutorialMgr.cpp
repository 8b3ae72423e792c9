#include "Game/Tutorial/TutorialMgr.h"

TutorialMgr* tutorialMgr = nullptr;

bool TutorialMgr::isActionGrownFreeRuby(std::string, int) {
    return false;
}
void TutorialMgr::readConfigTut() {}
void TutorialMgr::updateTime() {}
