#pragma once
// The Christmas food reel: the window's candidate foods spin until the food the server picked passes
// the selection window, which then glows; the reel closes itself 1.2 s later.
#include <map>
#include <string>
#include <vector>

#include "Game/EventVereDaz/AnimationSpinerDelegate.h"
#include "Gui/BaseGUI.h"

class AnimationSpiner;
class Image;
class QELAnimation;

class GUISpinerItemNoel : public BaseGUI, public AnimationSpinerDelegate {
  public:
    static constexpr float kStopDelay = 1.2f;

    GUISpinerItemNoel() = default;
    ~GUISpinerItemNoel() override = default;
    void initGUI() override;
    void onUpdatemove(AnimationSpiner* reel) override;

    void showGui();
    void clean();
    void addItemSpiner();
    Image* creatItemAni(const std::string& food);
    // Ends a reel's spin: hides its glow and its screen when given, stops what runs on the item.
    static void callBackEffFlyFood(eng::Node* node, void* data);

    AnimationSpiner* getReel() const { return reel; }
    QELAnimation* getGlow() const { return glow; }
    Image* getItemImage(const std::string& food) const;

  private:
    QELAnimation* glow = nullptr;
    QELAnimation* lightLeft = nullptr;
    QELAnimation* lightRight = nullptr;
    AnimationSpiner* reel = nullptr;
    eng::Node* container = nullptr;
    std::map<std::string, Image*> items;
    // Copies of the foods that fill a column shorter than the view.
    std::vector<Image*> fillers;
};
