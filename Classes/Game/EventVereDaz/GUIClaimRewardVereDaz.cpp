/*
 * Builds a popup that stays hidden until showWithRank fills its two reward lines with numbers and
 * shows it. initGUI has to run first, because it creates the labels that showWithRank writes into.
 * A button release then either just hides the popup or sends the claim through the shared
 * VereDazManager and hides it without waiting for a reply.
 */
#include "Game/EventVereDaz/GUIClaimRewardVereDaz.h"

#include <string>

#include "Game/EventVereDaz/VereDazManager.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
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

void GUIClaimRewardVereDaz::initGUI() {
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0, 0);
    const float W = background->getWidth();
    const float H = background->getHeight();
    LabelBM::createCentred(background, text("title_ranking_tuan_loc"), FONT_OUTLINE_LARGE, 0, 0.38f * H);
    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.45f * W, 0.36f * H);
        close->addBehavior(new BubbleBehavior());
    }
    // The feeding screen's reward plate, with the same two lines.
    auto* plate = new Image(background, "eventVereDaz/slot_doat_giai.png", 0, 0.05f * H);
    const float p = plate->getHeight();
    rewardTexts[0] = LabelBM::createCentred(plate, text("text_get_reward_1"), FONT_LARGE, 0, 0.32f * p);
    rewardTexts[1] = LabelBM::createCentred(plate, text("text_get_reward_2"), FONT_LARGE, 0, 0.08f * p);
    if (BaseButton* claim = addButton(BTN_CLAIM, "eventVereDaz/btnClaimReward.png")) {
        claim->setPosition(0, -0.3f * H);
        claim->addBehavior(new BubbleBehavior());
        claim->setText(text("btn_get_reward_tuan_loc"), FONT_OUTLINE_SMALL);
    }
    hide();
}

// The localized texts are read again on each call, so the placeholder is still there to replace
// when the popup is shown a second time. With weight 120 and rank 3, the "@@" of the first text
// becomes 120 and that of the second becomes 3.
void GUIClaimRewardVereDaz::showWithRank(int weight, int rank) {
    const char* keys[2] = {"text_get_reward_1", "text_get_reward_2"};
    const int values[2] = {weight, rank};
    for (int i = 0; i < 2; ++i)
        if (rewardTexts[i] && utility)
            rewardTexts[i]->setText(
                utility->replaceString(text(keys[i]), "@@", std::to_string(values[i])).c_str());
    show();
}

void GUIClaimRewardVereDaz::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) {
        hide();
        return;
    }
    // Ids other than the close and the two claiming ones end here, so no other button can send a
    // request.
    if (id != 0 && id != BTN_CLAIM) return;
    VereDazManager::share()->sendRequestClaimReward();
    doActionNhan();
    hide();
}
