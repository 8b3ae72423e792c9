#include "Game/Tutorial/TutorialMgr.h"

TutorialMgr* tutorialMgr = nullptr;

bool TutorialMgr::isActionGrownFreeRuby(std::string, int) {
    return false;
}
void TutorialMgr::updateGrowFreeRuby(std::string, int) {}

void TutorialMgr::readConfigTut() {}

void TutorialMgr::doHideTutAfterUpLevel() {}

void TutorialMgr::updateTime() {}

void TutorialMgr::onGameMessage(CPacket*) {}

void TutorialMgr::setIdStepTutInit(int) {}

void TutorialMgr::setGrownFreeRubyMap(const std::map<std::string, int>&) {}

void TutorialMgr::startGame() {}

void TutorialMgr::doCheckLevelFinishTut(int) {}

// Without the tutorial's steps the player is past it.
bool TutorialMgr::isFinishTutorial() { return true; }

bool TutorialMgr::isTutOrderNpc() { return false; }

bool TutorialMgr::isTutOrderTable() { return false; }

void TutorialMgr::showIntro() {}

void TutorialMgr::clean() {}
