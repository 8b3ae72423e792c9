#include "Game/Friend/SmsMgr.h"

void SmsMgr::deleteCacheAvatar() {}

void SmsMgr::CallFacebookLink(const std::string&, const std::string&) {}
