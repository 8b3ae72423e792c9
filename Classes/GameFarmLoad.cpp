// The farm load sequence. For now only the session's part of cleaning for a new load; the world, the
// pending action packets and the features are reset here as their parts land.
#include "Game.h"
#include "Game/Guild/ChatMgr.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"

void Game::clean() {
    editMap.clearBuffer();
    inBackground = false;
    farmLoaded = false;
    SocketClientMgr::shared()->getQelClient()->clearQueue();
    coopById.clear();
    petCoopById.clear();
    loadedPartCount = 0;
    loadStep = 0;
    // A harvest not yet sent belongs to the farm being left.
    discardPendingActions();
    ChatMgr::shared()->clean();
}
