#include "Game/Friend/SmsMgr.h"

void SmsMgr::deleteCacheAvatar() {}
