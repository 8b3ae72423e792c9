#pragma once
// Fishing: boats, nets, catches and the lobster pools of the farm.
#include "SingletonBase.h"

class FishingObject : public SingletonBase {
public:
    static FishingObject* share();
    void destroy() override;

    void doGetFishingData();
    void updateTime(float dt);
    void clean();
    // Reports a moved lobster machine with its own command instead of the move command.
    void doMoveLobsterMachine(int x, int y, char toggled);

private:
    FishingObject() = default;
    static FishingObject* instance;
};
