#pragma once
// The popup above a living bush flower: its name and its nectar, counting the bees working on it. It
// closes itself when nothing is left.
#include "Gui/BaseGUI.h"

class Model;
class Progressbar;

class ProgressBushFlower : public BaseGUI {
  public:
    void initGUI() override;
    void initWithModelAction(Model* flower);
    void setTimeOnProgress();
    void setPosByModel(Model* flower);
    // The same kind of object with the same server id as the flower shown.
    bool isModelControlling(const Model* flower) const;

    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getNectarLabel() const { return nectarLabel; }
    Progressbar* getBar() const { return bar; }

  private:
    LabelBM* nameLabel = nullptr;
    Model* model = nullptr;
    Progressbar* bar = nullptr;
    LabelBM* nectarLabel = nullptr;
};
