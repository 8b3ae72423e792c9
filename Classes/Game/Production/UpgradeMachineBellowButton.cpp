/*
 * Stacks the three bonus pictures on the slot's own picture and shows at most one of them, the one
 * the last setBonus call named.
 */
#include "Game/Production/UpgradeMachineBellowButton.h"

#include "Gui/Image.h"
#include "Gui/ToolTipTouchStringBehavior.h"

UpgradeMachineBellowButton::UpgradeMachineBellowButton(int id, Image* slot) : BaseButton(id, slot) {
    timeIcon = new Image(slot, "upgradeMachine/time.png", 0, 0);
    goldIcon = new Image(slot, "upgradeMachine/them_vang.png", 0, 0);
    expIcon = new Image(slot, "upgradeMachine/them_xp.png", 0, 0);
    // Matches none of the three names, so the slot starts with every icon hidden.
    setBonus("");
}

void UpgradeMachineBellowButton::setBonus(const std::string& type) {
    timeIcon->setVisible(type == "time");
    goldIcon->setVisible(type == "gold");
    expIcon->setVisible(type == "exp");
}

void UpgradeMachineBellowButton::setUnlock(bool unlocked) {
    if (Image* slot = getImage()) slot->setGrayShader(!unlocked);
}

void UpgradeMachineBellowButton::setToolTipString(ToolTipTouchStringBehavior* behaviour) {
    tooltip = behaviour;
    if (behaviour) addBehavior(behaviour);
}

// Text given before setToolTipString has attached a behaviour is dropped, not kept for later.
void UpgradeMachineBellowButton::setTextTip(const std::string& text) {
    if (tooltip) tooltip->setString(text);
}
