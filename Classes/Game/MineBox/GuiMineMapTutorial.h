#pragma once
// The mine map's help page: a panel with a title, a close button and one scrolling column explaining
// the chests, the four digging tools with the square each clears, the pickaxe, and the monsters with the
// two kinds of region. Opened from the next-map screen; it sends nothing.
#include "Gui/BaseGUI.h"
#include "engine/ui/ScrollView.h"

namespace eng {
class Node;
}  // namespace eng

class GuiMineMapTutorial : public BaseGUI {
  public:
    enum ButtonId { BTN_CLOSE = 1 };
    enum ImageId { IMG_PANEL = 0 };

    ~GuiMineMapTutorial() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void createScroll();

    eng::ScrollView* getScrollView() const { return scrollView.get(); }
    eng::Node* getContent() const { return content; }

  private:
    eng::RefPtr<eng::ScrollView> scrollView;
    eng::Node* content = nullptr;
};
