#pragma once
// A TTF label with a few conveniences; its attached node follows its visibility and rotation.
#include "engine/label/LabelTTF.h"

class Label : public eng::LabelTTF {
  public:
    Label(eng::Node* parent, const char* text, int fontSize, const char* fontName,
          const eng::Size& dimensions);

    void setVisible(bool visible) override;
    void setRotation(float degrees) override;
    void setPos(float x, float y) { setPosition(eng::Point(x, y)); }
    void setText(const char* text) { setString(text ? text : ""); }
    void setEnable(bool enable);
    void setFilter(int kind, const eng::Color3B& colour, int opacity) {}
    void clear();

  private:
    eng::Node* attached = nullptr;
};
