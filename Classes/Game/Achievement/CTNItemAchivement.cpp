/*
 * Draws one achievement as a row with name, description, ruby reward, tier marks and either a
 * progress bar or a claim button. The constructor builds all the parts once through initItem, and
 * refresh then reuses them for whichever record is to be shown. It first calls clean, which hides
 * what depends on the record's state, and then updateItem, which turns on the parts that fit.
 */
#include "Game/Achievement/CTNItemAchivement.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Game/Achievement/ItemAchivement.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/ZSprite.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"

using namespace eng;

namespace {

// Null when the label cannot be created, which is why updateItem tests each label before use.
LabelBM* label(Node* parent, const char* text, FontType font, float width, const Point& anchor, float x,
               float y) {
    LabelBM* l = LabelBM::create(text, font, width, TextHAlignment::Center);
    if (!l) return nullptr;
    l->setAnchorPoint(anchor);
    l->setPos(x, y);
    parent->addChild(l);
    return l;
}

}  // namespace

CTNItemAchivement::CTNItemAchivement() : Image(kFrame) {
    setContentSize(Size(getWidth(), getHeight()));
    initItem();
}

// Defined here, where BaseButton is a complete type, as the unique_ptr needs to delete the button.
CTNItemAchivement::~CTNItemAchivement() = default;

// Places the parts by fractions of the frame's width and height, so the layout follows the size of
// the image.
void CTNItemAchivement::initItem() {
    const float w = getWidth();
    const float h = getHeight();
    nameLabel = label(this, "", FONT_OUTLINE_SMALL, -1, Point(0, 0.5f), -0.3f * w, 0.3f * h);
    descriptLabel = label(this, "", FONT_SMALL, 0.5f * w, Point(0, 0.5f), -0.3f * w, 0);
    rubyIcon = new Image("payment_gem/icon_gem_small.png");
    const float iconW = rubyIcon->getWidth();
    const float iconH = rubyIcon->getHeight();
    const float iconY = h / 2 - 0.8f * iconH;
    rubyIcon->setPos(0.3f * w, iconY);
    addChild(rubyIcon);
    // The name starts at -0.3w and the ruby's left edge is at 0.3w - iconW / 2, so 0.58 instead of
    // 0.6 leaves a gap of 0.02w. With w = 500 and iconW = 40 the room is 270: the name ends at 120
    // and the ruby begins at 130.
    nameRoom = 0.58f * w - iconW / 2;
    rewardLabel =
        label(this, "1", FONT_OUTLINE_SMALL, -1, Point(1, 0.5f), 0.3f * w + iconW, iconY - 0.04f * iconH);
    const float markX[3] = {0.285f, 0.36f, 0.435f};
    for (int k = 0; k < 3; ++k) {
        tierMarks[k] = new Image("achivements/" + std::to_string(k + 1) + ".png");
        tierMarks[k]->setPos(markX[k] * w, -0.15f * h);
        tierMarks[k]->setVisible(false);
        addChild(tierMarks[k]);
    }
    progressFrame = new Image("achivements/slot_muc.png");
    progressFrame->setAnchorPointImage(Point(0.5f, 0));
    progressFrame->setPos(-0.05f * w, -0.5f * h + 0.35f * progressFrame->getHeight());
    addChild(progressFrame);
    const float frameCentreY = progressFrame->getHeight() / 2;
    if (Sprite* bar = ZSprite::create("achivements/muc.png")) {
        progressBar = ProgressTimer::create(bar);
        if (progressBar) {
            progressBar->setType(ProgressTimer::Type::Bar);
            // With the midpoint at the left edge and a change rate along x only, the bar grows
            // from left to right at full height.
            progressBar->setMidpoint(Point(0, 0.5f));
            progressBar->setBarChangeRate(Point(1, 0));
            progressBar->setPosition(0, frameCentreY);
            progressFrame->addChild(progressBar);
        }
    }
    progressLabel =
        label(progressFrame, "20/100", FONT_OUTLINE_SMALL, -1, Point(0.5f, 0.5f), 0, frameCentreY);

    const std::string claimText = CCLocalizedString("btn_get_reward_tuan_loc", "btn_get_reward_tuan_loc");
    auto* claimImage = new Image(kClaimFrame);
    addChild(claimImage);
    claimButton = std::make_unique<BaseButton>(0, claimImage);
    claimButton->addBehavior(new BubbleBehavior());
    claimButton->setText(claimText, FONT_OUTLINE_SMALL);
    const float buttonY = -0.5f * h + claimImage->getHeight() / 2;
    claimButton->setPosition(-0.06f * w, buttonY);
    // Has the same frame, text and place as the button, so the two must not be visible together.
    claimCopy = new Image(kClaimFrame);
    claimCopy->setPos(-0.06f * w, buttonY);
    if (LabelBM* copyText =
            LabelBM::create(claimText.c_str(), FONT_OUTLINE_SMALL, -1, TextHAlignment::Center))
        claimCopy->addLabel(copyText);
    addChild(claimCopy);
    clean();
}

