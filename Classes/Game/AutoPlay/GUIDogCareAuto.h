#pragma once
// The dog-care screen: the dog care's service packs and the time it still runs. Built on its first
// show.
#include "Game/AutoPlay/AutoPlayPackPanel.h"
#include "Game/AutoPlay/GUIAutoPlayBase.h"

class GUIDogCareAuto : public GUIAutoPlayBase {
  public:
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;
    virtual void updateTime(float dt);
    void refresh();

    bool isContentBuilt() const { return contentBuilt; }
    const AutoPlayPackPanel& getPanel() const { return panel; }

  private:
    bool contentBuilt = false;
    AutoPlayPackPanel panel;
};
