#pragma once
// The guild house on the farm map. It has no state of its own: it draws the guild manager's guild
// state (locked house, building site, finished site, open house with the guild's logo) and hands a
// tap to the guild manager, which decides what the tap means.
#include <string>

#include "Game/FoundationSite.h"
#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class QELAnimation;
class ZSprite;

class GuildHouseModel : public Model,
                        public AnimationListener,
                        public ListenerCompleteLoadedAni,
                        public FoundationSite {
  public:
    static constexpr const char* kArrowKey = "guild_house_Showed";

    GuildHouseModel(int typeCode, const std::string& typeId);
    ~GuildHouseModel() override;

    void refresh();
    void playOpenBox();
    void setImgLogo(const std::string& path);
    void setVisibleLogo(bool visible);
    void visibleArrowFirst();
    void invisibleArrowFirst();

    void doSelected(eng::Touch* touch) override;
    bool isTouched(eng::Touch* touch) override;
    bool canMoveByControl() override { return false; }
    void clean() override {}
    void onAnimationEvent(int type, const char* movementName) override;
    void addEventCompleteLoadAni(QELAnimation* node) override;

    ZSprite* getLogo() const { return imgLogo; }
    // The site animation's name for the area: "foundation" + w + "x" + h, with "finish" when built.
    std::string foundationName(bool finished) const;

  private:
    void createLogo();
    void placeLogo(QELAnimation* house);
    void createHouseAnimation();

    ZSprite* imgLogo = nullptr;
};
