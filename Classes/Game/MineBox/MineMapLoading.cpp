#include "Game/MineBox/MineMapLoading.h"

MineMapLoading* MineMapLoading::getInstane() {
    static MineMapLoading instance;
    return &instance;
}

void MineMapLoading::show() {}

void MineMapLoading::setVisible(bool) {}
