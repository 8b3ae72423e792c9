#pragma once
// Auto play: the UFO that produces by order and the dog-care booster.
#include <map>
#include <string>

#include "SingletonBase.h"

class AutoPlayObject : public SingletonBase {
public:
    static AutoPlayObject* share();
    void destroy() override;
    // Whether the UFO can produce the item, whether its level is reached, and handing it a list of
    // items to produce (each count times the multiplier).
    bool isItemAuto(const std::string& item);
    bool isUnlockUfosLevel();
    void pushItemAuto(const std::map<std::string, int>& items, int multiplier);
    // The offers shown once the level that unlocks the dog care or the UFO is reached.
    void showUnlockDogcareLevel();
    void showUnlockUfosLevel();

    void doGetData();
    void updateTime(float dt);
    void putItemConfigToMap();
    // True when the dog care is not running (its end time has come).
    bool isExpireDogCareAuto() const;
    void clean();

private:
    AutoPlayObject() = default;
    static AutoPlayObject* instance;
};
