/*
 * Declares a popup that is its own scroll delegate and keeps pointers to the scroll view and its
 * container. Both stay null until initGUI has run.
 */
#pragma once
// The Christmas guide: ten pictures in a vertical scroll.
#include "Gui/BaseGUI.h"
#include "engine/ui/ScrollView.h"

class GUIGuideNoel : public BaseGUI, public eng::ScrollViewDelegate {
  public:
    static constexpr int BTN_CLOSE = 1;
    // Pictures are loaded by number from 1 up to this value, so raising it needs an image file for
    // each new number.
    static constexpr int kPictures = 10;

    GUIGuideNoel() = default;
    ~GUIGuideNoel() override = default;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    // The delegate interface asks for these callbacks; scrolling changes nothing else on this
    // screen, so they are empty.
    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}
    void scrollUpdateDelegate(eng::ScrollView*) override {}

    void creatScroll();
    void addImageGuide();
    void updateTime(float) {}

    eng::ScrollView* getScroll() const { return scroll; }
    eng::Node* getContainer() const { return container; }

  private:
    eng::Node* container = nullptr;
    eng::ScrollView* scroll = nullptr;
};
