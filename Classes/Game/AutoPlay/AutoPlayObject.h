#pragma once
// Auto play: the UFO that produces by order and the dog-care booster.
#include "SingletonBase.h"

class AutoPlayObject : public SingletonBase {
public:
    static AutoPlayObject* share();
    void destroy() override;

    void doGetData();
    void updateTime(float dt);
    void putItemConfigToMap();

private:
    AutoPlayObject() = default;
    static AutoPlayObject* instance;
};
