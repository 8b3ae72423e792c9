#pragma once
// The root node of a screen and, at the same time, its targeted touch delegate. Its dispatch
// priority is 8 - the screen's layer index, so screens on higher layers are offered a touch first.
#include <string>

#include "engine/node/Layer.h"

class BaseGUI;

class RenderingSurface : public eng::Layer {
  public:
    static RenderingSurface* create();

    void addGUICallbacks(BaseGUI* owner) { gui = owner; }
    void reattachDelegate();
    void onFinishHide() { setVisible(false); }
    int touchPriority() const;
    // The first screen under root that is on show (it and every node above it visible) at another
    // size than its own, as while it opens; null when every screen on show stands at its size.
    static const RenderingSurface* unsettledIn(const eng::Node* root);

    // A running screen's change of visibility is logged with its class ("[gui] show GuiDialog"), so
    // that a run can be read afterwards.
    void setVisible(bool visible) override;
    // The screen's class, in node dumps too ("screen=GUIFirstPay").
    std::string screenName() const;
    // The map object a window is placed by (the game's key of it, "feed_mill#401"), or "" for a
    // screen of its own; in node dumps "by=feed_mill#401".
    void setStandingBy(const std::string& object) { standingBy = object; }
    std::string describe() const override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void ccTouchesCancelled(eng::TouchSet* touches, eng::Event* event) override;

  private:
    void registerDelegate();

    BaseGUI* gui = nullptr;
    std::string standingBy;
    // Set while the screen builds itself as it enters the scene: that first hiding is not logged.
    bool entering = false;
};
