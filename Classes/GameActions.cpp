#include "Game.h"
#include "ListenerEventUpLevel.h"
#include "Utility/DataMgr.h"

void Game::doUplevel(int oldLevel, int newLevel) {
    if (dataMgr) dataMgr->doUplevel(oldLevel, newLevel);
    for (ListenerEventUpLevel* listener : upLevelListeners) listener->onListenerUpLevel(oldLevel, newLevel);
}

void Game::addEventListenerUpLevel(ListenerEventUpLevel* listener) {
    upLevelListeners.push_back(listener);
}
