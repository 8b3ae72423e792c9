#pragma once
// Declared for the screen manager, which asks it to create and hide its screen; the seasonal events
// and lucky spins feature builds it.
class BaseGUI;

class SpinCar {
public:
    static SpinCar* share();
    void initGui();
    // Per frame, from the session.
    void update(float dt);
    void doGetDataSpinCar();
    void clean();
    // The spin car's screen, once initGui has made it.
    BaseGUI* getGui() const { return gui; }

private:
    BaseGUI* gui = nullptr;
};
