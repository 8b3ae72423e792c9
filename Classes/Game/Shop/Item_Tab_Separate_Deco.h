#pragma once
// One entry of the decoration sub-tab strip: the sub-tab's number, its name and its picture.
#include <string>

struct Item_Tab_Separate_Deco {
    int number = 0;
    std::string name;
    std::string picture;
};
