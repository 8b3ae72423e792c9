#include "Game/Production/Contract.h"

#include <climits>

#include "Game.h"
#include "Network/GameClock.h"
#include "Utility/Config.h"

void Contract::init(int typeCode, const std::string& typeId) {
    duration = config ? config->getTimeContractItem(typeCode, typeId) : 0;
    startTime = GameClock::now();
}

int Contract::getContractTime() const {
    // Step by step in single precision: the stored durations were computed this way (100 s at 60 % is 39).
    const float d = static_cast<float>(duration);
    const float f = static_cast<float>(discount) / 100.0f;
    const float m = d * f;
    const float r = d - m;
    // A duration or discount far out of range from the tables must not overflow the conversion.
    if (r >= 2147483648.0f) return INT_MAX;
    if (r <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(r);
}

int Contract::getTimeRemain() const {
    const long long remain = getContractTime() + startTime - GameClock::now();
    if (remain > INT_MAX) return INT_MAX;
    if (remain < INT_MIN) return INT_MIN;
    return static_cast<int>(remain);
}

bool Contract::checkFinishContract() const {
    return GameClock::now() - startTime > getContractTime();
}

void Contract::setFinishContract() {
    startTime = GameClock::now() - getContractTime() + 1;
}
