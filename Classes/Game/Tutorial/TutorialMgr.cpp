#include "Game/Tutorial/TutorialMgr.h"

TutorialMgr* tutorialMgr = nullptr;

bool TutorialMgr::isActionGrownFreeRuby(std::string, int) {
    return false;
}
