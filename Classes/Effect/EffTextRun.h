#pragma once
// A text that runs endlessly from left to right through a clipped band on layer 3.
#include <string>

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace eng {
class Node;
}

class LabelBM;
class RectNode;

class EffTextRun : public eng::Ref {
  public:
    ~EffTextRun() override;
    void initEff(const std::string& text);
    void setPos(const eng::Point& point);
    void setText(const std::string& text);
    void callBackTextRun(eng::Node* node, void* data);

  private:
    RectNode* band_ = nullptr;  // owned
    LabelBM* label_ = nullptr;
};
