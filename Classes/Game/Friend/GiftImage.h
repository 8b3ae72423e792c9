#pragma once
// An item picture with an "x" + count label, shown wherever a reward is a small tile; it can shrink
// its picture into the box of a gift slot.
#include <string>

#include "Gui/Image.h"
#include "engine/base/Size.h"

class LabelBM;

class GiftImage : public Image {
  public:
    GiftImage(const std::string& frameName, int count);
    ~GiftImage() override;

    LabelBM* getLbNumber() const { return lbNumber; }
    int getCount() const { return count; }

    void replaceTexture(const std::string& frameName, int newCount);
    void scaleDefault(float factor);
    // Shrinks the picture into the default box when it exceeds the box both ways.
    void toDefaultSize();

  private:
    void applyLabelRule(const std::string& frameName);
    void placeLabel();

    LabelBM* lbNumber = nullptr;
    int count = 0;
    eng::Size defaultSize;
};
