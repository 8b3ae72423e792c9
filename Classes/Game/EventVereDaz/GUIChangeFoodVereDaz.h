#pragma once
// The food change of the weekly feeding event as a slot-machine spin: the candidate foods run down a
// reel until the food the server chose passes the reel's selection window; there the reel stops, the
// food is highlighted and the popup closes 1.2 s later. No flow of the game opens it: the feeding
// screen changes the food directly.
#include <map>
#include <string>

#include "Game/EventVereDaz/AnimationSpinerDelegate.h"
#include "Gui/BaseGUI.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Node.h"

class AnimationSpiner;
class QELAnimation;

class GUIChangeFoodVereDaz : public BaseGUI, public AnimationSpinerDelegate {
  public:
    static constexpr int BTN_CLOSE = 0;
    static constexpr int BTN_CHANGE_FOOD = 1;

    ~GUIChangeFoodVereDaz() override;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onUpdatemove(AnimationSpiner* reel) override;

    void showGui();
    void clean();
    Image* creatItemAni(const std::string& id);
    void addItemSpiner();
    void doActionChangeFood();
    // Ends the spin 1.2 s after the stop: hides the popup (data) and stops the food's actions (node).
    static void callBackEffFlyFood(eng::Node* node, void* data);

    AnimationSpiner* getSpiner() const { return spiner; }
    const std::map<std::string, Image*>& getItemPictures() const { return itemPictures; }

  private:
    std::map<std::string, Image*> itemPictures;
    QELAnimation* lightLeft = nullptr;
    QELAnimation* lightRight = nullptr;
    QELAnimation* selectEffect = nullptr;
    AnimationSpiner* spiner = nullptr;
    eng::RefPtr<eng::Node> reelContainer;
};
