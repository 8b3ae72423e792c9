#pragma once
// A small count label at the lower right corner of the button's image.
#include <string>

#include "Gui/BaseBehavior.h"

class LabelBM;

class TextNumBehavior : public BaseBehavior {
  public:
    void setText(const std::string& text);
    void onAdd(BaseButton* button) override;
    void clear() override;

  private:
    LabelBM* label = nullptr;
};
