/*
 * Plays soundId through BaseGUI; an empty id stays silent.
 */
#include "Gui/SoundBehavior.h"

#include "Gui/BaseGUI.h"

void SoundBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (!soundId.empty()) BaseGUI::playEffect(soundId.c_str());
}
