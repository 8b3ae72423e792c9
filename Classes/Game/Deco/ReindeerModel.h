#pragma once
// A reindeer of the Christmas event, placed from the map layout ("bigReindeer" or "smallReindeer"): it
// idles through random movements and now and then says a line. The big one shows the tutorial arrow from
// the event's level until a reindeer is tapped; the flag is shared by both. At the level the first tap
// shows the event's guide and later taps open the event.
#include <string>

#include "Game/Deco/QuoteBubble.h"
#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class ReindeerModel : public Model, public AnimationListener {
  public:
    // 0 not yet tapped, 1 arrow dismissed, 2 first tap at the event level handled.
    static constexpr const char* kShowedKey = "Reindeer_showed";
    static constexpr int kLines = 3;

    ReindeerModel(int typeCode, const std::string& typeId);
    ~ReindeerModel() override;
    bool init(int type, std::string typeId) override;
    void setArea(const eng::Size& size) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    void onAnimationEvent(int type, const char* movementName) override;

    bool visibleArrowFirst();
    void invisibleArrowFirst();
    const QuoteBubble& getQuote() const { return quote; }

  private:
    QuoteBubble quote;
};
