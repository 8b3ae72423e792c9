#include "Game.h"

#include <cstdlib>
#include <ctime>

Game* game = nullptr;

Game::Game() { srand48(static_cast<long>(time(nullptr))); }

void Game::updateTime(float dt) {
    secondAccumulator += dt;
    if (!world) return;
}

void Game::updateGameBySecond() {}
