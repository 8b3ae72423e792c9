#pragma once
// One entry of the friend list: who the friend is and how far their farm has come.
#include <string>

struct FriendObj {
    int uId = -1;
    int level = 1;
    std::string farmName;
    std::string userName;
    std::string avatar;
};
