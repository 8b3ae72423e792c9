#include "Gui/SoundBehavior.h"

#include "CSound.h"

void SoundBehavior::onTouchBegan(eng::Touch* touch, BaseButton* button) {
    if (!soundId.empty()) CSound::shared()->playEffectById(soundId.c_str(), false);
}
