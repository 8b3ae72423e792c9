#pragma once
// The record of one bush flower on the farm: the nectar it has left and the bees on their way to it.
class BushFlowerModel;

class BushFlowerObject {
  public:
    // A new flower has the configured full nectar.
    BushFlowerObject();

    void setData(int nectar, int bees, int autoId);
    void setAutoId(int id) { autoId = id; }
    int getAutoId() const { return autoId; }
    int getCurNectar() const { return nectar; }
    void setBushFlowerModel(BushFlowerModel* m) { model = m; }
    BushFlowerModel* getBushFlowerModel() const { return model; }

    bool canGetNectar(int n) const { return nectar >= n; }
    bool doGetNectar(int n);
    bool isBeeCanFlyTo() const { return canGetNectar(1); }
    bool isDead() const { return !canGetNectar(1); }
    void addBee(int n) { bees += n; }
    void removeBee(int n) { bees -= n; }
    int getNumBees() const { return bees; }

    // Bees sent here that have not left yet (flying here or working here).
    void doInteract() { ++interacting; }
    void doUnInteract();
    int getNumInteracting() const { return interacting < 0 ? 0 : interacting; }
    bool isNoneInteract() const { return interacting < 1; }
    // Dead, and no bee works on it any more.
    bool isRealDead() const { return isDead() && isNoneInteract(); }

  private:
    int nectar = 0;
    int bees = 0;
    int autoId = 0;
    BushFlowerModel* model = nullptr;
    int interacting = 0;
};
