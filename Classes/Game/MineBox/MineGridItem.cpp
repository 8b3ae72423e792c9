/*
 * Holds the rules by which a mine cell is dug and pictured. Both attack methods lower the
 * remaining hits and then call updateType, which turns the cell into open floor at 0, so a further
 * hit on it returns false.
 */
#include "Game/MineBox/MineGridItem.h"

MineGridItem::MineGridItem(const MineGridItem& other)
    : type(other.type),
      posLogic(other.posLogic),
      numberRequired(other.numberRequired),
      numberTotal(other.numberTotal),
      foodRequired(other.foodRequired),
      active(other.active),
      gifts(other.gifts) {}

MineGridItem& MineGridItem::operator=(const MineGridItem& other) {
    if (this == &other) return *this;
    type = other.type;
    posLogic = other.posLogic;
    numberRequired = other.numberRequired;
    numberTotal = other.numberTotal;
    foodRequired = other.foodRequired;
    active = other.active;
    gifts = other.gifts;
    gold = 0;
    exp = 0;
    return *this;
}

void MineGridItem::updateType() {
    if (numberRequired < 1) type = kFloor;
}

bool MineGridItem::isAttackedByTool(int tool) {
    if (!isDat()) return false;
    const int cost = tool == 1 ? 1 : 10;
    // Compared before subtracting, so a cost of 10 takes 12 hits down to 2 and 7 down to 0, not
    // -3.
    numberRequired = numberRequired < cost ? 0 : numberRequired - cost;
    updateType();
    return true;
}

bool MineGridItem::isAttackedByDefault() {
    if (!isDat()) return false;
    if (numberRequired > 0) --numberRequired;
    updateType();
    return true;
}

std::string MineGridItem::getImage() const {
    return "mineMap/dat_" + std::to_string(type) + ".png";
}

int MineGridItem::getLevelImage() const {
    // In 64 bits: the server's total may be any int.
    const long long left = numberRequired;
    // With a total of 9, 7 to 9 hits left give level 0, 4 to 6 give 1 and 3 or fewer give 2. The
    // equality test covers a total of 0 with 0 left, which would otherwise come out as 2.
    const long long total = numberTotal;
    if (left == total || left > 2 * total / 3) return 0;
    if (left > total / 3) return 1;
    return 2;
}

std::string MineGridItem::getAnimationName() const {
    if (isMonster()) return "monster_" + std::to_string(getMonsterKind());
    return "ruongqua";
}
