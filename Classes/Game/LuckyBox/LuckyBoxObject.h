#pragma once
// Declared for the screen manager, which asks it to create its screens; the lucky box feature builds it.
class LuckyBoxObject {
public:
    static LuckyBoxObject* share();
    void initGui();
    void doGetDataLuckyBox(bool otherFarm);
};
