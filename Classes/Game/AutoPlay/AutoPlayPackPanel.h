#pragma once
// The service-pack panel of the dog-care screen and of the UFO screen's buy tab: the helper's
// picture and description, up to three pack buttons (ids 100-102) and the remaining service time.
#include <map>
#include <vector>

#include "Game/AutoPlay/AutoPlayConfigObject.h"
#include "engine/base/Point.h"

namespace eng {
class Node;
}
class BaseButton;
class BaseGUI;
class Image;
class LabelBM;

// The picture, quote and description of a helper's screens and of its activation popup.
struct AutoPlayIntroParts {
    Image* picture = nullptr;
    Image* quote = nullptr;
    LabelBM* description = nullptr;
};

class AutoPlayPackPanel {
  public:
    static constexpr int kFirstPack = 100;

    // The picture of the kind's helper and its description text, with the dog care's "50%".
    static const char* pictureOf(int kind);
    static const char* titleOf(int kind);
    static std::string descriptionOf(int kind);
    // The picture, the quote picture and the description on the parent node of a screen whose
    // background is w x h.
    static AutoPlayIntroParts buildIntro(eng::Node* parent, int kind, float w, float h);

    void build(BaseGUI& screen, eng::Node* parent, TYPE_PACK_AUTO_PLAY kind, float w, float h);
    // Running: the pack buttons rest and the time shows; run out: they pulse, the caption tells it and
    // the time hides. True when the service has run out.
    bool refresh();
    void updateTime();
    // A pack button's tap: buys the pack and plays the ruby effect when the purchase went out.
    void onTouchPack(int id);

    const std::vector<BaseButton*>& getPackButtons() const { return packButtons; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    LabelBM* getTimeCaption() const { return timeCaption; }

  private:
    bool expired() const;
    int endTime() const;
    void stopPulse();

    BaseGUI* screen = nullptr;
    TYPE_PACK_AUTO_PLAY kind = TYPE_PACK_DOG_CARE;
    std::vector<BaseButton*> packButtons;
    std::map<int, GEM_TIME_AUTO_PLAY> packByIndex;
    LabelBM* timeLabel = nullptr;
    LabelBM* timeCaption = nullptr;
};
