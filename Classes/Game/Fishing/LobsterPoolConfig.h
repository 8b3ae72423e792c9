#pragma once
// The lobster pool (the lobster machine) of the fishing settings.

struct LobsterPoolConfig {
    int level = 0;
    int price = 0;
    int time = 0;
    int ruby = 0;
    int width = 0;
    int height = 0;
};
