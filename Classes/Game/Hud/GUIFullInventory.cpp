/*
 * Shows the picture of the store that is full and leads on to that store's upgrade panel.
 * showWithType() is the way to open it: it picks the picture and records the store in siloFull,
 * which openStorageUpgrade() reads when a button is released. A bare show() would keep the choice
 * of the last call.
 */
#include "Game/Hud/GUIFullInventory.h"

#include "Game/Shop/TestGUIInventory.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"

using namespace eng;

void GUIFullInventory::initGUI() {
    Image* panel = addImage("bg_common_popup.png", 1, 0, 0);
    background = panel;
    float w = panel->getWidth();
    float h = panel->getHeight();

    siloPicture = addImage("guiInventory/imgFullSilo.png", IMAGE_SILO, 0, 0);
    warePicture = addImage("guiInventory/imgFullWare.png", IMAGE_WARE, 0, 0);
    for (Image* picture : {siloPicture, warePicture}) {
        // Both pictures take the same place on the left half, since showWithType() makes exactly
        // one of them visible.
        picture->setPos(-0.2f * w, -0.12f * picture->getHeight());
        picture->setVisible(false);
    }

    BaseButton* check = addButton(BTN_CHECK, "guiInventory/btnCheck.png");
    check->addBehavior(new BubbleBehavior());
    // Measured from the lower right corner of the panel: with a panel 600 wide and a button 80
    // wide, x is 300 - 184 = 116.
    check->setPosition(w / 2 - 2.3f * check->image->getWidth(), -h / 2 + 1.4f * check->image->getHeight());

    BaseButton* upgrade = addButton(BTN_UPGRADE, "payment_gem/btn_base_gui.png");
    upgrade->addBehavior(new BubbleBehavior());
    upgrade->setPosition(0, -h / 2 + upgrade->image->getHeight() / 2);
    upgrade->setText(CCLocalizedString("text_btn_upgrade", "text_btn_upgrade"), FONT_OUTLINE_LARGE);
    upgrade->setVisible(false);

    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);

    if (LabelBM* title =
            addLabelBM(LABEL_TITLE, CCLocalizedString("TITLE_INFO", "TITLE_INFO"), FONT_OUTLINE_LARGE, -1)) {
        title->setPos(0, 0.37f * h);
        title->setZOrder(1);
    }
    // One warning serves both stores.
    warning = LabelBM::create(
        CCLocalizedString("txt_warning_full_ware_house", "txt_warning_full_ware_house").c_str(), FONT_SMALL,
        0.4f * w, TextHAlignment::Center);
    if (warning) {
        warning->setColor(Color3B(101, 50, 0));
        warning->setPos(0.22f * w, 0);
        surface->addChild(warning, 1);
    }
    hide();
}

void GUIFullInventory::showWithType(bool silo) {
    siloPicture->setVisible(silo);
    warePicture->setVisible(!silo);
    siloFull = silo;
    show();
    reattachDelegate();
}

void GUIFullInventory::onButtonRelease(int id, Touch*) {
    // Both buttons end in openStorageUpgrade(), which closes the popup itself; the upgrade button
    // also closes it before the storage screen opens.
    if (id == BTN_CHECK) {
        openStorageUpgrade();
    } else if (id == BTN_UPGRADE) {
        hide();
        openStorageUpgrade();
    }
}

void GUIFullInventory::openStorageUpgrade() {
    if (TestGUIInventory* storage = guiMgr ? guiMgr->inventory : nullptr) {
        // The store is chosen before the upgrade panel is opened on the same screen. Without a
        // storage screen the popup just closes.
        if (siloFull) {
            storage->showSilo();
        } else {
            storage->showWareHouse();
        }
        storage->visibleUpgradeInv();
    }
    hide();
}
