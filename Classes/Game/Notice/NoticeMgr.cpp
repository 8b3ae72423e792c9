#include "Game/Notice/NoticeMgr.h"

NoticeMgr* NoticeMgr::shared() {
    static NoticeMgr instance;
    return &instance;
}

void NoticeMgr::requestGetListNotice() {}
