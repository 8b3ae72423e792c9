#include "Game/ObjectPoolMgr.h"

ObjectPoolMgr* objectPoolMgr = nullptr;
