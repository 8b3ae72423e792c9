/*
 * Shows the item won from the lucky box and, on closing, sends it flying from the middle of the
 * screen. initGUI builds the parts once and leaves the screen hidden; refresh fills them from the
 * shared LuckyBoxObject and shows it. setItemToFly stores the reward that hide later uses up, so
 * it has to be called before the screen closes.
 */
#include "Game/LuckyBox/GUIItemLuckyBox.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/LuckyBox/LuckyBoxModel.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Utility.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/director/Director.h"

void GUIItemLuckyBox::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    if (QELAnimation* effect =
            animationMgr ? animationMgr->createGuiAnimation("eff_box_lucky_item", false) : nullptr) {
        if (surface) surface->addChild(effect);
        animationMgr->playA(effect, "play", -1);
    }
    glow = addImage("lucky_box/img_eff_box_lucky_item.png", 0, 0);
    icon = addImage("guiInfo/iconExp.png", kIcon, 0, 0);
    countLabel = addLabelBM(kCount, "", FONT_OUTLINE_SMALL, -1);
    if (countLabel) countLabel->setPos(0, -0.6f * icon->getHeight());
    hide();
}

// Needs initGUI to have run, as the icon is used unchecked. Without an offered item the screen
// stays as it is.
void GUIItemLuckyBox::refresh() {
    const ItemLuckyBox& offered = LuckyBoxObject::share()->getItem();
    if (!offered.hasItem()) return;
    icon->replaceTexture(GUIReiceiveGift::getIconName(offered.item));
    if (countLabel) {
        countLabel->setText(utility ? utility->pointNumber(offered.count).c_str()
                                    : std::to_string(offered.count).c_str());
        // Placed again because the new texture can change the icon's height: a height of 100 puts
        // the label at -60.
        countLabel->setPos(0, -0.6f * icon->getHeight());
    }
    addEffImgEff();
    show();
}

void GUIItemLuckyBox::addEffImgEff() {
    if (!glow) return;
    // Stops the earlier loop first, so that showing the screen again does not stack a second turn
    // and fade on the glow.
    glow->stopAllActions();
    auto* fade = eng::Sequence::create(eng::FadeTo::create(1.5f, 100), eng::FadeTo::create(1.5f, 255));
    glow->runAction(eng::RepeatForever::create(eng::Spawn::create(eng::RotateBy::create(4.2f, 180), fade)));
}

void GUIItemLuckyBox::hide() {
    LuckyBoxModel* box = LuckyBoxObject::share()->getBoxModel();
    if (box && box->isVisible()) {
        LuckyBoxObject::share()->doCloseBox();
        // The reward flies only while the box on the map is visible. It is cleared afterwards, so
        // a second hide does not fly it again.
        if (flyCount > 0 && !flyItem.empty() && effMgr) {
            const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
            const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
            effMgr->addEffHarvest(eng::Point(origin.x + visible.width / 2, origin.y + visible.height / 2),
                                  flyItem, flyCount, 0, nullptr, 0);
            flyCount = 0;
            flyItem.clear();
        }
    }
    if (glow) glow->stopAllActions();
    BaseGUI::hide();
}
