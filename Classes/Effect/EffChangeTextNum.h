#pragma once
// A number that counts up by one each frame from a start to a target under a turning glow.
#include <string>

#include "engine/base/Ref.h"

namespace eng {
class Node;
}

class Image;
class LabelBM;

class EffChangeTextNum : public eng::Ref {
  public:
    void init(eng::Node* parent);
    void play(int start, int target, const std::string& caption);
    void updateTime(float dt);
    void hide();
    void playActionBgEff();
    void setPos(float x, float y);
    bool isPlaying() const { return playing_ != 0; }
    int getCurrent() const { return current_; }
    LabelBM* getNumberLabel() const { return number_; }
    Image* getGlow() const { return glow_; }

  private:
    Image* glow_ = nullptr;
    LabelBM* number_ = nullptr;
    LabelBM* caption_ = nullptr;
    int current_ = 0;
    int target_ = 0;
    int playing_ = 0;
};
