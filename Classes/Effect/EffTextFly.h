#pragma once
// A text that rises and fades out, then removes itself.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace eng {
class Node;
}

class LabelBM;

class EffTextFly : public eng::Ref {
  public:
    void creatEff(const eng::Point& point, const std::string& text, int layer);
    void creatEffFeedVereDaz(const eng::Point& point, const std::string& text, int unused);
    void creatEffMissVereDaz(const eng::Point& point, const std::string& text, int unused);
    void callBackFly(eng::Node* node);

  private:
    void fly(const eng::Point& point, const std::string& text, int layer, int fontType,
             const eng::Color3B* colour);
    eng::Point insideFrame(const eng::Point& point) const;

    static constexpr float kRise = 50;  // how far the text rises before it fades
    LabelBM* label_ = nullptr;
};
