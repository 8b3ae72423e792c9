#pragma once
// A count followed by an item icon, laid out in a row: "1.250x" then the picture.
#include "Utility/LabelBM.h"
#include "engine/node/ColorNode.h"

class CScaleSprite;

class CItemLabel : public eng::ColorNode {
  public:
    static CItemLabel* create(int count, FontType font, const char* iconFrame, bool appendX);
    static CItemLabel* create(int count, FontType font, CScaleSprite* icon, bool appendX);

    void setNumItem(int count);
    int getNumItem() const { return count; }
    void setIconItem(const char* frameName);
    void setIconItem(CScaleSprite* picture);
    void setTextColor(const eng::Color3B& colour);
    void setScaleItem(float scale);
    float getPad();

    LabelBM* getLabel() const { return label; }
    CScaleSprite* getIcon() const { return icon; }

  private:
    bool initWith(int count, FontType font, CScaleSprite* picture, bool appendX);
    // A missing icon (its picture and the fallback both absent) lays the count out alone.
    void layout();

    bool appendX = false;
    LabelBM* label = nullptr;
    CScaleSprite* icon = nullptr;
    int count = 0;
};
