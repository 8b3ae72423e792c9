#pragma once
// The sprites the mine layer is built of: the pieces of its rock wall and its clouds. A cloud drifts
// and breathes for ever around its home point, swells while a finger is on it and is faded by the cell
// under it as the player uncovers the mine. The mine layer draws only the pieces its view area shows.
#include <string>

#include "Gui/CScaleSprite.h"

class MineMapSprite : public CScaleSprite {
  public:
    // None when the frame is missing: the mine has no stand-in picture for its wall and clouds.
    static MineMapSprite* create(const std::string& frameName);

    void updateStartPos() { startPos = getPosition(); }
    const eng::Point& getStartPos() const { return startPos; }
    // The endless drift: a breathing scale and a sway that always comes back to the home point.
    void startAction();
    void onCloudTouch();
    void onModelCancelTouch();
    // Whether the sprite's box meets the view area of the mine layer it lies on.
    bool checkVisibleOnMap() const;

    // Tags of the drift's two endless parts.
    static constexpr int kBreathTag = 71;
    static constexpr int kSwayTag = 72;

  private:
    eng::Point startPos;
};
