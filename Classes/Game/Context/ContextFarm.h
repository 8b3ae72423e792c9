#pragma once
// The seed window: every crop the player may sow, five to a tab, opened over an empty field. Crops of
// the player's level and below can be dragged; those of the next unlock level show grey with their
// unlock tooltip; the rest are hidden. Dragging a seed sows each field under the finger, and lifting
// the finger sends the pending sow request.
#include "Game/Context/ContextBase.h"

class ContextFarm : public ContextBase {
  public:
    static constexpr int kSeedsPerTab = 5;

    void initGUI() override;
    void show() override;
    void doDragItem(eng::Touch* touch, itemContext item) override;
    void doReleaseItem(eng::Touch* touch, itemContext item) override;

  private:
    // Decides, from the own player's level, which crop buttons show and which can be dragged, and
    // returns the crops offered, in button order.
    std::vector<itemContext> initWithCurLevel();

    // The crops, in unlock order, that the buttons were built from.
    std::vector<itemContext> crops;
    bool dataBuilt = false;
};
