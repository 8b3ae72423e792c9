#pragma once
// The road-side shop's data, made on first use.

class RoadShopMng {
public:
    static void purge();
};
