#include "Game/Hud/GiftCodeMgr.h"

GiftCodeMgr* giftCodeMgr = nullptr;
