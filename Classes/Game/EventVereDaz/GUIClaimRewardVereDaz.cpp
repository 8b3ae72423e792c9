#include "Game/EventVereDaz/GUIClaimRewardVereDaz.h"

#include "Game/EventVereDaz/VereDazManager.h"
#include "engine/director/Director.h"

void GUIClaimRewardVereDaz::initGUI() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0, 0);
    hide();
}

void GUIClaimRewardVereDaz::onButtonRelease(int id, eng::Touch*) {
    if (id != 0 && id != 1) return;
    VereDazManager::share()->sendRequestClaimReward();
    doActionNhan();
    hide();
}
