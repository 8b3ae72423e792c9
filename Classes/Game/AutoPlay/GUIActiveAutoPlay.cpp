/*
 * Offers the first start of a helper and sends the activation for the kind last passed to
 * showGui(). The popup is built with the UFO's texts on first use, then its title, picture and
 * description are swapped for the offered kind. One set of widgets thus serves both helpers.
 */
#include "Game/AutoPlay/GUIActiveAutoPlay.h"

#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/AutoPlayPackPanel.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"

void GUIActiveAutoPlay::initGUI() {
    hide();
}

void GUIActiveAutoPlay::showGui(int offered) {
    hide();
    kind = offered;
    if (!descriptionLabel) {
        // Has to come before buildIntro(), since it sets frameWidth and frameHeight, from which
        // the intro is laid out.
        buildFrame(AutoPlayPackPanel::titleOf(TYPE_PACK_UFOS), false);
        const AutoPlayIntroParts parts =
            AutoPlayPackPanel::buildIntro(surface, TYPE_PACK_UFOS, frameWidth, frameHeight);
        iconImage = parts.picture;
        descriptionLabel = parts.description;
        BaseButton* play = addButton(kPlayNow, "guiAuto/btn_add.png");
        play->setPosition(0.15f * frameWidth, -0.35f * frameHeight);
        play->setText(CCLocalizedString("txt_play_now_auto_play", ""), FONT_OUTLINE_SMALL);
        play->addBehavior(new BubbleBehavior());
    }
    if (kind == TYPE_PACK_DOG_CARE || kind == TYPE_PACK_UFOS) {
        if (descriptionLabel) descriptionLabel->setText(AutoPlayPackPanel::descriptionOf(kind).c_str());
        if (iconImage) iconImage->replaceTexture(AutoPlayPackPanel::pictureOf(kind));
        if (titleLabel) titleLabel->setText(CCLocalizedString(AutoPlayPackPanel::titleOf(kind), "").c_str());
    }
    show();
}

void GUIActiveAutoPlay::onButtonRelease(int id, eng::Touch*) {
    // The popup closes right after sending, without waiting for a reply. A kind that is neither of
    // the two sends nothing and just closes.
    if (id == kPlayNow) {
        if (kind == TYPE_PACK_DOG_CARE) AutoPlayObject::share()->sendActiveDogcare();
        if (kind == TYPE_PACK_UFOS) AutoPlayObject::share()->sendActiveUfos();
    }
    if (id == kClose || id == kPlayNow) hide();
}
