#pragma once
// The farm's main house of the layout. It opens the achievements window when tapped, pulses a marker
// while an achievement waits to be claimed on the own farm, plays its chimney smoke for ever, and lets a
// rainbow rise from it again and again while rainbow decorations stand on the farm.
#include <string>

#include "Game/Model.h"

class QELAnimation;
class ZSprite;

class TempleHouse : public Model {
  public:
    static constexpr const char* kMarker = "achivements/Layer14.png";
    static constexpr const char* kRainbow = "game/deco/cau_vong_tillora.png";

    TempleHouse(int typeCode, const std::string& typeId);
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void setArea(const eng::Size& size) override;

    // Whether an achievement waits to be claimed.
    void setNotify(bool on) { isNotify = on; }
    bool hasNotify() const { return isNotify; }
    // Pulses the marker when an achievement waits and the own farm is shown, else hides it.
    void updateWhenSwitchHouse();
    void showNotify();
    void hideNotify();
    bool isMarkShown() const;

    // The rainbow, shown while a rainbow decoration stands on the farm.
    void showCauVong();
    void hideCauVong();
    bool isRainbowRunning() const { return isShowCauVong; }
    ZSprite* getRainbow() const { return imgCauVong; }
    eng::Node* getMarker() const { return imgNotify; }
    QELAnimation* getSmoke() const { return smoke; }

  private:
    void playCauVong();
    eng::Size pictureSize() const;
    // Where the picture stands (on the house's tiles), and the marker and smoke placed from it.
    eng::Point pictureFoot() const;
    void placeOrnaments();

    bool isNotify = false;
    eng::Node* imgNotify = nullptr;
    ZSprite* imgCauVong = nullptr;
    bool isShowCauVong = false;
    QELAnimation* smoke = nullptr;
};
