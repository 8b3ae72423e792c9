#pragma once
// One cell of a mine map: its kind (wall, open floor, soil, monster or chest), what it still needs
// (hits left of soil, food still wanted by a monster; 0 means done), a monster's food and whether it is
// awake, and a chest's contents. A plain value: copies own their chest contents.
#include <string>
#include <vector>

#include "Game/Hud/ObjectItemGift.h"
#include "engine/base/Point.h"

class MineGridItem {
  public:
    // Cell kinds: 0 wall, 1 open floor, 2..6 soil, 7..11 monsters of kinds 1..5, 12 chest.
    static constexpr int kWall = 0;
    static constexpr int kFloor = 1;
    static constexpr int kFirstSoil = 2;
    static constexpr int kLastSoil = 6;
    static constexpr int kFirstMonster = 7;
    static constexpr int kLastMonster = 11;
    static constexpr int kChest = 12;

    MineGridItem() = default;
    // Copies keep the kind, the position, the counts, the food, the active flag and the chest's
    // contents; gold and experience start at 0.
    MineGridItem(const MineGridItem& other);
    MineGridItem& operator=(const MineGridItem& other);

    int getType() const { return type; }
    void setType(int value) { type = value; }
    eng::Point getPosLogic() const { return posLogic; }
    void setPosLogic(const eng::Point& p) { posLogic = p; }
    bool isWall() const { return type == kWall; }
    bool isDat() const { return type >= kFirstSoil && type <= kLastSoil; }
    bool isMonster() const { return type >= kFirstMonster && type <= kLastMonster; }
    bool isGiftBox() const { return type == kChest; }
    // Monster kind 1..5; 0 for any other cell.
    int getMonsterKind() const { return isMonster() ? type - (kFirstMonster - 1) : 0; }
    bool isActive() const { return active; }
    void setActive(bool value) { active = value; }
    int getNumberRequired() const { return numberRequired; }
    void setNumberRequired(int value) { numberRequired = value; }
    void setNumberTotal(int value) { numberTotal = value; }
    const std::string& getFoodRequired() const { return foodRequired; }
    void setFoodRequired(const std::string& value) { foodRequired = value; }
    const std::vector<ObjectItemGift>& getGifts() const { return gifts; }
    std::vector<ObjectItemGift>& getGifts() { return gifts; }
    int getGold() const { return gold; }
    int getExp() const { return exp; }
    std::string getTypeId() const { return ""; }
    bool isAttacked() const { return false; }
    bool isAttacked(int) const { return false; }

    // A cell that needs nothing more becomes open floor, whatever it was.
    void updateType();
    // Soil only: the pickaxe (tool 1) takes one hit, any other tool ten, never below 0.
    bool isAttackedByTool(int tool);
    // Soil only: one hit.
    bool isAttackedByDefault();

    // "mineMap/dat_<type>.png".
    std::string getImage() const;
    // The crack level of soil: 0 intact, 1 cracked, 2 nearly dug out.
    int getLevelImage() const;
    // "monster_<kind>" for a monster; "ruongqua" (the chest) for any other cell.
    std::string getAnimationName() const;

  private:
    int type = kWall;
    eng::Point posLogic;
    int numberRequired = 0;
    int numberTotal = 3;
    std::string foodRequired;
    bool active = false;
    std::vector<ObjectItemGift> gifts;
    int gold = 0;
    int exp = 0;
};
