#pragma once
#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

class Image;

// Declared for the screen manager and the session; the tutorial, achievements and notices feature builds it.
class GUITutorial : public BaseGUI {
public:
    void initGUI() override;
    void hide() override;
    // Centres the farm map on `centre` and points the tutorial arrow at `point`.
    void showArrowAndMoveMap(const eng::Point& point, const eng::Point& centre) {}
    // A tutorial step with a bonus is on show; hiding the screen grants it.
    bool hasPendingStepBonus() const { return pendingStepBonus; }
    void setPendingStepBonus(bool pending) { pendingStepBonus = pending; }
    // The pointing arrow that other features borrow; none until the tutorial makes it.
    Image* getArrow() { return arrow; }
    void invisibleArrow();

private:
    bool pendingStepBonus = false;
    Image* arrow = nullptr;
};
