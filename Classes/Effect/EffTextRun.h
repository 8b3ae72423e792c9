#pragma once
// A text that runs endlessly from left to right through a clipped band on layer 3.
#include <string>

#include "Effect/RectNode.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Node;
}

class LabelBM;

class EffTextRun : public eng::Ref {
  public:
    ~EffTextRun() override;
    void initEff(const std::string& text);
    void setPos(const eng::Point& point);
    void setText(const std::string& text);
    void callBackTextRun(eng::Node* node, void* data);

  private:
    eng::RefPtr<RectNode> band_;
    LabelBM* label_ = nullptr;
};
