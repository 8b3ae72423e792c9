#pragma once
#include "Gui/BaseGUI.h"

class Model;

// Declared for the screen manager and the session; the bees and honey feature builds it.
class ProgressBushFlower : public BaseGUI {
  public:
    void initGUI() override;
    void initWithModelAction(Model* flower);
    bool isModelControlling(const Model* flower) const { return flower && flower == model; }
    void setTimeOnProgress();

  private:
    Model* model = nullptr;
};