// Below the goal the bar runs from 2 to 99, so a start is visible and only a reached goal looks
// full: 0/100 gives 2, 20/100 gives 19 + 2 = 21, 99/100 gives 97 + 2 = 99. A goal of 0 or less
// returns before the division, and the long long keeps count * 98 from overflowing.
int CTNItemAchivement::barPercent(int count, int goal) {
    if (count >= goal) return 100;
    if (goal <= 0) return 100;
    return static_cast<int>(static_cast<long long>(std::max(count, 0)) * 98 / goal) + 2;
}

// Stops the button's actions and restores its opacity, so that an effect begun for one record does
// not run on into the next. The texts stay until updateItem overwrites them.
void CTNItemAchivement::clean() {
    if (claimButton) {
        claimButton->setVisible(false);
        claimButton->image->stopAllActions();
        claimButton->image->setNormalOpacity();
    }
    if (claimCopy) {
        claimCopy->setVisible(false);
        claimCopy->stopAllActions();
    }
    if (progressFrame) progressFrame->setVisible(false);
    for (Image* mark : tierMarks)
        if (mark) mark->setVisible(false);
    record = nullptr;
}

// clean must come first because it sets record to null. Only the pointer is kept, so the row needs
// another refresh once the record it leads to has moved or gone.
void CTNItemAchivement::refresh(ItemAchivement* shown) {
    clean();
    record = shown;
    updateItem(shown);
}

// Relies on clean having run: the claim branch, for one, does not hide the progress bar itself.
void CTNItemAchivement::updateItem(ItemAchivement* r) {
    if (!r) return;
    // The reward follows the tier being worked on: 1 at tier 0, 3 at tier 2, and still 3 once tier
    // 3 is reached.
    if (rewardLabel) rewardLabel->setText(std::to_string(std::min(r->tier + 1, 3)).c_str());
    if (nameLabel) {
        // A market's longer name is scaled down to end before the ruby.
        nameLabel->setText(r->name.c_str());
        nameLabel->fitInto(nameRoom, getHeight());
    }
    if (descriptLabel) descriptLabel->setText(r->descript.c_str());
    if (progressLabel)
        progressLabel->setText((std::to_string(r->count) + "/" + std::to_string(r->goal)).c_str());
    if (progressBar) progressBar->setPercentage(static_cast<float>(barPercent(r->count, r->goal)));
    // Tier 3 has nothing left to claim and shows just the marks. A record without a goal gets the
    // bar and never the button, even though its count is not below the goal.
    if (r->tier >= 3) {
        claimButton->setVisible(false);
        claimCopy->setVisible(false);
        progressFrame->setVisible(false);
    } else if (r->count < r->goal || r->goal <= 0) {
        progressFrame->setVisible(true);
    } else {
        claimButton->setVisible(true);
        claimCopy->setVisible(false);
        claimButton->image->addEffTint();
    }
    // One mark for each tier claimed: tier 2 shows the first two.
    for (int k = 1; k <= 3; ++k)
        if (tierMarks[k - 1]) tierMarks[k - 1]->setVisible(r->tier >= k);
}
