#pragma once
// The dog of the dog care (type code 39, "dog_care"): while the dog care runs the crops grow in half
// their time and the dog ambles about the temple house playing its working movements, with a bubble
// that shows a clock and "50%" now and then; once it has run out it plays its expired movement. The
// discount itself is the auto-play service's. A tap opens the dog-care screen; a finger drags it.
#include <string>
#include <vector>

#include "Game/AutoPlay/AutoPlayCreature.h"

class DogCare : public AutoPlayCreature {
  public:
    static constexpr float kSpeed = 20;
    static constexpr float kWalkSeconds = 60;
    static constexpr float kQuoteSeconds = 3;

    DogCare(int typeCode, const std::string& typeId);

    void updateTime(float dt) override;
    void doSelected(eng::Touch* touch) override;

    void playFree() override;
    void playDoingAuto();
    void playExpireAuto();
    void playHappy();
    void showQuote() override;

    ZSprite* getClockIcon() const { return clockIcon; }

    static const std::vector<std::string>& idPlayAuto();
    static const std::vector<std::string>& idPlayExpr();

  protected:
    QELAnimation* makeShowEffect() override;
    const char* showEffectName() const override { return "eff_show_dog_care"; }
    void playAfterShow() override;

  private:
    // One of the movements, equally likely; a pick past the end takes the first.
    void playOneOf(const std::vector<std::string>& movements);

    float walkTimer = 0;
    ZSprite* clockIcon = nullptr;
};
