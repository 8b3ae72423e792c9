/*
 * Shows the lost combo and its bonus percentage in a popup that hands back to the feeding screen
 * when closed. initGUI builds the labels with placeholder contents, and each show fills them from
 * the shared VereDazManager before the popup becomes visible, so callers pass no values.
 */
#include "Game/EventVereDaz/GUIInfoCombo.h"

#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

}  // namespace

void GUIInfoCombo::initGUI() {
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0, 0);
    const float W = background->getWidth();
    const float H = background->getHeight();
    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.41f * W, 0.38f * H);
        close->addBehavior(new BubbleBehavior());
    }
    LabelBM::createCentred(background, text("text_intro_combo"), FONT_OUTLINE_LARGE, 0, 0.38f * H);
    auto* picture = new Image(background, "eventVereDaz/ImageCombo.png", 0, 0.17f * H);
    comboNumber = LabelBM::createCentred(picture, "0", FONT_OUTLINE_LARGE, 0, 0.1f * picture->getHeight());
    // Left empty because its text depends on the lost combo, which is known only when show runs.
    lostLabel = LabelBM::createCentred(background, "", FONT_OUTLINE_SMALL, 0, 0);
    if (lostLabel) lostLabel->setColor(Color3B(255, 0, 0));
    LabelBM::createCentred(background, text("text_description_intro_combo"), FONT_SMALL, 0, -0.12f * H);
    LabelBM::createCentred(background, text("text_description_intro_combo2"), FONT_SMALL, 0, -0.2f * H);
    hide();
}

void GUIInfoCombo::show() {
    VereDazManager* event = VereDazManager::share();
    if (comboNumber) comboNumber->setText(std::to_string(event->getOldCombo()).c_str());
    if (lostLabel && utility) {
        // Two placeholders are filled in turn, "@" with the lost combo and "#Num" with its
        // percentage. For a combo of 12 worth 6 percent, the first pass puts in 12 and the second
        // 6. The first pass inserts digits only, so it cannot create a new "#Num".
        std::string lost =
            utility->replaceString(text("text_des_curent_combo2"), "@", std::to_string(event->getOldCombo()));
        lostLabel->setText(
            utility->replaceString(lost, "#Num", std::to_string(event->getOldIncreasePercent())).c_str());
    }
    BaseGUI::show();
}

void GUIInfoCombo::onButtonRelease(int id, Touch*) {
    if (id != BTN_CLOSE) return;
    hide();
    // Opening the feeding screen through its own show also redraws it and starts the combo
    // button's bubble if a recovery is on offer.
    if (guiMgr && guiMgr->feedVereDaz) guiMgr->feedVereDaz->show();
}
