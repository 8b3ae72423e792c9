#pragma once
// The tutorial's tip character: stands on the farm map next to the current target with a speech
// bubble; a tap replays the tutorial's last explanation.
#include <string>
#include <vector>

#include "Game/Model.h"
#include "engine/base/Rect.h"

class LabelBM;
namespace eng {
class Sprite;
}  // namespace eng

class NPCIntroMap : public Model {
  public:
    NPCIntroMap(int typeCode, const std::string& typeId);
    ~NPCIntroMap() override;

    void doSelected(eng::Touch* touch) override;
    // Node dumps name it, and its bubble, the tutorial's hint.
    std::string describe() const override;
    // Moves next to the middle of the model's footprint (a tile right, a tile up) and shows itself;
    // nothing without a model.
    void setPosNearModel(Model* model);
    // Moves a tile right and a tile up of the tile (a point where a character stands) and shows itself.
    void setPosNearTile(const eng::Point& tile);
    // Stands just right of a picture (a box in the map layer's points), its feet on the picture's
    // bottom line, so that it covers none of what it points at; shows itself.
    void setPosBeside(const eng::Rect& picture);
    void showTip(const std::string& text);
    LabelBM* getTipLabel() const { return tipLabel; }
    // The bubble, drawn over the main screen's panels rather than on the map (see the constructor).
    eng::Node* getBubble() const { return bubbleHolder; }
    // Where the bubble stands on the screen for the character standing at `at` (a screen point), kept
    // whole inside a frame of `frame` pixels and, where there is room, off the `covered` and `kept`
    // parts of the screen (screen rectangles the player must see); where there is no such room (a
    // window over the whole frame), still off the `kept` parts (the main screen's panels).
    static eng::Point bubbleCentre(const eng::Point& at, const eng::Size& bubble, const eng::Size& frame,
                                   const std::vector<eng::Rect>& covered = {},
                                   const std::vector<eng::Rect>& kept = {});

  private:
    eng::Node* bubbleHolder = nullptr;  // retained; on the main screen layer, or this model's child
    eng::Sprite* bubble = nullptr;
    LabelBM* tipLabel = nullptr;
};
