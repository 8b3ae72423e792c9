#pragma once
// A placed decoration (type code 6): its picture (a still sprite or an animation) mirrored when
// rotated, the products of a production effect waiting above it and collected with a tap (15003), and
// the creatures and extra animations of a few special kinds.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class DecoEffectObject;
class MapObject;

class DecoItem : public Model, public AnimationListener, public ListenerCompleteLoadedAni {
  public:
    // Product icons are children tagged 911 + their number, the newest with the highest tag.
    static constexpr int kProductTagBase = 911;

    DecoItem() = default;

    bool init(int type, std::string typeId) override;
    void updateVertexZ() override;
    void updateTime(float dt) override;
    void onModelCancelTouch(eng::Touch* touch) override;
    bool canMoveByControl() override { return true; }
    bool canRotate() override { return true; }
    void runTintAction() override;
    void stopTintAction() override;
    void rotate(bool flag) override;
    void doSelected(eng::Touch* touch) override;
    void setColorModel(const eng::Color3B& color) override;
    void clean() override;
    bool isInViewArea() override;
    // The culling test of a decoration or fence drawn by its sprite: whether the sprite's picture,
    // moved by the owner's position, meets the map's view.
    static bool isSpriteInView(const Model* owner, const MapObject* sprite);
    eng::Size getSizeMapObject() override;

    void onAnimationEvent(int type, const char* movementName) override;
    void onDoMissItemListener(const std::map<std::string, int>&) {}
    void addEventCompleteLoadAni(QELAnimation* node) override;

    // The context menu's actions that decorations ignore.
    void doDelete() {}
    void doStore() {}
    void collect() {}

    // Shows one icon per waiting product of the state (none: no icons) and produces with it.
    bool addEffectBuff(DecoEffectObject* state);
    bool addProduct();
    bool removeProduct();
    // A collection the server confirmed: the newest icon flies to the HUD and the item is given.
    void addRewardEff(const std::string& itemId);
    // The server's start of the running product period; 0 or less means now.
    void refreshStartTime(long long start);
    void addNpcEff();
    void addFirework();
    void addAniNeed();
    void addEffAni(const std::string& name);

    DecoEffectObject* getDecoEffObj() const { return decoEffObj; }
    MapObject* getSprite() const { return sprite; }
    int getNumProductShown() const { return numProductShown; }
    const std::vector<Model*>& getListCreature() const { return listCreature; }
    eng::Point getPosProduct() const { return posProduct; }
    QELAnimation* getFirework() const { return firework; }

  private:
    // Takes the product anchor from the armature's bones, hiding them.
    void readBones(QELAnimation* node);
    // The picture stands on the decoration's tiles (and follows them when a rotation turns them).
    void standPicture();
    void addPig();
    void addButterfly();
    void createButterfly();
    void removeAllProducts();

    bool useAnimation = false;
    MapObject* sprite = nullptr;
    DecoEffectObject* decoEffObj = nullptr;
    int numProductShown = 0;
    std::vector<Model*> listCreature;
    eng::Point posProduct;
    QELAnimation* firework = nullptr;
    std::set<std::string> addedAnimations;
};
